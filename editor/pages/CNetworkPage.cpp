/*
 * The Network page edits the current circuit's address assignment, MTU, login, password and
 * shortcut. With static assignment it also edits five address fields: the circuit's own address
 * and mask, and the profile-wide gateway and two DNS servers. Each user edit calls
 * transferFromControls at once, which reads every field back into the model and marks it modified
 * only on a change. transferToControls fills the fields under signal blockers so that filling
 * never counts as an edit. Toggling automatic assignment stores it and refills the page, which
 * enables or empties the address fields.
 */
#include "CNetworkPage.h"

#include "CIpAddressEdit.h"
#include "PageSupport.h"
#include "editor/app/EditorState.h"
#include "editor/profile/ProfileModel.h"
#include "ui_NetworkPage.h"

#include <array>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QSignalBlocker>

namespace profilekit {

namespace {

// The index of an address's last part.
constexpr int kFourthPart = 3;

// Stores `value` into `field` when they differ; true when it stored.
bool store(std::string& field, const std::string& value) {
    // Comparing first lets callers mark the profile modified only when something really changed.
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

} // namespace

CNetworkPage::CNetworkPage(EditorState& state, QWidget* parent)
    : CEditorPage(state, kDialogId, QCoreApplication::translate("NetworkPage", "Network"), parent),
      ui_(std::make_unique<Ui::NetworkPage>()) {
    ui_->setupUi(this);
    nameFieldsByLabels(this);
    connect(ui_->ctl1036, &QCheckBox::clicked, this, &CNetworkPage::onAutomaticClicked);
    for (QLineEdit* field : {ui_->ctl1042, ui_->ctl1043, ui_->ctl1044}) {
        connect(field, &QLineEdit::textChanged, this, &CNetworkPage::onFieldEdited);
    }
    connect(ui_->ctl1037, &CIpAddressEdit::partChanged, this,
            &CNetworkPage::onStaticAddressPartChanged);
    for (CIpAddressEdit* address : {ui_->ctl1038, ui_->ctl1039, ui_->ctl1040, ui_->ctl1041}) {
        connect(address, &CIpAddressEdit::partChanged, this, &CNetworkPage::onAddressPartChanged);
    }
}

CNetworkPage::~CNetworkPage() = default;

void CNetworkPage::onInitialise() {
    addTooltips({1035, 1036, 1037, 1038, 1039, 1040, 1042, 1043, 1044});
}

// The indexes are 0 for the static address, 1 for the mask, 2 for the gateway, 3 for DNS and 4 for
// the alternate DNS. index must be 0 to 4.
CIpAddressEdit* CNetworkPage::addressControl(int index) const {
    const std::array<CIpAddressEdit*, 5> controls{ui_->ctl1037, ui_->ctl1038, ui_->ctl1039,
                                                  ui_->ctl1040, ui_->ctl1041};
    return controls[static_cast<std::size_t>(index)];
}

void CNetworkPage::transferToControls() {
    // Filling the fields is no edit: neither this page nor the sheet hears it.
    std::vector<QSignalBlocker> quiet;
    // There is one blocker for each of controls 1037 to 1044, eight in all. They release when the
    // vector is destroyed at the end of the function.
    quiet.reserve(8);
    for (int id = 1037; id <= 1044; ++id) {
        quiet.emplace_back(control(id));
    }
    const bool writable = !state().readOnly();
    const bool exists = state().hasCurrentCircuit();
    const profile::CircuitRecord* circuit = exists ? &state().currentCircuitRecord() : nullptr;
    const bool ppp = circuit != nullptr && profile::UsesPpp(*circuit);
    // An AddressAssignment of 0 is static assignment; only then are the address fields filled and
    // enabled.
    const bool staticAddress = circuit != nullptr && circuit->AddressAssignment == 0;

    for (const int id : {1036, 1042, 1043, 1044}) { // automatic, MTU, login, password
        control(id)->setEnabled(exists && writable);
    }
    // The shortcut box is offered only for PPP circuits of a writable profile.
    ui_->ctl1045->setEnabled(writable && ppp);
    // What is typed into a read-only profile could never be saved, so its
    // addresses are not offered for editing either.
    for (int i = 0; i < 5; ++i) {
        addressControl(i)->setEnabled(staticAddress && writable);
    }

    if (circuit != nullptr) {
        ui_->ctl1035->setText(QString::fromStdString(circuit->name));
        ui_->ctl1043->setText(QString::fromStdString(circuit->Login));
        ui_->ctl1044->setText(QString::fromStdString(circuit->Passwd));
        ui_->ctl1036->setChecked(circuit->AddressAssignment != 0);
        ui_->ctl1042->setText(QString::number(circuit->MaxTransferUnit));
        ui_->ctl1045->setChecked(ppp && !circuit->Shortcut.empty());
    } else {
        ui_->ctl1035->clear();
        ui_->ctl1043->clear();
        ui_->ctl1044->clear();
        ui_->ctl1036->setChecked(false);
        ui_->ctl1042->setText(QStringLiteral("0"));
        ui_->ctl1045->setChecked(false);
    }

    // For automatic assignment, or when there is no circuit, the fields are emptied and the stored
    // addresses are not touched.
    if (!staticAddress) {
        for (int i = 0; i < 5; ++i) {
            addressControl(i)->clearAddress();
        }
    } else {
        const profile::ProfileModel& model = state().model();
        ui_->ctl1037->setAddressText(circuit->StaticIP);
        ui_->ctl1038->setAddressText(circuit->StaticIPMask);
        ui_->ctl1039->setAddressText(model.DefaultGateway);
        ui_->ctl1040->setAddressText(model.DNSServer);
        ui_->ctl1041->setAddressText(model.AltDNSServer);
    }
}

bool CNetworkPage::transferFromControls() {
    // Nothing of a read-only profile is edited, and its disabled MTU field
    // could not be mended if the file holds a value above the limit.
    if (!state().hasCurrentCircuit() || state().readOnly()) {
        return true;
    }
    std::uint32_t mtu = 0;
    // An MTU above kMaxMtu returns false before anything is stored.
    if (!readUnsignedField(ui_->ctl1042, 0, kMaxMtu, mtu)) {
        return false;
    }
    profile::ProfileModel& model = state().model();
    profile::CircuitRecord& circuit = state().currentCircuitRecord();
    bool changed = store(circuit.Login, ui_->ctl1043->text().toStdString());
    // store is called before "|| changed", so every store runs even after an earlier field has
    // changed.
    changed = store(circuit.Passwd, ui_->ctl1044->text().toStdString()) || changed;

    const std::int32_t automatic = ui_->ctl1036->isChecked() ? 1 : 0;
    if (automatic != circuit.AddressAssignment) {
        circuit.AddressAssignment = automatic;
        changed = true;
    }
    if (mtu != circuit.MaxTransferUnit) {
        circuit.MaxTransferUnit = mtu;
        changed = true;
    }
    // With automatic assignment the stored addresses are left as they are.
    if (circuit.AddressAssignment == 0) {
        changed = store(circuit.StaticIP, ui_->ctl1037->addressText()) || changed;
        changed = store(circuit.StaticIPMask, ui_->ctl1038->addressText()) || changed;
        changed = store(model.DefaultGateway, ui_->ctl1039->addressText()) || changed;
        changed = store(model.DNSServer, ui_->ctl1040->addressText()) || changed;
        changed = store(model.AltDNSServer, ui_->ctl1041->addressText()) || changed;
    }
    // The shortcut takes the circuit's name when the box is first checked.
    if (ui_->ctl1045->isChecked() && circuit.Shortcut.empty()) {
        changed = store(circuit.Shortcut, circuit.name) || changed;
    } else if (!ui_->ctl1045->isChecked() && !circuit.Shortcut.empty()) {
        // Unchecking the box drops the stored shortcut.
        circuit.Shortcut.clear();
        changed = true;
    }
    if (changed) {
        state().markModified(true);
    }
    return true;
}

void CNetworkPage::onAutomaticClicked(bool checked) {
    if (!state().hasCurrentCircuit()) {
        return;
    }
    profile::CircuitRecord& circuit = state().currentCircuitRecord();
    const std::int32_t automatic = checked ? 1 : 0;
    if (automatic != circuit.AddressAssignment) {
        circuit.AddressAssignment = automatic;
        state().markModified(true);
    }
    // The refill makes the address fields follow the new assignment. Automatic empties and
    // disables them; static loads the stored addresses. The text fields lose nothing, since each
    // edit to them has already been stored.
    transferToControls();
}

void CNetworkPage::onFieldEdited() {
    transferFromControls();
}

void CNetworkPage::onAddressPartChanged(int /*part*/) {
    transferFromControls();
    // Any user edit of an address part marks the profile modified, whatever transferFromControls
    // found.
    state().markModified(true);
}

void CNetworkPage::onStaticAddressPartChanged(int part) {
    const profile::AddressParts& address = ui_->ctl1037->parts();
    // Each part is optional; the address is complete only when all four parts are filled.
    const bool complete = address[0] && address[1] && address[2] && address[3];
    // Finishing the fourth part of a complete static address while the mask is empty fills the
    // mask from DefaultMask of the first part. setAddressText is silent, and the
    // transferFromControls below stores the new mask.
    if (part == kFourthPart && complete && profile::HoldsNoAddress(ui_->ctl1038->parts())) {
        ui_->ctl1038->setAddressText(profile::DefaultMask(*address[0]));
    }
    transferFromControls();
    state().markModified(true);
}

} // namespace profilekit
