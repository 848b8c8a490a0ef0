/*
 * Builds the small dialogs the Profile page opens: one for a new profile's file name and
 * description, one to edit a description, and the about box. Tooltips come from the numbered
 * editor texts, found by the same control names the pages use, and each dialog is kept at a fixed
 * size.
 */
#include "EditorDialogs.h"

#include "CEditorPage.h"
#include "EditorMessages.h"
#include "EditorText.h"
#include "editor/profile/EditorStrings.h"
#include "editor/profile/ProfileStore.h"
#include "ui_AboutBox.h"
#include "ui_DescriptionDialog.h"
#include "ui_NewFileDialog.h"

#include <algorithm>

#include <QIcon>
#include <QPushButton>

namespace profilekit {

// The same lookup as CEditorPage::addTooltips, for dialogs that are not pages; an identifier with
// no matching child is skipped.
void setControlTooltips(QWidget* root, std::initializer_list<int> ids) {
    for (const int id : ids) {
        if (auto* target = root->findChild<QWidget*>(CEditorPage::controlName(id))) {
            target->setToolTip(editorText(id));
            target->setAccessibleDescription(editorText(id));
        }
    }
}

CNewFileDialog::CNewFileDialog(const profile::ProfileList& listed, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::NewFileDialog>()), listed_(listed) {
    ui_->setupUi(this);
    setControlTooltips(this, {1009});
    // OK goes to the overriding accept, which checks the name before the dialog closes.
    connect(ui_->buttons, &QDialogButtonBox::accepted, this, &CNewFileDialog::accept);
    connect(ui_->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // OK stays disabled while the name field is empty.
    connect(ui_->ctl1009, &QLineEdit::textChanged, this, &CNewFileDialog::updateOkButton);
    updateOkButton();
    // The dialog takes its layout's size and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

CNewFileDialog::~CNewFileDialog() = default;

QString CNewFileDialog::fileName() const {
    return ui_->ctl1009->text();
}

QString CNewFileDialog::description() const {
    return ui_->ctl1010->text();
}

void CNewFileDialog::updateOkButton() {
    ui_->buttons->button(QDialogButtonBox::Ok)->setEnabled(!ui_->ctl1009->text().isEmpty());
}

void CNewFileDialog::accept() {
    // An empty name is ignored and the dialog stays open.
    if (ui_->ctl1009->text().isEmpty()) {
        return;
    }
    // The typed name is normalised against the listed files, and the verdict decides whether the
    // dialog may close.
    const profile::NewFileName checked =
        profile::NormaliseNewFileName(ui_->ctl1009->text().toStdString(), listed_);
    const QString name = QString::fromStdString(checked.name);
    // The adjusted name goes back into the field; the field's length limit
    // does not cut what the rule made of the typed text.
    ui_->ctl1009->setMaxLength(std::max(ui_->ctl1009->maxLength(), int(name.size())));
    ui_->ctl1009->setText(name);
    // On Invalid or Duplicate the message is shown, the focus returns to the name field and the
    // dialog stays open.
    switch (checked.verdict) {
    case profile::NewFileName::Verdict::Invalid:
        showEditorMessage(this, editorText(profile::kInvalidFileNameId), MessageIcon::Exclamation);
        ui_->ctl1009->setFocus();
        return;
    case profile::NewFileName::Verdict::Duplicate:
        showEditorMessage(this, editorMessage(profile::kDuplicateFileNameId, name),
                          MessageIcon::Stop);
        ui_->ctl1009->setFocus();
        return;
    case profile::NewFileName::Verdict::Accepted:
        break;
    }
    QDialog::accept();
}

CDescriptionDialog::CDescriptionDialog(const QString& fileName, const QString& description,
                                       QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::DescriptionDialog>()) {
    ui_->setupUi(this);
    setControlTooltips(this, {1012, 1013});
    // The file name is shown for reference; only the description field is read back.
    ui_->ctl1013->setText(fileName);
    // A stored description may be longer than a typed one may be.
    ui_->ctl1012->setMaxLength(std::max(ui_->ctl1012->maxLength(), int(description.size())));
    ui_->ctl1012->setText(description);
    connect(ui_->buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui_->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

CDescriptionDialog::~CDescriptionDialog() = default;

QString CDescriptionDialog::description() const {
    return ui_->ctl1012->text();
}

CAboutBox::CAboutBox(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::AboutBox>()) {
    ui_->setupUi(this);
    ui_->iconLabel->setPixmap(QIcon(QStringLiteral(":/profilekit/icon/128.png")).pixmap(48, 48));
    // The version text is read as Latin-1.
    ui_->ctl1000->setText(QString::fromLatin1(kEditorVersion));
    ui_->ctl1001->setText(editorText(profile::kMakerNoticeId));
    // The notice's text is also its accessible name, so assistive technology announces it.
    ui_->ctl1001->setAccessibleName(ui_->ctl1001->text());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

CAboutBox::~CAboutBox() = default;

} // namespace profilekit
