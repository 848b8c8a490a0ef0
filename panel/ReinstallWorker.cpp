#include "ReinstallWorker.h"

#include "CPanelApp.h"
#include "platform/ProcessStart.h"

#include <QCoreApplication>

namespace linkpanel {

namespace {

// The installer process of the reinstallation running now; one at a time.
platform::ProcessStart installerProcess;

} // namespace

InstallerCommand installerCommand(bool ntFamily) {
    if (ntFamily) {
        return {"rundll32", " rovazi32.dll,Reinstall"};
    }
    return {"rundll", " zorada16.dll,Reinstall"};
}

void RunReinstallWorker(CPanelApp& app) {
    const InstallerCommand command = installerCommand(app.platformInfo().isNtFamily());
    const std::string program = app.platformInfo().suiteProgramDirectory() + "/" + command.program;
    // The host gets the text after the blank as its one argument.
    const std::string argument = command.argument.substr(1);

    installerProcess = {};
    installerProcess = platform::startProcess(program, {argument});
    if (!installerProcess.started()) {
        app.ShowAppMessage(QCoreApplication::translate("linkpanel::CSetupPage", "cannot execute %1")
                               .arg(QString::fromStdString(command.argument)));
        return;
    }
    platform::waitForProcess(installerProcess.pid);
}

} // namespace linkpanel
