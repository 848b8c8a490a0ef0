/*
 * Runs the command-line commands that need no window, and tells the caller when the arguments
 * belong to the windowed editor instead. runHeadlessCommand returns std::nullopt when there are no
 * arguments, for options other than help, and for any word that is not show, upgrade or list;
 * otherwise it returns an exit code. show and upgrade both read an existing file through
 * readExisting, then either print the model as JSON or write it back as the editor saves it. list
 * prints the profiles that ScanProfiles finds in a directory. All file access goes through the
 * given platform::FileSystem, and errors go to err prefixed with "profilekit:".
 */
#include "HeadlessCommands.h"

#include "ProfileFile.h"
#include "ProfileJson.h"
#include "ProfileStore.h"

namespace profile {
namespace {

// Exit codes: 0 on success, 1 when a file cannot be read or saved or the directory is not one, and
// 2 when a command has the wrong number of arguments.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// Reads an existing profile. Unlike the editor, which starts a new profile
// from a name that has no file yet, the commands refuse a missing file: a
// typing error must not print defaults or create a file.
bool readExisting(ProfileModel& model, const std::string& path, std::ostream& err,
                  platform::FileSystem& files) {
    // Any status other than Ok, a missing file included, fails with the reader's own error text.
    // Once read, the text is parsed and loaded with no further check.
    const platform::FileSystem::ReadResult file = files.readFile(path);
    if (file.status != platform::FileSystem::ReadStatus::Ok) {
        err << "profilekit: " << file.error << "\n";
        return false;
    }
    ReadProfile(model, IniDocument::parse(file.contents));
    return true;
}

int show(const std::string& path, std::ostream& out, std::ostream& err,
         platform::FileSystem& files) {
    ProfileModel model;
    if (!readExisting(model, path, err, files)) {
        return kExitFailure;
    }
    out << ProfileToJson(model);
    return kExitOk;
}

int upgrade(const std::string& path, std::ostream& err, platform::FileSystem& files) {
    ProfileModel model;
    if (!readExisting(model, path, err, files)) {
        return kExitFailure;
    }
    // upgrade writes back to the same path it read from. A failed save returns 1 and leaves the
    // error on err, with the file as the writer left it.
    if (const platform::IoResult saved = WriteProfile(model, path, files); !saved) {
        err << "profilekit: " << saved.error << "\n";
        return kExitFailure;
    }
    return kExitOk;
}

int list(const std::string& directory, std::ostream& out, std::ostream& err,
         platform::FileSystem& files) {
    const auto info = files.status(directory);
    // A missing path and a path that is not a directory give the same message and the same exit
    // code, 1.
    if (!info || !info->isDirectory) {
        err << "profilekit: " << directory << " is not a directory\n";
        return kExitFailure;
    }
    for (const ProfileEntry& entry : ScanProfiles(directory, files)) {
        // One line per profile: the file name, a tab, then the description.
        out << entry.fileName << '\t' << entry.description << '\n';
    }
    return kExitOk;
}

} // namespace

void printHeadlessUsage(std::ostream& err) {
    err << "usage: profilekit [FILE.ins | show FILE | upgrade FILE | list DIR]\n"
           "       profilekit --screenshot DIR | --help | --version\n"
           "  FILE.ins          open the editor on that profile: selected when it is in\n"
           "                    the profile folder, else offered for import; a running\n"
           "                    editor takes it over\n"
           "  show FILE         print the profile read from FILE as JSON\n"
           "  upgrade FILE      read FILE and save it as the editor does\n"
           "  list DIR          print the listable profiles of DIR, one per line\n"
           "  --screenshot DIR  write the sheet, each page and the dialogs as PNG files\n"
           "                    into DIR, without a display\n"
           "  --help            print this help\n"
           "  --version         print the editor's version\n"
           "The window toolkit's own options (-style NAME, -platform NAME, ...) are taken.\n"
           "Without a command the profile editor opens.\n";
}

std::optional<int> runHeadlessCommand(const std::vector<std::string>& arguments, std::ostream& out,
                                      std::ostream& err, platform::FileSystem& files) {
    if (arguments.empty()) {
        return std::nullopt;
    }
    const std::string& command = arguments.front();
    // Help is checked before the dash test below, so -h and --help print to out and return 0.
    // Every other option, such as --version or --screenshot, is left to the editor.
    if (command == "--help" || command == "-h") {
        printHeadlessUsage(out);
        return kExitOk;
    }
    if (command.starts_with("-")) {
        return std::nullopt;
    }
    const bool known = command == "show" || command == "upgrade" || command == "list";
    // Any other word, such as a path like a.ins, goes to the editor. A profile file literally
    // named show, upgrade or list is taken as the command instead.
    if (!known) {
        return std::nullopt; // a profile file for the editor's windows
    }
    // Each command takes exactly one target. "show" alone or "show a b" prints the usage to err
    // and returns 2.
    if (arguments.size() != 2) {
        printHeadlessUsage(err);
        return kExitUsage;
    }
    const std::string& target = arguments[1];
    if (command == "show") {
        return show(target, out, err, files);
    }
    if (command == "upgrade") {
        return upgrade(target, err, files);
    }
    return list(target, out, err, files);
}

} // namespace profile
