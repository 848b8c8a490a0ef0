/*
 * Resolves a "LIBRARY,ENTRY" request into a loaded shared object and an entry address.
 * parseStartRequest splits the first argument, and libraryCandidates expands the library name into
 * paths across the folders. load tries the candidates that exist, in order, until one loads, then
 * looks up the entry. run casts that address to StartEntry and calls it with the joined arguments,
 * and does nothing unless load found an entry.
 */
#include "StartByName.h"

#include "StartEntry.h"
#include "platform/text/AsciiCase.h"

#include <unistd.h>

namespace hosts {

namespace {

bool endsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           platform::equalsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

bool exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

} // namespace

std::optional<StartRequest> parseStartRequest(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return std::nullopt;
    }
    const std::string& target = arguments.front();
    const auto comma = target.find(',');
    // The comma must split the text into two non-empty parts. Only the first comma splits, so any
    // later comma stays in the entry name.
    if (comma == std::string::npos || comma == 0 || comma + 1 == target.size()) {
        return std::nullopt;
    }
    StartRequest request{target.substr(0, comma), target.substr(comma + 1), {}};
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        // The arguments after the first are joined with single blanks, losing their own quoting;
        // with none, the command line stays empty.
        request.commandLine += (i > 1 ? " " : "") + arguments[i];
    }
    return request;
}

std::vector<std::string> libraryCandidates(std::string_view library,
                                           const std::vector<std::string>& folders) {
    // A '/' marks a path, which is returned alone without searching. Otherwise a trailing .dll is
    // dropped, so "rovazi32.dll" gives librovazi32.so and then rovazi32.so in each folder, folders
    // in the outer loop.
    if (library.find('/') != std::string_view::npos) {
        return {std::string(library)};
    }
    std::string base(library);
    if (endsWithNoCase(base, ".dll")) {
        base.resize(base.size() - 4);
    }
    std::vector<std::string> names;
    if (endsWithNoCase(base, ".so")) {
        names.push_back(base);
    } else {
        names.push_back("lib" + base + ".so");
        names.push_back(base + ".so");
    }
    std::vector<std::string> candidates;
    for (const std::string& folder : folders) {
        for (const std::string& name : names) {
            const std::string path = folder + "/" + name;
            bool known = false;
            // Skips a path already listed, as when two folders give the same text.
            for (const std::string& seen : candidates) {
                known = known || seen == path;
            }
            if (!known) {
                candidates.push_back(path);
            }
        }
    }
    return candidates;
}

bool StartByName::load(const StartRequest& request, const std::vector<std::string>& folders) {
    const std::vector<std::string> candidates = libraryCandidates(request.library, folders);
    std::string loaderErrors;
    for (const std::string& path : candidates) {
        // Missing files are skipped quietly. Only files that exist but fail to load add a loader
        // message, and that decides between the "cannot load" and "cannot find" errors below.
        if (!exists(path)) {
            continue;
        }
        library_ = platform::LoadedLibrary(path);
        if (library_) {
            break;
        }
        loaderErrors += "\n  " + library_.errorText();
    }
    if (!library_) {
        if (!loaderErrors.empty()) {
            error_ = "cannot load " + request.library + ":" + loaderErrors;
        } else {
            error_ = "cannot find " + request.library + "; looked for";
            for (const std::string& path : candidates) {
                error_ += "\n  " + path;
            }
        }
        return false;
    }
    entry_ = library_.symbol(request.entry.c_str());
    if (entry_ == nullptr) {
        error_ = request.library + " (" + library_.path() + ") has no entry point " + request.entry;
        return false;
    }
    commandLine_ = request.commandLine;
    return true;
}

void StartByName::run() const {
    if (entry_ != nullptr) {
        const auto entry = reinterpret_cast<StartEntry>(entry_);
        entry(nullptr, nullptr, commandLine_.c_str(), START_ENTRY_SHOW_NORMAL);
    }
}

} // namespace hosts
