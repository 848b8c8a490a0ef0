// The applet module's two exported entries. The applet object is created on
// the first call and lives until the module is unloaded; the host creates the
// QApplication before it drives the applet.

#include "CPanelApp.h"
#include "CplApplet.h"
#include "CplDispatch.h"
#include "panel/modem/LinkedModemLibrary.h"
#include "platform/PlatformInfo.h"
#include "platform/SingleInstance.h"
#include "platform/settings/RegFileSettingsStore.h"

#include <dlfcn.h>
#include <memory>

#include <QString>
#include <QWidget>

#define LINKPANEL_EXPORT extern "C" __attribute__((visibility("default")))

LINKPANEL_EXPORT std::int32_t CPlApplet(void* window, std::uint32_t message, std::intptr_t param1,
                                        std::intptr_t param2);
LINKPANEL_EXPORT std::int32_t ControlPanel(void* window, void* instance, const char* commandLine,
                                           std::int32_t showCmd);

namespace {

// The module's own file, whose name gives the companion resource library's.
QString appletPath() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&CPlApplet), &info) != 0 && info.dli_fname != nullptr) {
        return QString::fromLocal8Bit(info.dli_fname);
    }
    return {};
}

struct Applet {
    modem::LinkedModemLibrary modem;
    std::unique_ptr<platform::SettingsStore> settings = platform::openSystemSettings();
    platform::LockFileSingleInstance instance;
    platform::SystemPlatformInfo platformInfo;
    linkpanel::CPanelApp app{modem, *settings, instance, platformInfo, appletPath()};

    Applet() {
        // The pages call the modem library on the sheet's caller thread, so a
        // driver that answers late never holds up the window.
        app.setModemCallsOnThread(true);
    }
};

linkpanel::CPanelApp& applet() {
    static Applet theApplet;
    return theApplet.app;
}

} // namespace

std::int32_t CPlApplet(void* window, std::uint32_t message, std::intptr_t param1,
                       std::intptr_t param2) {
    return linkpanel::dispatchCplMessage(applet(), window, message, param1, param2);
}

std::int32_t ControlPanel(void* window, void* /*instance*/, const char* /*commandLine*/,
                          std::int32_t /*showCmd*/) {
    return applet().OpenPanel(static_cast<QWidget*>(window));
}
