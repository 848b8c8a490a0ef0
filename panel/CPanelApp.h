#pragma once

#include "CompanionResources.h"
#include "panel/core/ModemCaller.h"
#include "panel/core/Placement.h"
#include "panel/modem/ModemLibrary.h"
#include "platform/PlatformInfo.h"
#include "platform/SingleInstance.h"
#include "platform/settings/SettingsStore.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>

#include <QLocale>
#include <QPointer>
#include <QString>

class QTranslator;
class QWidget;

namespace linkpanel {

class CPropSheet;

// The applet object, one per loaded applet: the services the sheet and its
// pages share (modem library, settings, single instance), the applet lock and
// closing flag every page refresh obeys, the options read at each sheet start
// and the optional companion resource library.
class CPanelApp {
public:
    // The named lock that keeps one sheet on the desktop.
    static constexpr char kInstanceName[] = "RIREDURPANELMUTEX";

    CPanelApp(modem::ModemLibrary& modem, platform::SettingsStore& settings,
              platform::SingleInstance& instance, const platform::PlatformInfo& platformInfo,
              const QString& appletPath);
    ~CPanelApp();
    CPanelApp(const CPanelApp&) = delete;
    CPanelApp& operator=(const CPanelApp&) = delete;

    modem::ModemLibrary& modem() { return modem_; }
    platform::SettingsStore& settings() { return settings_; }
    const platform::PlatformInfo& platformInfo() const { return platformInfo_; }

    // Taken by every page refresh and by the sheet's shutdown.
    std::mutex& appletLock() { return appletLock_; }
    // Set first at the sheet's shutdown; refreshes do nothing while it is set.
    bool isClosing() const { return closing_.load(); }
    void setClosing(bool closing) { closing_.store(closing); }
    // The flag itself, for a chain of library calls that stops between two.
    const std::atomic<bool>& closingFlag() const { return closing_; }

    // Where the pages call the modem library: the open sheet's caller thread
    // when calls run on a thread (the applet as the host loads it), else at
    // once on the user-interface thread (the default, for tests that drive
    // refreshes and read the controls right after).
    ModemCaller& modemCaller() { return modemCaller_; }
    // Only while no sheet is open.
    void setModemCallsOnThread(bool onThread) { modemCaller_.setThreaded(onThread); }

    // The sheet's caption, also the key for finding an open sheet.
    static QString appletTitle();

    // Opens the sheet unless one is open already, in which case that one is
    // brought forward. Returns when the sheet is closed: 0 when the single
    // instance lock cannot be created, non-zero otherwise.
    int OpenPanel(QWidget* parent);
    // Runs the sheet instead of its modal loop (tests).
    void setSheetRunner(std::function<void(CPropSheet&)> runner) {
        sheetRunner_ = std::move(runner);
    }

    void ReadSettings();
    // Writes TaskBarIcon and ontop.
    bool SaveSettings();
    std::int32_t ReadSettingInt(std::string_view subkey, std::string_view name,
                                std::int32_t defaultValue) const;
    bool WriteSettingInt(std::string_view subkey, std::string_view name, std::int32_t value);

    bool onTop() const { return onTop_; }
    void setOnTop(bool onTop) { onTop_ = onTop; }
    bool taskBarIcon() const { return taskBarIcon_; }
    void setTaskBarIcon(bool taskBarIcon) { taskBarIcon_ = taskBarIcon; }
    std::int32_t useIsdn() const { return useIsdn_; }

    // The show state the applet was started with; the placement rules may change it.
    std::int32_t startupShowCmd() const { return startupShowCmd_; }
    void setStartupShowCmd(std::int32_t showCmd) { startupShowCmd_ = showCmd; }

    bool HasAdminRights() const;
    // A message box with the applet title and one OK button, owned by the open
    // sheet (or by no window when none is open). Called from another thread it
    // is shown on the user-interface thread, and returns when it is dismissed.
    void ShowAppMessage(const QString& text) const;

    // The open sheet, or null.
    QWidget* mainWindow() const;

    // The companion resource library, or null when none was found.
    const CompanionResources* resourceLibrary() const;

    // Shows the panel's texts in the language of locale from now on (the
    // user's language is loaded when the applet object is made). False when
    // there is no translation for it; the texts are then English.
    bool loadTranslation(const QLocale& locale);

private:
    modem::ModemLibrary& modem_;
    platform::SettingsStore& settings_;
    platform::SingleInstance& instance_;
    const platform::PlatformInfo& platformInfo_;
    std::unique_ptr<CompanionResources> resources_;
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<QTranslator> qtTranslator_; // the standard buttons' texts

    std::mutex appletLock_;
    std::atomic<bool> closing_{false};
    ModemCaller modemCaller_;

    bool onTop_ = false;
    bool taskBarIcon_ = true;
    std::int32_t useIsdn_ = 0;
    std::int32_t startupShowCmd_ = showcmd::kNormal;

    QPointer<QWidget> mainWindow_;
    std::function<void(CPropSheet&)> sheetRunner_;
};

} // namespace linkpanel
