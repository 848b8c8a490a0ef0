#pragma once

#include <functional>
#include <vector>

#include <QString>
#include <QTimer>
#include <QWidget>

class QLabel;

namespace linkpanel {

class CPanelApp;
class ModemCaller;

// One page of the sheet. The sheet calls activatePage() when the page becomes
// the visible one (the first time after initialising it) and deactivatePage()
// when another page is chosen, which the page may refuse. Timed pages run
// their refresh on the page timer, which runs only while the page is visible.
//
// Controls carry their numeric identifier: the property "controlId" and the
// object name "ctl<id>"; a control's tooltip is the string of that number.
class CPropertyPage : public QWidget {
    Q_OBJECT

public:
    CPropertyPage(CPanelApp& app, int dialogId, const QString& title, QWidget* parent = nullptr);

    int dialogId() const { return dialogId_; }
    const QString& title() const { return title_; }
    bool isInitialised() const { return initialised_; }

    void activatePage();
    bool deactivatePage();

    // A page with changes to apply makes the sheet offer Apply; OK and Apply
    // call applyChanges() on every page that has them.
    bool isModified() const { return modified_; }
    void setModified(bool modified);
    bool applyChanges();

    // The sheet is closing and the modem library is still open: the last
    // moment a page can send the modem anything.
    virtual void sheetClosing() {}

    bool isTimerRunning() const { return timer_.isActive(); }
    int timerPeriod() const { return timer_.interval(); }

    // The control with that identifier, or null.
    QWidget* control(int id) const;
    static void setControlId(QWidget* control, int id);
    static QString controlName(int id);

    // Writes a value into a text control. A screen reader announces the
    // value with its caption: the accessible name the form gives the control
    // (kept as the property "labelName") followed by the value, so it says
    // "Noise Margin (dB) DownStream 6.50", not just "6.50".
    static void showText(QLabel* field, const QString& text);
    // Names the control with its caption and the text it holds now.
    static void nameWithValue(QLabel* field);

public slots:
    // One timer event, as the page timer delivers it.
    void timerEvent1();

signals:
    void modifiedChanged(bool modified);

protected:
    virtual void onInitialise() {}
    virtual void onActivate() {}
    // False keeps the page visible.
    virtual bool onDeactivate() { return true; }
    virtual void onTimer() {}
    // Stores the page's changes; false keeps them pending.
    virtual bool onApply() { return true; }

    void startPageTimer(int periodMs);
    void stopPageTimer();
    // Gives each control its tooltip: the string with the control's number.
    void addTooltips(const std::vector<int>& ids);

    CPanelApp& app() const { return app_; }

    // The applet's modem caller, on which the page's library calls run.
    ModemCaller& modemCaller() const;
    // Hands what a job on the modem caller found to the page on the
    // user-interface thread: at once when the job ran there, else as a
    // posted call, which is dropped when the page is gone by then.
    void deliver(std::function<void()> apply);
    // Returns once every job posted to the modem caller so far has run: a
    // page waits so in its destructor, before the members its jobs use go.
    void waitForModemCalls() const;

private:
    CPanelApp& app_;
    int dialogId_;
    QString title_;
    bool initialised_ = false;
    bool modified_ = false;
    QTimer timer_;
};

} // namespace linkpanel
