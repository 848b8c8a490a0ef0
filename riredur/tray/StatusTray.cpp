/*
 * Keeps a tray icon, its tooltip and its two-entry menu in step with the modem library. The
 * constructor builds the menu and the icon and sets the timer, but nothing shows until start()
 * runs refresh() once and starts the timer, which calls refresh() every kPollMs. refresh() calls
 * update(), which reads the modem through readTray and redraws the icon and the tooltip only when
 * the reading changed. refresh() also puts the icon on the tray once a tray exists. Texts come
 * from this class's own translations and from the panel's string table.
 */
#include "StatusTray.h"

#include "panel/modem/Conversions.h"
#include "panel/modem/LinkPanelStrings.h"
#include "panel/modem/Records.h"
#include "panel/modem/TextIds.h"

#include <cstdio>
#include <string>

#include <QAction>
#include <QCoreApplication>

namespace riredur {

namespace {

// Texts of the panel's string table, in the user's language when the panel's
// translation is loaded.
QString panelText(int id) {
    // Kept in a std::string so c_str() stays valid for the call; translate returns the English
    // text when the loaded translations have none for it.
    const std::string english(modem::linkPanelText(id));
    return QCoreApplication::translate("LinkPanelStrings", english.c_str());
}

QString lineText(const TrayReading& reading) {
    // -1 is the library's "no modem" result and gets the tray's own text rather than a panel
    // failure text.
    if (reading.stateResult == -1) {
        return StatusTray::tr("No modem detected");
    }
    // Any other nonzero result is a hardware failure named by the panel's failure text.
    if (!reading.modemPresent()) {
        return panelText(modem::FailureTextId(reading.stateResult, -1));
    }
    // Down leaves the switch, so Down and any value outside the listed cases both end on "Line
    // down".
    switch (reading.icon) {
    case LineIcon::Connected:
        return StatusTray::tr("Line connected");
    case LineIcon::Training:
        return StatusTray::tr("Line training");
    case LineIcon::Down:
        break;
    }
    return StatusTray::tr("Line down");
}

} // namespace

// The timer is only configured here; polling waits for start().
StatusTray::StatusTray(modem::ModemLibrary& modem, ProgramStarter starter, QObject* parent)
    : QObject(parent), modem_(modem), starter_(std::move(starter)),
      menu_(std::make_unique<QMenu>()), trayIcon_(std::make_unique<QSystemTrayIcon>()) {
    QAction* open = menu_->addAction(tr("Open control panel"));
    open->setObjectName(QStringLiteral("openControlPanel"));
    connect(open, &QAction::triggered, this, &StatusTray::openControlPanel);
    menu_->addSeparator();
    QAction* quitAction = menu_->addAction(tr("Quit"));
    quitAction->setObjectName(QStringLiteral("quit"));
    connect(quitAction, &QAction::triggered, this, &StatusTray::quit);
    trayIcon_->setContextMenu(menu_.get());
    // A click or a double-click opens the panel; the context menu is left to the tray.
    connect(trayIcon_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
                    openControlPanel();
                }
            });
    timer_.setInterval(kPollMs);
    connect(&timer_, &QTimer::timeout, this, &StatusTray::refresh);
}

StatusTray::~StatusTray() {
    // The icon leaves the tray before its menu goes.
    trayIcon_->hide();
    trayIcon_.reset();
}

void StatusTray::start() {
    // Reading once first gives the icon its picture and tooltip at once instead of after the first
    // interval.
    refresh();
    timer_.start();
}

void StatusTray::refresh() {
    update();
    // Once the icon is on a tray, the tray is not checked again.
    if (trayIcon_->isVisible()) {
        return;
    }
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        trayIcon_->show();
        // Cleared so that a later wait for a tray is reported again.
        toldNoTray_ = false;
    } else if (!toldNoTray_) {
        // Desktops without a tray (or a headless session) keep the icon
        // waiting; it shows once a tray appears.
        std::fputs("riredur-tray: this desktop has no system tray; the status icon waits for "
                   "one\n",
                   stderr);
        toldNoTray_ = true;
    }
}

void StatusTray::update() {
    const TrayReading now = readTray(modem_);
    // shownOnce_ forces the first paint even when the first reading equals the default-built
    // reading_.
    if (!shownOnce_ || !(now == reading_)) {
        reading_ = now;
        trayIcon_->setIcon(QIcon(iconPath(reading_)));
        trayIcon_->setToolTip(toolTipText(reading_));
    }
    shownOnce_ = true;
}

QString StatusTray::toolTipText(const TrayReading& reading) {
    QStringList lines{tr("ADSL modem"), lineText(reading)};
    if (reading.modemPresent()) {
        lines << tr("State: %1").arg(panelText(modem::StateTextId(reading.modemState)));
    }
    // Rates and time connected belong only to SHOWTIME_L0; a zero time is left out.
    if (reading.modemPresent() && reading.modemState == modem::kShowtimeL0) {
        lines << tr("Downstream: %1 kbps").arg(reading.downstreamKbps)
              << tr("Upstream: %1 kbps").arg(reading.upstreamKbps);
        if (reading.timeConnected != 0) {
            lines << tr("Time connected: %1")
                         .arg(QString::fromStdString(
                             modem::formatTimeConnected(reading.timeConnected)));
        }
    }
    // For example "ADSL modem", "Line connected", "State: …", "Downstream: 8000 kbps", "Upstream:
    // 800 kbps", one per line.
    return lines.join(QLatin1Char('\n'));
}

QString StatusTray::iconPath(const TrayReading& reading) {
    // Every nonzero state result, whether no modem or a failure, shows the absent icon.
    if (!reading.modemPresent()) {
        return QStringLiteral(":/riredur-tray/icons/absent.png");
    }
    switch (reading.icon) {
    case LineIcon::Connected:
        return QStringLiteral(":/riredur-tray/icons/connected.png");
    case LineIcon::Training:
        return QStringLiteral(":/riredur-tray/icons/training.png");
    case LineIcon::Down:
        break;
    }
    return QStringLiteral(":/riredur-tray/icons/down.png");
}

void StatusTray::openControlPanel() {
    // A starter that fails only prints a message; the tray goes on.
    if (!starter_(QStringLiteral("control"), {QStringLiteral("linkpanel.cpl")})) {
        std::fputs("riredur-tray: cannot start \"control linkpanel.cpl\"\n", stderr);
    }
}

void StatusTray::quit() {
    // Stopping the timer first keeps a refresh from putting the icon back before the event loop
    // ends.
    timer_.stop();
    trayIcon_->hide();
    QCoreApplication::quit();
}

} // namespace riredur
