/*
 * Computes where and how the property sheet window opens. restorePlacement takes the stored
 * position and show state where they are positive and the current window's where they are not. It
 * pulls the position back from the right and bottom edges, keeps the current size, and lets
 * chooseShowState settle the show state against the one the program was started with.
 */
#include "Placement.h"

namespace linkpanel {

namespace {

struct ShowChoice {
    std::int32_t showCmd;
    std::int32_t startupShowCmd;
};

// The chosen show command and the startup command to report are picked from the startup command,
// with the saved one deciding only in the normal/show case and the default case.
ShowChoice chooseShowState(std::int32_t savedShowCmd, std::int32_t startupShowCmd) {
    switch (startupShowCmd) {
    case showcmd::kHide:
        return {showcmd::kHide, startupShowCmd};
    case showcmd::kNormal:
    case showcmd::kShow:
        // Started normal or show with a saved normal state, both become normal; otherwise the
        // startup command stands.
        if (savedShowCmd == showcmd::kNormal) {
            return {showcmd::kNormal, showcmd::kNormal};
        }
        return {startupShowCmd, startupShowCmd};
    case showcmd::kMaximized:
        // A maximized start becomes restore.
        return {showcmd::kRestore, showcmd::kRestore};
    default:
        // For any other startup command, a saved maximized state becomes restore.
        if (savedShowCmd == showcmd::kMaximized) {
            return {showcmd::kRestore, showcmd::kRestore};
        }
        return {startupShowCmd, startupShowCmd};
    }
}

} // namespace

RestoredPlacement restorePlacement(const WindowPlacement& current, const SavedPlacement& saved,
                                   const ScreenMetrics& screen, std::int32_t startupShowCmd) {
    const int width = current.normal.width();
    const int height = current.normal.height();

    // Only positive saved values count, so 0 and -1 (never written) fall back to the current
    // window.
    std::int32_t showCmd = saved.showCmd > 0 ? saved.showCmd : current.showCmd;
    int top = saved.top > 0 ? saved.top : current.normal.top;
    int left = saved.left > 0 ? saved.left : current.normal.left;

    // The limits keep four icon sizes of room. For example, screen width 1024 and icon width 32
    // give maxLeft 896, so a saved left of 950 becomes 896. There is no lower bound.
    const int maxLeft = screen.width - 4 * screen.iconWidth;
    const int maxTop = screen.height - 4 * screen.iconHeight;
    if (left >= maxLeft) {
        left = maxLeft;
    }
    if (top >= maxTop) {
        top = maxTop;
    }

    const ShowChoice choice = chooseShowState(showCmd, startupShowCmd);
    RestoredPlacement result;
    result.placement.showCmd = choice.showCmd;
    // The normal rectangle keeps the current width and height at the new position.
    result.placement.normal = {left, top, left + width, top + height};
    result.startupShowCmd = choice.startupShowCmd;
    return result;
}

} // namespace linkpanel
