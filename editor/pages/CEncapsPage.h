#pragma once

#include "editor/app/CEditorPage.h"

#include <memory>

class QButtonGroup;

namespace Ui {
class EncapsPage;
}

namespace profilekit {

// The Encapsulation page: the protocol encapsulation of the current circuit,
// nine radio buttons whose order is not the order of the codes. A circuit
// with an unknown encapsulation shows no choice; leaving the page then stores
// "no known encapsulation" (code -1 without a proprietary name).
class CEncapsPage : public CEditorPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 202;
    static constexpr int kCircuitNameId = 1025;
    static constexpr int kFirstRadioId = 1026; // radio index 0; indexes 1 to 8 follow

    explicit CEncapsPage(EditorState& state, QWidget* parent = nullptr);
    ~CEncapsPage() override;

    void transferToControls() override;
    bool transferFromControls() override;

protected:
    void onInitialise() override;

private:
    std::unique_ptr<Ui::EncapsPage> ui_;
    QButtonGroup* radios_;
};

} // namespace profilekit
