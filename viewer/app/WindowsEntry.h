#pragma once

// The entry of linescope's window module: everything that needs the window
// toolkit (the windows, printing, drawing into files, the history) lives in
// a library of its own, which the linescope program loads only for those
// commands, so its headless commands never load the toolkit's GUI libraries.

namespace viewer {

// The module's file name, beside the program in a build tree or in the
// suite's library folder once installed.
inline constexpr char kWindowsModuleName[] = "liblinescope-windows.so";
// The entry point: takes the program's arguments as main() got them and
// returns the exit status.
inline constexpr char kWindowsEntryName[] = "linescope_run_windows";
using WindowsEntry = int (*)(int argc, char** argv);

} // namespace viewer

extern "C" int linescope_run_windows(int argc, char** argv);
