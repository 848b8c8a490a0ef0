#pragma once

// The modem's status icon is a program of its own, riredur-tray, so that the
// library stays free of any toolkit. The tray program keeps at most one icon
// on the desktop whoever asks for it.

#include <optional>
#include <string>

namespace riredur {

// Starts the tray program with --background and waits until it has either
// taken the single-instance lock and left its icon running, or found an icon
// already shown. Nothing happens when the program is not found.
void startStatusIcon();

// Runs the tray program with --quit, which ends a running icon and waits for it.
void endStatusIcon();

// Where the tray program is: beside the code that calls this (the library or
// the program it is built into), else in the suite's program folder when the
// library is installed in the suite's library folder; nullopt when neither
// holds an executable riredur-tray.
std::optional<std::string> statusIconProgram();

// The program folder of an installed library folder: <prefix>/<libdir>
// replaced by <prefix>/<bindir>; nullopt when the folder is no installed one.
std::optional<std::string> installedProgramFolder(const std::string& libraryFolder,
                                                  const std::string& installLibDir,
                                                  const std::string& installBinDir);

} // namespace riredur
