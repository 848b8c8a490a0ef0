// control: the control-panel host.
//
//   control APPLET.cpl           loads the applet and opens it
//   control --list [APPLET.cpl]  prints each applet's name and information
//   control --run-once           runs and removes the user's RunOnce commands

#include "AppletHost.h"
#include "RunOnce.h"
#include "platform/PlatformInfo.h"
#include "platform/settings/RegFileSettingsStore.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Exit status for a wrong command line, as the usage text states; 1 is kept for an applet that
// cannot be loaded.
constexpr int kBadUsage = 2;

void printUsage(std::FILE* out) {
    std::fputs("usage: control APPLET.cpl\n"
               "       control --list [APPLET.cpl ...]\n"
               "       control --run-once\n"
               "       control --help | --version\n"
               "The control-panel host: opens a control-panel applet of the suite, such as\n"
               "linkpanel.cpl (the ADSL modem panel), from the suite's library folder.\n"
               "\n"
               "  APPLET.cpl             load the applet and open it (a name or a path)\n"
               "  --list [APPLET.cpl]    print each applet's name and information, for the\n"
               "                         applets named or every applet in the library folder\n"
               "  --run-once             run and remove the user's RunOnce commands (at log-on)\n"
               "  --help                 this text\n"
               "  --version              the version of the suite\n"
               "\n"
               "Exit status: 0 on success, 1 when an applet cannot be loaded, 2 on bad usage.\n",
               out);
}

// Asks the platform on each call for the suite's library folder, where appletPath looks up bare
// applet names.
std::string libraryDirectory() {
    return platform::SystemPlatformInfo().suiteLibraryDirectory();
}

// Loads, starts and opens only the first applet the module reports, then stops the module. A
// module with no applets is started and stopped without opening anything. A load failure and a
// start refusal both print the host's error() and give status 1.
int openApplet(const std::string& argument) {
    hosts::AppletHost host;
    if (!host.load(hosts::appletPath(argument, libraryDirectory())) || !host.start()) {
        std::fprintf(stderr, "control: %s\n", host.error().c_str());
        return 1;
    }
    if (!host.applets().empty()) {
        host.open(0);
    }
    host.stop();
    return 0;
}

// Returns the names, not the paths, of the .cpl files in the library folder, sorted by name.
// listApplets passes each one through appletPath, so each is loaded from that same folder.
std::vector<std::string> appletsInLibraryFolder() {
    std::vector<std::string> names;
    const QDir folder(QString::fromStdString(libraryDirectory()));
    for (const QString& name :
         folder.entryList({QStringLiteral("*.cpl")}, QDir::Files, QDir::Name)) {
        names.push_back(name.toStdString());
    }
    return names;
}

// Each argument gets its own host. A module that fails to load or start is reported and sets
// status 1, and the remaining arguments are still listed. Output is tab-separated: the argument as
// given, the applet's name, then its information.
int listApplets(std::vector<std::string> arguments) {
    if (arguments.empty()) {
        arguments = appletsInLibraryFolder();
    }
    int status = 0;
    for (const std::string& argument : arguments) {
        hosts::AppletHost host;
        if (!host.load(hosts::appletPath(argument, libraryDirectory())) || !host.start()) {
            std::fprintf(stderr, "control: %s\n", host.error().c_str());
            status = 1;
            continue;
        }
        for (const cpl::CplDescription& applet : host.applets()) {
            std::printf("%s\t%s\t%s\n", argument.c_str(), applet.name, applet.info);
        }
        host.stop();
    }
    return status;
}

// Starts a command line detached; a bare program name is looked for beside
// this program first, so a build tree runs its own programs.
bool startDetached(const std::string& commandLine) {
    // The command is split with quote-aware splitting, so an empty or blank command yields no
    // words and starts nothing.
    QStringList words = QProcess::splitCommand(QString::fromStdString(commandLine));
    if (words.isEmpty()) {
        return false;
    }
    QString program = words.takeFirst();
    // Only a program name without '/' is searched for: first beside this executable, then on PATH.
    // For example "control linkpanel.cpl" starts the control found next to this program when it is
    // executable there. A name containing '/' is started as given.
    if (!program.contains(QLatin1Char('/'))) {
        const QString beside =
            QString::fromStdString(platform::programDirectory()) + QLatin1Char('/') + program;
        if (QFileInfo(beside).isExecutable()) {
            program = beside;
        } else {
            program = QStandardPaths::findExecutable(program);
        }
    }
    // findExecutable returns an empty string when nothing on PATH matches, so this catches a name
    // found in neither place.
    if (program.isEmpty()) {
        std::fprintf(stderr, "control: cannot find the program of \"%s\"\n", commandLine.c_str());
        return false;
    }
    return QProcess::startDetached(program, words);
}

// Prints each command that started, one per line. The result is 0 even when some command could not
// be started.
int runOnceCommands() {
    auto store = platform::openSystemSettings();
    for (const std::string& command : hosts::runOnce(*store, startDetached)) {
        std::printf("%s\n", command.c_str());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Only the first argument selects the mode, tested in this order: help, version, list,
    // run-once, and finally a single applet name.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) {
        printUsage(stderr);
        return kBadUsage;
    }
    const std::string& first = arguments.front();
    if (first == "--help" || first == "-h") {
        printUsage(stdout);
        return 0;
    }
    if (first == "--version") {
        std::printf("control %s\n", CONTROL_VERSION);
        return 0;
    }
    if (first == "--list") {
        // Listing and running commands need only a core application for QDir and QProcess, not a
        // GUI one.
        QCoreApplication app(argc, argv);
        return listApplets({arguments.begin() + 1, arguments.end()});
    }
    if (first == "--run-once") {
        if (arguments.size() != 1) {
            printUsage(stderr);
            return kBadUsage;
        }
        QCoreApplication app(argc, argv);
        return runOnceCommands();
    }
    // Any other option, or an applet name followed by more words, is bad usage; rfind("-", 0) == 0
    // tests for a leading dash.
    if (first.rfind("-", 0) == 0 || arguments.size() != 1) {
        printUsage(stderr);
        return kBadUsage;
    }
    // Opening an applet shows its window, so only this path builds a QApplication.
    QApplication app(argc, argv);
    return openApplet(first);
}
