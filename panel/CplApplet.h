#pragma once

// The control-panel applet protocol between a host (`control`) and an applet
// module such as linkpanel.cpl: the two exported entries, the message numbers
// and the description record the applet fills on CPL_NEWINQUIRE.

#include <cstddef>
#include <cstdint>

namespace cpl {

inline constexpr std::uint32_t kInit = 1;
inline constexpr std::uint32_t kGetCount = 2;
inline constexpr std::uint32_t kInquire = 3;
inline constexpr std::uint32_t kSelect = 4;
inline constexpr std::uint32_t kDblClk = 5;
inline constexpr std::uint32_t kStop = 6;
inline constexpr std::uint32_t kExit = 7;
inline constexpr std::uint32_t kNewInquire = 8;

// The description of one applet, a fixed layout of 244 bytes. The icon is
// given by its resource number in the applet's resources.
struct CplDescription {
    std::uint32_t size = 0;
    std::uint32_t flags = 0;
    std::uint32_t helpContext = 0;
    std::int32_t appletData = 0;
    std::int32_t iconId = 0;
    char name[32] = {};      // NUL-terminated, at most 31 characters
    char info[64] = {};      // NUL-terminated, at most 63 characters
    char helpFile[128] = {}; // NUL-terminated
};
static_assert(sizeof(CplDescription) == 244, "the description record has a fixed size");
static_assert(offsetof(CplDescription, name) == 20 && offsetof(CplDescription, info) == 52 &&
                  offsetof(CplDescription, helpFile) == 116,
              "the description record has a fixed layout");

// Signatures of the two entries, looked up by these names.
inline constexpr char kAppletEntryName[] = "CPlApplet";
inline constexpr char kDirectEntryName[] = "ControlPanel";

// window: the host's window (a QWidget*, or null); message: one of the numbers
// above; for CPL_NEWINQUIRE, param1 is the applet index and param2 points to a
// CplDescription.
using AppletEntry = std::int32_t (*)(void* window, std::uint32_t message, std::intptr_t param1,
                                     std::intptr_t param2);
// window, instance handle, command line and show state; opens the panel.
using DirectEntry = std::int32_t (*)(void* window, void* instance, const char* commandLine,
                                     std::int32_t showCmd);

} // namespace cpl
