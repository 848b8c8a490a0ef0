#pragma once

// Where the sheet reappears: the saved position applied over the window's
// current one, pulled back onto the screen, and the show state chosen against
// the one the applet was started with.

#include "PanelSettings.h"

#include <cstdint>

namespace linkpanel {

// Show states of a window, as stored in showCmd.
namespace showcmd {
inline constexpr std::int32_t kHide = 0;
inline constexpr std::int32_t kNormal = 1;
inline constexpr std::int32_t kMinimized = 2;
inline constexpr std::int32_t kMaximized = 3;
inline constexpr std::int32_t kShow = 5;
inline constexpr std::int32_t kMinimize = 6;
inline constexpr std::int32_t kShowMinNoActive = 7;
inline constexpr std::int32_t kRestore = 9;
inline constexpr std::int32_t kForceMinimize = 11;
} // namespace showcmd

struct PlacementRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const PlacementRect&) const = default;
};

struct WindowPlacement {
    std::int32_t showCmd = showcmd::kNormal;
    PlacementRect normal;
    bool operator==(const WindowPlacement&) const = default;
};

struct ScreenMetrics {
    int width = 0;
    int height = 0;
    int iconWidth = 32;
    int iconHeight = 32;
};

struct RestoredPlacement {
    WindowPlacement placement;
    std::int32_t startupShowCmd = showcmd::kNormal; // possibly changed for later windows
    bool operator==(const RestoredPlacement&) const = default;
};

// Each saved value above 0 replaces the current one; the left and top edges
// are kept at least four icons away from the screen's right and bottom edges;
// the size stays the current one.
RestoredPlacement restorePlacement(const WindowPlacement& current, const SavedPlacement& saved,
                                   const ScreenMetrics& screen, std::int32_t startupShowCmd);

} // namespace linkpanel
