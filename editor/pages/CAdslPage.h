#pragma once

#include "editor/app/CEditorPage.h"

#include <memory>

class QButtonGroup;

namespace Ui {
class AdslPage;
}

namespace profilekit {

// The Modulation page: the profile's preferred line modulation, one radio
// button per code 0 to 3. A code outside them shows no choice and stays until
// a button is clicked.
class CAdslPage : public CEditorPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 201;
    static constexpr int kFirstRadioId = 1014; // code 0; codes 1 to 3 follow

    explicit CAdslPage(EditorState& state, QWidget* parent = nullptr);
    ~CAdslPage() override;

    void transferToControls() override;
    bool transferFromControls() override;

protected:
    void onInitialise() override;

private:
    std::unique_ptr<Ui::AdslPage> ui_;
    QButtonGroup* radios_;
};

} // namespace profilekit
