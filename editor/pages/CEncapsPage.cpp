/*
 * The Encapsulation page shows the current circuit's name and chooses its encapsulation from radio
 * buttons. Buttons are numbered by their index on screen. PageChoices maps a circuit to an index
 * with EncapsulationChoice, and maps an index back to a code and a proprietary name with
 * EncapsulationForChoice. A click stores the choice at once. With no current circuit the buttons
 * are disabled, nothing is checked and nothing is stored.
 */
#include "CEncapsPage.h"

#include "PageSupport.h"
#include "editor/app/EditorState.h"
#include "editor/profile/PageChoices.h"
#include "editor/profile/TextRules.h"
#include "ui_EncapsPage.h"

#include <string>

#include <QButtonGroup>
#include <QCoreApplication>

namespace profilekit {

CEncapsPage::CEncapsPage(EditorState& state, QWidget* parent)
    : CEditorPage(state, kDialogId, QCoreApplication::translate("EncapsPage", "Encapsulation"),
                  parent),
      ui_(std::make_unique<Ui::EncapsPage>()), radios_(new QButtonGroup(this)) {
    ui_->setupUi(this);
    for (int choice = 0; choice < profile::kEncapsulationChoices; ++choice) {
        radios_->addButton(qobject_cast<QAbstractButton*>(control(kFirstRadioId + choice)), choice);
    }
    connect(radios_, &QButtonGroup::idClicked, this, [this] { transferFromControls(); });
    nameFieldsByLabels(this);
}

CEncapsPage::~CEncapsPage() = default;

void CEncapsPage::onInitialise() {
    addTooltips({1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034});
}

void CEncapsPage::transferToControls() {
    const bool exists = state().hasCurrentCircuit();
    // The pointer is null when there is no current circuit. Both the name field and the choice
    // then fall back to empty.
    const profile::CircuitRecord* circuit = exists ? &state().currentCircuitRecord() : nullptr;
    ui_->ctl1025->setText(circuit != nullptr ? QString::fromStdString(circuit->name) : QString());
    for (QAbstractButton* radio : radios_->buttons()) {
        radio->setEnabled(exists && !state().readOnly());
    }
    checkChoice(radios_,
                circuit != nullptr ? profile::EncapsulationChoice(*circuit) : profile::kNoChoice);
}

bool CEncapsPage::transferFromControls() {
    if (!state().hasCurrentCircuit()) {
        return true;
    }
    profile::CircuitRecord& circuit = state().currentCircuitRecord();
    const profile::Encapsulation chosen = profile::EncapsulationForChoice(radios_->checkedId());
    // The code and the proprietary name are compared and stored separately; each one marks the
    // profile modified only when it changes.
    if (chosen.code != circuit.Encapsulation) {
        circuit.Encapsulation = chosen.code;
        state().markModified(true);
    }
    // A name that differs only in case is kept as the file spells it.
    if (!profile::equalsNoCase(chosen.proprietaryName, circuit.ProprietaryEncaps)) {
        circuit.ProprietaryEncaps = std::string(chosen.proprietaryName);
        state().markModified(true);
    }
    return true;
}

} // namespace profilekit
