#pragma once

#include "editor/app/CEditorPage.h"

#include <cstdint>
#include <memory>

namespace Ui {
class AtmPage;
}

namespace profilekit {

// The ATM page: the profile's permanent circuits in slot order, Add, Rename
// and Remove, and the VPI and VCI of the selected circuit, which becomes the
// circuit the Encapsulation and Network pages show. A VPI outside 0 to 255 or
// a VCI outside 32 to 65535 keeps the page and the selection where they are.
class CAtmPage : public CEditorPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 203;
    static constexpr std::uint32_t kMaxVpi = 255;
    static constexpr std::uint32_t kMinVci = 32;
    static constexpr std::uint32_t kMaxVci = 65535;

    explicit CAtmPage(EditorState& state, QWidget* parent = nullptr);
    ~CAtmPage() override;

    // Refills the circuit list, selects the current circuit and fills the fields.
    void transferToControls() override;
    bool transferFromControls() override;

    void addCircuit();
    void renameCircuit();
    void removeCircuit();

protected:
    void onInitialise() override;

private:
    void fillFields();
    void selectRow(int row);
    void onRowChanged(int row);

    std::unique_ptr<Ui::AtmPage> ui_;
    bool selecting_ = false;
};

} // namespace profilekit
