/*
 * The circuit-name dialog checks a typed name against the profile model, which it keeps by
 * reference, and against the slot being renamed, if any. Each change to the text runs updateOk,
 * which offers OK only while the field holds text. accept trims the name, writes the trimmed text
 * back so that name() returns it, and closes only when CheckCircuitName accepts the name. A
 * refused name shows a message and puts the focus back on the field with its text selected.
 */
#include "CCircuitNameDialog.h"

#include "PageSupport.h"
#include "editor/app/EditorMessages.h"
#include "editor/app/EditorText.h"
#include "editor/profile/EditorStrings.h"
#include "editor/profile/PageChoices.h"
#include "ui_CircuitNameDialog.h"

#include <QCoreApplication>
#include <QPushButton>

namespace profilekit {

// model_ is a reference, so the model must outlive the dialog.
CCircuitNameDialog::CCircuitNameDialog(const profile::ProfileModel& model,
                                       std::optional<std::size_t> renamedSlot, const QString& name,
                                       QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CircuitNameDialog>()), model_(model),
      renamedSlot_(renamedSlot) {
    ui_->setupUi(this);
    ui_->ctl1024->setToolTip(editorText(kNameId));
    nameFieldsByLabels(this);
    // The buttons speak the editor's languages without the toolkit's own catalogues.
    ui_->buttons->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("CircuitNameDialog", "OK"));
    ui_->buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("CircuitNameDialog", "Cancel"));
    connect(ui_->buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui_->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui_->ctl1024, &QLineEdit::textChanged, this, &CCircuitNameDialog::updateOk);
    ui_->ctl1024->setText(name);
    // The whole name is selected so that typing replaces it.
    ui_->ctl1024->selectAll();
    // Setting an empty name is no change and emits nothing, so the OK button is brought up to date
    // here.
    updateOk();
}

CCircuitNameDialog::~CCircuitNameDialog() = default;

QString CCircuitNameDialog::name() const {
    return ui_->ctl1024->text();
}

void CCircuitNameDialog::updateOk() {
    ui_->buttons->button(QDialogButtonBox::Ok)->setEnabled(!ui_->ctl1024->text().isEmpty());
}

void CCircuitNameDialog::accept() {
    if (ui_->ctl1024->text().isEmpty()) {
        return; // Enter while OK is not offered
    }
    // For example, "  pvc1 " becomes "pvc1". A name of only blanks trims to empty, and
    // CheckCircuitName decides on that case.
    const QString trimmed = ui_->ctl1024->text().trimmed();
    ui_->ctl1024->setText(trimmed);
    switch (profile::CheckCircuitName(model_, trimmed.toStdString(), renamedSlot_)) {
    case profile::CircuitNameCheck::Invalid:
        showEditorMessage(this, editorText(profile::kInvalidPvcNameId), MessageIcon::Exclamation);
        break;
    case profile::CircuitNameCheck::Duplicate:
        showEditorMessage(this, editorMessage(profile::kDuplicatePvcNameId, trimmed),
                          MessageIcon::Stop);
        break;
    case profile::CircuitNameCheck::Accepted:
        QDialog::accept();
        return;
    }
    // After either refusal the dialog stays open for another try.
    ui_->ctl1024->setFocus(Qt::OtherFocusReason);
    ui_->ctl1024->selectAll();
}

} // namespace profilekit
