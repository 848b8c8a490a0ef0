/*
 * Hosts a control-panel applet module through its single entry function, which takes a message
 * code and two integer arguments. load opens the library and finds that function, so it must
 * succeed before start, open or stop is called. start sends the init message and then records one
 * description per applet the module reports. open forwards a double-click for one recorded applet,
 * and stop sends a stop message for each recorded applet followed by exit.
 */
#include "AppletHost.h"

#include <algorithm>

namespace hosts {

// A bare name is joined to libraryDirectory, so "net.so" with "/usr/lib/x" gives
// "/usr/lib/x/net.so". A name containing '/' is used as given, and so is any name when no
// directory is set.
std::string appletPath(const std::string& argument, const std::string& libraryDirectory) {
    if (argument.find('/') != std::string::npos || libraryDirectory.empty()) {
        return argument;
    }
    return libraryDirectory + "/" + argument;
}

bool AppletHost::load(const std::string& path) {
    library_ = platform::LoadedLibrary(path);
    if (!library_) {
        error_ = "cannot load " + path + ": " + library_.errorText();
        return false;
    }
    entry_ = library_.function<cpl::AppletEntry>(cpl::kAppletEntryName);
    if (entry_ == nullptr) {
        error_ = path + " is not a control-panel applet (no " + cpl::kAppletEntryName + ")";
        return false;
    }
    return true;
}

bool AppletHost::start() {
    // A zero reply to init means refusal. started_ is set only after a successful init, so stop
    // sends nothing for a module that never started.
    if (entry_(nullptr, cpl::kInit, 0, 0) == 0) {
        error_ = "the applet refused to start";
        return false;
    }
    started_ = true;
    // A module answering with nonsense gets no more than a sane number of inquiries.
    constexpr std::int32_t kMostApplets = 64;
    // A negative count runs no inquiries, and a huge one is cut to 64.
    const std::int32_t count = std::min(entry_(nullptr, cpl::kGetCount, 0, 0), kMostApplets);
    applets_.clear();
    for (std::int32_t i = 0; i < count; ++i) {
        cpl::CplDescription description;
        entry_(nullptr, cpl::kNewInquire, i, reinterpret_cast<std::intptr_t>(&description));
        // Names are bounded by the record whatever the applet wrote.
        description.name[sizeof description.name - 1] = '\0';
        description.info[sizeof description.info - 1] = '\0';
        description.helpFile[sizeof description.helpFile - 1] = '\0';
        applets_.push_back(description);
    }
    return true;
}

void AppletHost::open(std::size_t index) {
    if (index < applets_.size()) {
        // Each applet is addressed by its index together with the appletData its inquiry reply
        // stored.
        entry_(nullptr, cpl::kDblClk, static_cast<std::intptr_t>(index),
               applets_[index].appletData);
    }
}

void AppletHost::stop() {
    if (!started_) {
        return;
    }
    for (std::size_t i = 0; i < applets_.size(); ++i) {
        entry_(nullptr, cpl::kStop, static_cast<std::intptr_t>(i), applets_[i].appletData);
    }
    // Exit is sent once, after every applet has had its stop message.
    entry_(nullptr, cpl::kExit, 0, 0);
    started_ = false;
}

} // namespace hosts
