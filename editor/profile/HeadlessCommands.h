#pragma once

// The editor's commands that need no window:
//   show FILE     the profile read from FILE, as JSON
//   upgrade FILE  reads FILE and saves it as the editor does
//   list DIR      "file name<TAB>description" of each listable profile, in list order
// Exit status 0 on success, 1 when a file cannot be read or written, 2 on bad usage.

#include "platform/files/FileSystem.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace profile {

// Runs the command named by the first argument (the program name left out).
// nullopt when the arguments are not a headless command, so the caller opens
// the editor's windows instead: no arguments, a first argument that is an
// option ("-..."), which belongs to the window toolkit, or a profile file.
std::optional<int> runHeadlessCommand(const std::vector<std::string>& arguments, std::ostream& out,
                                      std::ostream& err,
                                      platform::FileSystem& files = platform::FileSystem::standard());

void printHeadlessUsage(std::ostream& err);

} // namespace profile
