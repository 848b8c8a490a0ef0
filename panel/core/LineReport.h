#pragma once

// One reading of everything the panel's pages show, and its texts, for the
// terminal: the Status page's fields, the line data, the error counters, the
// defects, the firmware version and the far-end identity. Line data is read
// only in SHOWTIME_L0, as the pages read it; the firmware version in any state.

#include "StatusFields.h"
#include "StatusTracker.h"
#include "panel/modem/Conversions.h"
#include "panel/modem/ModemLibrary.h"
#include "panel/modem/Records.h"

#include <array>
#include <cstdint>
#include <string>

namespace linkpanel {

struct LineReading {
    modem::MswStateInfo stateInfo; // as shown: the substitute record after a failure
    BitRates bitRates{};
    std::int32_t useIsdn = 0;
    modem::NearEndLineData nearEnd;
    modem::FarEndLineData farEnd;
    modem::ErrorCounters errors;
    modem::DefectFlags defects;
    modem::FarEndIdentity identity;
    // The modulation that selects the far-end identity layout: -1 when the
    // near-end record could not be read or the line is not in SHOWTIME_L0.
    std::uint32_t identityModulation = static_cast<std::uint32_t>(-1);
    std::string firmware; // empty when unknown
};

// Reads the line data for the state the tracker has just shown.
void readLineData(modem::ModemLibrary& modem, std::int32_t modemState, LineReading& reading);

// One poll of the Status page's tracker followed by the line data.
LineReading readLine(modem::ModemLibrary& modem, StatusTracker& tracker, StatusFields& fields,
                     std::int32_t useIsdn);

// The defect boxes of the Defects page, near end first, in the order they are shown.
inline constexpr std::size_t kDefectCount = 11;
// The counters of the Errors page: fast then interleaved; FEC, CRC, HEC; near then far.
inline constexpr std::size_t kCounterCount = 12;

struct LineTexts {
    std::string modemState;
    std::string remoteReport;
    std::string lastFailure;
    std::string timeConnected;
    std::array<std::string, 4> bitRates;
    std::string subscriberLine;
    std::string modulation;
    modem::LineDirectionTexts downstream;
    modem::LineDirectionTexts upstream;
    std::array<std::string, kCounterCount> counters;
    std::array<bool, kDefectCount> defects{};
    std::string firmware;
    modem::FarEndIdentityTexts farEnd;
};

LineTexts lineTexts(const LineReading& reading, const StatusFields& fields);

// The terminal's text and the JSON object of one reading.
std::string formatLineReport(const LineTexts& texts);
std::string formatLineJson(const LineReading& reading, const LineTexts& texts);

} // namespace linkpanel
