#pragma once

#include <string>

namespace linkpanel {

class CPanelApp;

// The installer run of a reinstallation: the start-by-name host and the text
// it is given, by platform family.
struct InstallerCommand {
    std::string program;  // the host's name, found in the suite's program folder
    std::string argument; // begins with a blank, as a command line's tail does
};
InstallerCommand installerCommand(bool ntFamily);

// Runs the installer through the host and waits, with no time limit, until it
// has ended. When the host cannot be started, says "cannot execute" with the
// argument text through ShowAppMessage and returns. Runs on the wait dialog's
// worker thread.
void RunReinstallWorker(CPanelApp& app);

} // namespace linkpanel
