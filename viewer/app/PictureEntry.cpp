/*
 * Exported C entry point that parses the arguments after argv[0] and renders one picture of a
 * document. Commands other than a render, or a render to printed pages, end with kExitUsage.
 */
#include "RenderPicture.h"
#include "WindowsEntry.h"
#include "viewer/model/CommandLine.h"
#include "viewer/model/HeadlessCommand.h"

#include <string>
#include <vector>

extern "C" __attribute__((visibility("default"))) int linescope_render_picture(int argc,
                                                                               char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const viewer::CommandLine command = viewer::parseCommandLine(arguments);
    if (command.kind != viewer::CommandLine::Kind::Render ||
        viewer::renderOutputOf(command.output) == viewer::RenderOutput::Pages) {
        // The program hands this module pictures only.
        return viewer::kExitUsage;
    }
    // With a comparison, files[1] is passed as the compared snapshot; otherwise the pointer is
    // null.
    return viewer::renderPicture(command.output, command.file(),
                                 command.compare ? &command.files[1] : nullptr);
}
