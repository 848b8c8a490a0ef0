#pragma once

#include "editor/app/CEditorPage.h"

#include <cstdint>
#include <memory>

namespace Ui {
class NetworkPage;
}

namespace profilekit {

class CIpAddressEdit;

// The Network page: the address assignment, static address and mask, MTU,
// test login and password and desktop shortcut of the current circuit, and
// the gateway and DNS servers of the whole profile. Edits reach the model as
// they are made; typing the fourth part of an address into an empty mask
// fills the mask by the address's class.
class CNetworkPage : public CEditorPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 204;
    static constexpr std::uint32_t kMaxMtu = 1500;

    explicit CNetworkPage(EditorState& state, QWidget* parent = nullptr);
    ~CNetworkPage() override;

    void transferToControls() override;
    bool transferFromControls() override;

protected:
    void onInitialise() override;

private:
    void onAutomaticClicked(bool checked);
    void onFieldEdited();
    void onAddressPartChanged(int part);
    void onStaticAddressPartChanged(int part);
    CIpAddressEdit* addressControl(int index) const;

    std::unique_ptr<Ui::NetworkPage> ui_;
};

} // namespace profilekit
