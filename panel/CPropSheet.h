#pragma once

#include "panel/core/Placement.h"

#include <vector>

#include <QDialog>

class QDialogButtonBox;
class QTabWidget;

namespace platform {
class ShutdownBroadcastListener;
}

namespace linkpanel {

class CPanelApp;
class CPropertyPage;
class CStatePage;

// The applet's property sheet: seven pages in tabs with OK, Cancel and Apply.
// Its start brackets the modem library with InitAdsl, reads the settings and
// restores the window position; its shutdown sets the closing flag, waits for
// the library calls on the modem caller and for the Status page's stop
// worker (under the applet lock), ends the modem library and saves the
// position. The suite's shutdown broadcast closes it as if the
// user had; a log-off saves the position at once, and when the session then
// really ends (the application is told to quit) asks for the panel again at
// the next log-on. A log-off that is cancelled leaves no log-on entry.
class CPropSheet : public QDialog {
    Q_OBJECT

public:
    CPropSheet(CPanelApp& app, const QString& caption, QWidget* parent = nullptr,
               int selectedPage = 0);
    ~CPropSheet() override;

    int pageCount() const { return static_cast<int>(pages_.size()); }
    CPropertyPage* page(int index) const;
    CStatePage* statePage() const { return statePage_; }
    CPropertyPage* activePage() const { return activePage_; }
    // Makes the page at index the visible one; false when the current page
    // refuses to be left.
    bool setActivePage(int index);

    bool isLoggingOff() const { return loggingOff_; }
    platform::ShutdownBroadcastListener* broadcastListener() const { return listener_; }

    void RestorePlacement();
    void SavePlacement();

    // The window's placement as stored (show state and normal rectangle).
    WindowPlacement currentPlacement() const;

public slots:
    // The user's session is about to end with the sheet open (it may still be
    // cancelled).
    void onLoggingOff();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addPage(CPropertyPage* page);
    void onTabChanged(int index);
    void onOk();
    bool onApply();
    bool applyAllPages();
    void updateApplyButton();
    void destroySheet();
    void applyPlacement(const WindowPlacement& placement);

    CPanelApp& app_;
    QTabWidget* tabs_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    std::vector<CPropertyPage*> pages_;
    CStatePage* statePage_ = nullptr;
    CPropertyPage* activePage_ = nullptr;
    platform::ShutdownBroadcastListener* listener_ = nullptr;
    int selectedPage_ = 0;
    bool shownOnce_ = false;
    bool revertingTab_ = false;
    bool loggingOff_ = false;
    bool sessionEnding_ = false; // logging off and told to quit
    bool destroyed_ = false;
};

} // namespace linkpanel
