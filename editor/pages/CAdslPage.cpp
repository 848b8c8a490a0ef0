/*
 * The Modulation page ties a group of radio buttons to the model's xDSLmodulation field. Each
 * button's id in the group is the code it stands for, and a click stores the choice at once.
 * transferToControls checks the stored code and enables the buttons only for a writable profile.
 * transferFromControls stores the checked code and marks the profile modified only when it
 * differs.
 */
#include "CAdslPage.h"

#include "PageSupport.h"
#include "editor/app/EditorState.h"
#include "editor/profile/PageChoices.h"
#include "ui_AdslPage.h"

#include <QButtonGroup>
#include <QCoreApplication>

namespace profilekit {

CAdslPage::CAdslPage(EditorState& state, QWidget* parent)
    : CEditorPage(state, kDialogId, QCoreApplication::translate("AdslPage", "Modulation"), parent),
      ui_(std::make_unique<Ui::AdslPage>()), radios_(new QButtonGroup(this)) {
    ui_->setupUi(this);
    // The button for code n is control kFirstRadioId + n (code 2 is control 1016), so checkedId()
    // reads back as the stored code with no mapping.
    for (int code = 0; code < profile::kModulationChoices; ++code) {
        radios_->addButton(qobject_cast<QAbstractButton*>(control(kFirstRadioId + code)), code);
    }
    // A click stores the choice at once.
    connect(radios_, &QButtonGroup::idClicked, this, [this] { transferFromControls(); });
}

CAdslPage::~CAdslPage() = default;

void CAdslPage::onInitialise() {
    addTooltips({1014, 1015, 1016, 1017});
}

void CAdslPage::transferToControls() {
    checkChoice(radios_, profile::ModulationChoice(state().model().xDSLmodulation));
    for (QAbstractButton* radio : radios_->buttons()) {
        radio->setEnabled(!state().readOnly());
    }
}

bool CAdslPage::transferFromControls() {
    const int choice = radios_->checkedId();
    // With no button checked, which is the case for a stored code outside the choices, checkedId
    // is kNoChoice and the stored code is kept.
    if (choice != profile::kNoChoice && choice != state().model().xDSLmodulation) {
        state().model().xDSLmodulation = choice;
        state().markModified(true);
    }
    // A radio choice cannot be out of range, so this page never refuses to be left.
    return true;
}

} // namespace profilekit
