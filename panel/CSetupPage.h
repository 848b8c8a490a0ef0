#pragma once

#include "CPropertyPage.h"
#include "panel/core/InstalledProfiles.h"

#include <functional>
#include <memory>

namespace linkpanel {

namespace Ui {
class CSetupPage;
}

// The Setup page (dialog 105): the installed profile by its description, the
// reinstallation of a chosen profile through the outside installer, and the
// taskbar icon and always-on-top options. The reinstallation controls stay
// hidden and the list unchangeable unless the machine setting EnableReinstall
// asks for them. The page has no timer.
class CSetupPage : public CPropertyPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 105;
    static constexpr int kProfileList = 1042;
    static constexpr int kReinstall = 1043;
    static constexpr int kTaskBarIcon = 1049;
    static constexpr int kOnTop = 1055;
    static constexpr int kUnknownTextId = 49;

    explicit CSetupPage(CPanelApp& app, QWidget* parent = nullptr);
    ~CSetupPage() override;

    const InstalledProfileList& installedProfiles() const { return profiles_; }

    // Replaces the installer run of a reinstallation (tests).
    void setReinstallWorker(std::function<void()> worker) { worker_ = std::move(worker); }

public slots:
    void onReinstall();
    void onTaskBarIconToggled(bool checked);
    void onOnTopToggled(bool checked);

protected:
    void onInitialise() override;

private:
    void fillProfileList();

    std::unique_ptr<Ui::CSetupPage> ui_;
    InstalledProfileList profiles_;
    std::function<void()> worker_;
};

// Keeps the window above all others, or takes it out of that band, at once and
// without moving it; on X11 through the window manager's "above" state.
void setWindowAlwaysOnTop(QWidget* window, bool onTop);

} // namespace linkpanel
