#pragma once

#include <cstddef>
#include <initializer_list>

#include <QString>
#include <QWidget>

namespace profilekit {

class EditorState;

// One page of the editor's sheet. The sheet calls activatePage() when the page
// becomes the visible one (initialising it the first time) and deactivatePage()
// when the user leaves it or presses OK or Apply; a page whose controls do not
// validate refuses, and the sheet keeps it.
//
// Controls carry their numeric identifier: the property "controlId" and the
// object name "ctl<id>"; a control's tooltip is the string of that number.
class CEditorPage : public QWidget {
    Q_OBJECT

public:
    CEditorPage(EditorState& state, int dialogId, const QString& title, QWidget* parent = nullptr);

    int dialogId() const { return dialogId_; }
    const QString& title() const { return title_; }
    bool isInitialised() const { return initialised_; }

    void activatePage();
    // False keeps the page: its controls did not validate.
    bool deactivatePage();

    // Copies the model into the controls.
    virtual void transferToControls() = 0;
    // Validates the controls and copies them into the model; false when a
    // control was refused (the user has been told and the focus is back there).
    virtual bool transferFromControls() = 0;

    // The control with that identifier, or null.
    QWidget* control(int id) const;
    static void setControlId(QWidget* control, int id);
    static QString controlName(int id);

protected:
    // Runs once, before the first transfer to the controls.
    virtual void onInitialise() {}
    // Gives each control its tooltip, the string with the control's number,
    // which is also its accessible description.
    void addTooltips(std::initializer_list<int> ids);

    EditorState& state() const { return state_; }

private:
    EditorState& state_;
    int dialogId_;
    QString title_;
    bool initialised_ = false;
};

} // namespace profilekit
