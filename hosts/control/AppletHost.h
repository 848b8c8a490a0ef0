#pragma once

#include "panel/CplApplet.h"
#include "platform/LoadedLibrary.h"

#include <string>
#include <vector>

namespace hosts {

// Where an applet given on the command line is loaded from: a bare file name
// from the suite's library folder, a path as given.
std::string appletPath(const std::string& argument, const std::string& libraryDirectory);

// One control-panel applet module, loaded and driven through CPlApplet.
class AppletHost {
public:
    // Loads the module and looks up CPlApplet; see error() when it fails.
    bool load(const std::string& path);
    const std::string& error() const { return error_; }

    // CPL_INIT, CPL_GETCOUNT and CPL_NEWINQUIRE for each applet; false when the
    // module refuses CPL_INIT (it then gets no further message).
    bool start();
    const std::vector<cpl::CplDescription>& applets() const { return applets_; }

    // CPL_DBLCLK for the applet at index: returns when its window is closed.
    void open(std::size_t index);
    // CPL_STOP for each applet, then CPL_EXIT.
    void stop();

private:
    platform::LoadedLibrary library_;
    cpl::AppletEntry entry_ = nullptr;
    std::vector<cpl::CplDescription> applets_;
    bool started_ = false;
    std::string error_;
};

} // namespace hosts
