#pragma once

// Entry points of the LINESCOPE program for its main().

#include "viewer/model/CommandLine.h"

#include <string>

namespace viewer {

// The windowed program: binds the modem library, keeps one copy running,
// opens the main window with the command's files and runs until it closes.
// The print commands print their file without a dialog and end, with a
// message and exit code 1 when there is no printer. "--screenshot DIR
// [FILE]" opens FILE (or takes a new snapshot) in a 1600 x 1000 main window
// and writes the main window and each document window as PNG files into DIR
// (main.png, window1.png ...). Both run offscreen when there is no display.
int runLineScopeWindows(int argc, char** argv, const CommandLine& command);

// Writes the document of `chtFile` without any display: a .pdf gets the
// printed pages (report, then both charts); a .png gets the carrier load and
// power charts as the screen draws them, each 1024 x 600, one above the
// other. Returns 0, 1 when the file cannot be read or written, 2 for an
// output name that is neither .pdf nor .png.
int renderDocument(const std::string& out, const std::string& chtFile);

} // namespace viewer
