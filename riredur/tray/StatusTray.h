#pragma once

// The modem's status icon: the line-state icon the modem reports, a tooltip
// with the state and the rates, and a menu that opens the control panel or
// ends the icon. It polls the modem library once a second.

#include "TrayReading.h"
#include "panel/modem/ModemLibrary.h"

#include <functional>
#include <memory>

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QTimer>

namespace riredur {

class StatusTray : public QObject {
    Q_OBJECT

public:
    // Starts a program detached; false when it could not be started.
    using ProgramStarter =
        std::function<bool(const QString& program, const QStringList& arguments)>;

    static constexpr int kPollMs = 1000;

    StatusTray(modem::ModemLibrary& modem, ProgramStarter starter, QObject* parent = nullptr);
    ~StatusTray() override;

    // Reads the line, shows it, and starts polling.
    void start();
    // One poll: reads the line and updates the icon and the tooltip. The icon
    // is put on the desktop's tray as soon as the desktop has one.
    void refresh();
    // Reads the line and updates the icon and the tooltip, without the tray.
    void update();

    const TrayReading& reading() const { return reading_; }
    QSystemTrayIcon& trayIcon() { return *trayIcon_; }
    QMenu& menu() { return *menu_; }
    QTimer& timer() { return timer_; }

    // The tooltip and the icon of a reading, in the user's language.
    static QString toolTipText(const TrayReading& reading);
    static QString iconPath(const TrayReading& reading);

    // The menu's entries.
    void openControlPanel();
    void quit();

private:
    modem::ModemLibrary& modem_;
    ProgramStarter starter_;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> trayIcon_;
    QTimer timer_;
    TrayReading reading_;
    bool shownOnce_ = false;
    bool toldNoTray_ = false;
};

} // namespace riredur
