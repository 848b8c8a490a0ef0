#pragma once

// The editor program: its options, one running copy per desktop, the texts of
// the user's language, and the sheet shown modally until it closes.

#include "CProfileSheet.h"

#include <string>
#include <vector>

#include <QLocale>

namespace platform {
class SingleInstance;
}

namespace profilekit {

// The name of the program's lock.
inline constexpr char kSingleInstanceName[] = "PROFILEKITAPPMUTEX";

struct EditorOptions {
    enum class Kind { Run, Version, Screenshot, BadUsage };
    Kind kind = Kind::Run;
    std::string screenshotDirectory; // for Screenshot
    std::string error;               // for BadUsage
    std::string file;                // for Run: a profile file to open, or empty
};

// The options after the program name: none, the window toolkit's own
// (-platform NAME, -style NAME, -reverse, ...), "--version", "--screenshot
// DIR", and at most one profile file to open. Anything else is bad usage.
EditorOptions parseEditorOptions(const std::vector<std::string>& arguments);

// Installs the editor's texts of the locale's language and Qt's own texts for
// it; English needs none. False when the program has no texts for it.
bool installTranslations(const QLocale& locale);

enum class Start { Run, AlreadyRunning, Failed };
// Takes the program's lock; a running copy's sheet is brought forward instead.
Start claimSingleInstance(platform::SingleInstance& instance);

// Writes the sheet with each of its pages, and the dialogs of the Profile
// page, as PNG files into the directory; false when one could not be written.
bool writeScreenshots(CProfileSheet& sheet, const QString& directory);

// Runs the editor's windows; the options have been checked. A profile file of
// the options is opened in the sheet, or handed to the running editor.
int runEditorWindows(int argc, char** argv, const EditorOptions& options,
                     EditingPageFactory factory);

} // namespace profilekit
