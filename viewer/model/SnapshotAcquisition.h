#pragma once

// Taking a snapshot of the line from the modem library: one bracketed series
// of calls that either fills the whole block or leaves it empty.

#include "LineSnapshot.h"
#include "panel/modem/ModemLibrary.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace viewer {

// The entry points the viewer binds; a snapshot is taken only when all of
// them were found.
inline constexpr std::array<std::string_view, 6> kViewerEntryPoints = {
    "OpenAdsl", "CloseAdsl", "MswGetData", "MswGetState", "GetManufInfo", "MswGetIconInfo"};

// Hardware identifiers of the modem models whose line data the viewer takes.
inline constexpr std::array<std::uint32_t, 3> kAcceptedHardwareIds = {0x3B6E5104, 0x3B6E5105,
                                                                      0x2C957888};

bool isAcceptedHardwareId(std::uint32_t hardwareId);

struct AcquisitionResult {
    enum class Outcome {
        Acquired,
        EntryPointsMissing, // library not loaded, or one of the six names not found
        LineNotUp,          // MswGetState did not return 9; code holds the state
        ModelNotAccepted,   // code holds the hardware identifier
        CallFailed,         // failedCall names the call, code holds its result
    };

    Outcome outcome = Outcome::Acquired;
    std::string failedCall; // e.g. "GetManufInfo", "MswGetData 5"
    std::int64_t code = 0;

    explicit operator bool() const { return outcome == Outcome::Acquired; }
};

// Fills `snapshot` from the library. `library` is null when the viewer's six
// entry points are not all bound; nothing is called then. Every failure after
// OpenAdsl calls CloseAdsl once. On failure the snapshot is left all zero.
AcquisitionResult acquireSnapshot(modem::ModemLibrary* library, LineSnapshot& snapshot);

// One line telling a user why no snapshot was taken.
std::string describeAcquisitionFailure(const AcquisitionResult& result);

} // namespace viewer
