#pragma once

// The LINESCOPE application: the modem library bound at start and released
// at the end, one running copy per desktop, the main window, the command
// line and the shutdown broadcast.

#include "panel/modem/DynamicModemLibrary.h"

#include <memory>
#include <ostream>

#include <QLocale>
#include <QStringList>

class QPrinter;

namespace platform {
class SettingsStore;
class SingleInstance;
class ShutdownBroadcastListener;
} // namespace platform

namespace viewer {

class CMainFrame;

class CChartApp {
public:
    CChartApp();
    ~CChartApp();

    // Installs the window texts of the locale's language and Qt's own texts
    // for it; English needs none. False when the program has no texts for it.
    static bool installTranslations(const QLocale& locale);

    // Loads the modem library from the candidates and keeps it when it
    // exports all six of the viewer's operations.
    void bindLibrary(const std::vector<std::string>& candidates);
    // Null when the library or one of the six operations is missing.
    modem::ModemLibrary* library();

    enum class Start { Run, AlreadyRunning, Failed };
    // Takes the program's lock; a running copy is brought forward instead.
    Start claimSingleInstance(platform::SingleInstance& instance);

    // Creates the main frame and listens for the shutdown broadcast.
    CMainFrame& createMainFrame(platform::SettingsStore* settings);
    CMainFrame* mainFrame() { return frame_.get(); }
    // Closes and destroys the main frame and its windows.
    void closeWindows();
    platform::ShutdownBroadcastListener* broadcastListener() { return listener_.get(); }

    // The files of the command line: none makes a new document, each file
    // opens. False when files were named and none of them opened: the
    // program ends then.
    bool openCommandLineFiles(const QStringList& files);

    // Prints the document of `file` on `printer` without a dialog and returns
    // the program's exit code; what went wrong goes to `err`.
    int printFile(const QString& file, QPrinter& printer, std::ostream& err);

    // Sets `printer` up for the printer named `name`, or for the default
    // printer when `name` is empty. False, with `error` set, when there is no
    // such printer or no printer at all.
    static bool choosePrinter(QPrinter& printer, const QString& name, QString& error);

private:
    modem::DynamicModemLibrary library_;
    bool allBound_ = false;
    std::unique_ptr<CMainFrame> frame_;
    std::unique_ptr<platform::ShutdownBroadcastListener> listener_;
};

// The name of the program's lock.
inline constexpr char kSingleInstanceName[] = "LINESCOPEMUTEX";

} // namespace viewer
