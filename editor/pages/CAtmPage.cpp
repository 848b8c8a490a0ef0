/*
 * The ATM page lists the profile's permanent circuits and edits the VPI and VCI of the circuit the
 * shared EditorState marks as current. List rows mirror circuit slots 0 to PermanentSlotCount - 1,
 * and adding or removing a circuit sets model.MaxPVC to the new row count. The list changes the
 * page makes itself set selecting_, so onRowChanged ignores them. A row change by the user first
 * stores the shown fields through transferFromControls and is undone when they are out of range.
 * fillFields enables the buttons and fields and loads the current circuit's numbers without
 * emitting signals.
 */
#include "CAtmPage.h"

#include "CCircuitNameDialog.h"
#include "PageSupport.h"
#include "editor/app/EditorMessages.h"
#include "editor/app/EditorState.h"
#include "editor/profile/EditorStrings.h"
#include "ui_AtmPage.h"

#include <QCoreApplication>
#include <QSignalBlocker>

namespace profilekit {

CAtmPage::CAtmPage(EditorState& state, QWidget* parent)
    : CEditorPage(state, kDialogId, QCoreApplication::translate("AtmPage", "ATM"), parent),
      ui_(std::make_unique<Ui::AtmPage>()) {
    ui_->setupUi(this);
    ui_->ctl1018->setAccessibleName(ui_->circuitsGroup->title());
    nameFieldsByLabels(this);
    connect(ui_->ctl1018, &QListWidget::currentRowChanged, this, &CAtmPage::onRowChanged);
    connect(ui_->ctl1019, &QPushButton::clicked, this, &CAtmPage::addCircuit);
    connect(ui_->ctl1020, &QPushButton::clicked, this, &CAtmPage::renameCircuit);
    connect(ui_->ctl1021, &QPushButton::clicked, this, &CAtmPage::removeCircuit);
}

CAtmPage::~CAtmPage() = default;

void CAtmPage::onInitialise() {
    addTooltips({1018, 1019, 1020, 1021, 1022, 1023});
}

void CAtmPage::transferToControls() {
    const profile::ProfileModel& model = state().model();
    const std::size_t count = profile::PermanentSlotCount(model);
    // The current circuit stays one of the profile's circuits.
    if (count > 0 && state().currentCircuit() >= count) {
        state().setCurrentCircuit(count - 1);
    }
    // Clearing and refilling the list emits currentRowChanged. selecting_ keeps onRowChanged from
    // storing fields or moving the current circuit meanwhile.
    selecting_ = true;
    ui_->ctl1018->clear();
    for (std::size_t slot = 0; slot < count; ++slot) {
        ui_->ctl1018->addItem(QString::fromStdString(model.circuits[slot].name));
    }
    selecting_ = false;
    selectRow(count > 0 ? static_cast<int>(state().currentCircuit()) : -1);
    fillFields();
}

void CAtmPage::fillFields() {
    const profile::ProfileModel& model = state().model();
    const bool writable = !state().readOnly();
    const bool exists = state().hasCurrentCircuit();
    // Add is offered only while the permanent and switched counts together leave a free slot. The
    // sum is widened to 64 bits so the addition cannot wrap.
    ui_->ctl1019->setEnabled(writable &&
                             std::uint64_t{model.MaxPVC} + model.MaxSVC < profile::kCircuitSlots);
    for (const int id : {1020, 1021, 1022, 1023}) { // Rename, Remove, VPI, VCI
        control(id)->setEnabled(writable && exists);
    }
    // Filling the fields is no edit.
    const QSignalBlocker quietVpi(ui_->ctl1022);
    // Both blockers last until the function returns, so they cover both the fill branch and the
    // clear branch.
    const QSignalBlocker quietVci(ui_->ctl1023);
    if (exists) {
        const profile::CircuitRecord& circuit = state().currentCircuitRecord();
        ui_->ctl1022->setText(QString::number(circuit.VPI));
        ui_->ctl1023->setText(QString::number(circuit.VCI));
    } else {
        ui_->ctl1022->clear();
        ui_->ctl1023->clear();
    }
}

bool CAtmPage::transferFromControls() {
    // A read-only profile is only browsed: its disabled fields cannot be
    // mended, so a stored value outside the limits must not hold the page.
    if (!state().hasCurrentCircuit() || state().readOnly()) {
        return true;
    }
    // Both fields are read before anything is stored, so a valid VPI with a bad VCI changes
    // nothing. The limits are VPI 0 to 255 and VCI 32 to 65535.
    std::uint32_t vpi = 0;
    std::uint32_t vci = 0;
    if (!readUnsignedField(ui_->ctl1022, 0, kMaxVpi, vpi) ||
        !readUnsignedField(ui_->ctl1023, kMinVci, kMaxVci, vci)) {
        return false;
    }
    profile::CircuitRecord& circuit = state().currentCircuitRecord();
    // Each field marks the profile modified only when its value really changes, so leaving the
    // page untouched keeps the profile unmodified.
    if (vpi != circuit.VPI) {
        circuit.VPI = vpi;
        state().markModified(true);
    }
    if (vci != circuit.VCI) {
        circuit.VCI = vci;
        state().markModified(true);
    }
    return true;
}

void CAtmPage::selectRow(int row) {
    selecting_ = true;
    ui_->ctl1018->setCurrentRow(row);
    // Row -1 means there are no circuits; the selection is cleared as well so that no row appears
    // chosen.
    if (row < 0) {
        ui_->ctl1018->clearSelection();
    }
    selecting_ = false;
}

void CAtmPage::onRowChanged(int row) {
    // This skips list changes the page makes itself and the -1 the list reports when it is
    // emptied.
    if (selecting_ || row < 0) {
        return;
    }
    if (transferFromControls()) {
        state().setCurrentCircuit(static_cast<std::size_t>(row));
        fillFields();
    } else {
        // Invalid fields put the selection back on the current circuit. selectRow sets selecting_,
        // so this revert does not re-enter here.
        selectRow(static_cast<int>(state().currentCircuit()));
    }
}

void CAtmPage::addCircuit() {
    profile::ProfileModel& model = state().model();
    const std::size_t slot = profile::PermanentSlotCount(model);
    if (slot >= profile::kCircuitSlots) {
        return;
    }
    // The fields of the circuit shown so far are kept before another is shown.
    if (!transferFromControls()) {
        return;
    }
    // No slot is being renamed, so the new name is checked against every existing circuit.
    CCircuitNameDialog dialog(model, std::nullopt, QString(), this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const QString name = dialog.name();
    // The new circuit takes the slot after the last one. With 2 circuits it lands in slot 2 and
    // MaxPVC becomes 3. The row is added before selectRow so that the row exists, and the slot is
    // cleared before its name is written.
    ui_->ctl1018->addItem(name);
    state().setCurrentCircuit(slot);
    model.MaxPVC = static_cast<std::uint32_t>(slot + 1);
    profile::ClearCircuit(model, slot);
    model.circuits[slot].name = name.toStdString();
    selectRow(static_cast<int>(slot));
    fillFields();
    state().markModified(true);
}

void CAtmPage::renameCircuit() {
    if (!state().hasCurrentCircuit()) {
        return;
    }
    const int row = static_cast<int>(state().currentCircuit());
    QListWidgetItem* item = ui_->ctl1018->item(row);
    // The renamed slot is left out of the duplicate check, so the circuit may keep its own name.
    CCircuitNameDialog dialog(state().model(), state().currentCircuit(),
                              item != nullptr ? item->text() : QString(), this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const QString name = dialog.name();
    state().currentCircuitRecord().name = name.toStdString();
    if (item != nullptr) {
        item->setText(name);
    }
    selectRow(row);
    state().markModified(true);
}

void CAtmPage::removeCircuit() {
    if (!state().hasCurrentCircuit()) {
        return;
    }
    profile::ProfileModel& model = state().model();
    const std::size_t current = state().currentCircuit();
    const QString name = QString::fromStdString(state().currentCircuitRecord().name);
    if (!showEditorMessage(this, editorMessage(profile::kConfirmRemovePvcId, name),
                           MessageIcon::Question, true)) {
        return;
    }
    // takeItem may move the list's current row. selecting_ keeps that from storing fields into, or
    // switching, the circuit in the middle of the removal.
    selecting_ = true;
    delete ui_->ctl1018->takeItem(static_cast<int>(current));
    selecting_ = false;
    const std::size_t left = static_cast<std::size_t>(ui_->ctl1018->count());
    // Example with 3 circuits. Removing slot 1 leaves 2: slot 2 moves down to 1, MaxPVC becomes 2
    // and row 1 is selected. Removing slot 2 only sets MaxPVC to 2 and selects row 1. Removing the
    // only circuit sets MaxPVC to 0 and selects nothing.
    if (left == 0) {
        state().setCurrentCircuit(0);
        model.MaxPVC = 0;
        selectRow(-1);
    } else if (current >= left) {
        state().setCurrentCircuit(left - 1);
        model.MaxPVC = static_cast<std::uint32_t>(left);
        selectRow(static_cast<int>(left - 1));
    } else {
        model.MaxPVC = static_cast<std::uint32_t>(left);
        for (std::size_t slot = current; slot < left; ++slot) {
            profile::MoveCircuit(model, slot + 1, slot);
        }
        selectRow(static_cast<int>(current));
    }
    fillFields();
    state().markModified(true);
}

} // namespace profilekit
