#pragma once

// rundll32: "LIBRARY,ENTRY [ARGUMENTS]" loads a library of the suite and
// calls one of its entry points. A Windows-style name ("rovazi32.dll")
// stands for the suite's shared object of that name: librovazi32.so or
// rovazi32.so, looked for in the suite's library folder, then beside the
// programs. A name holding '/' is loaded as the path it is.

#include "platform/LoadedLibrary.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hosts {

struct StartRequest {
    std::string library;
    std::string entry;
    std::string commandLine; // the arguments after LIBRARY,ENTRY joined by blanks
};

// nullopt unless the first argument is LIBRARY,ENTRY with both parts non-empty.
std::optional<StartRequest> parseStartRequest(const std::vector<std::string>& arguments);

// The files a library name stands for, in the order they are tried.
std::vector<std::string> libraryCandidates(std::string_view library,
                                           const std::vector<std::string>& folders);

class StartByName {
public:
    // Loads the library and looks up the entry; see error() when it fails.
    bool load(const StartRequest& request, const std::vector<std::string>& folders);
    // Calls the entry; it returns when the entry does.
    void run() const;

    const std::string& error() const { return error_; }
    const std::string& libraryPath() const { return library_.path(); }

private:
    platform::LoadedLibrary library_;
    void* entry_ = nullptr;
    std::string commandLine_;
    std::string error_;
};

} // namespace hosts
