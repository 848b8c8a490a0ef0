#pragma once

// The entries of linescope's two modules. Everything that needs the window
// toolkit lives in a library of its own, which the linescope program loads
// only for those commands, so its headless commands never load the toolkit's
// GUI libraries:
// - the picture module draws the charts into a .png with the toolkit's
//   drawing alone (QtGui), none of its widgets, printing or the history;
// - the window module has everything else: the windows, printing, the
//   printed pages (.pdf) and the history.
// Both take the program's arguments as main() got them and return the exit
// status. They lie beside the program in a build tree, and in the suite's
// library folder once installed.

namespace viewer {

inline constexpr char kWindowsModuleName[] = "liblinescope-windows.so";
inline constexpr char kWindowsEntryName[] = "linescope_run_windows";
inline constexpr char kPictureModuleName[] = "liblinescope-picture.so";
inline constexpr char kPictureEntryName[] = "linescope_render_picture";
using ModuleEntry = int (*)(int argc, char** argv);

} // namespace viewer

extern "C" int linescope_run_windows(int argc, char** argv);
extern "C" int linescope_render_picture(int argc, char** argv);
