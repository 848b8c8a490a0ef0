#pragma once

// A small, fully known line for the viewer's tests: the records as the modem
// library returns them and the snapshot they make.

#include "panel/modem/testing/ScriptedModemLibrary.h"
#include "viewer/model/LineSnapshot.h"

#include <cstddef>
#include <string>
#include <vector>

namespace viewer::testing {

struct SampleLine {
    modem::ManufInfo manufInfo;
    std::string firmware;
    modem::FarEndIdentity farEndIdentity;
    std::uint64_t timeConnected = 0;
    std::uint16_t nearFast = 0, farFast = 0, nearInterleaved = 0, farInterleaved = 0;
    modem::NearEndLineData nearEnd;
    modem::FarEndLineData farEnd;
    modem::ErrorCounters counters;
    modem::CarrierMeasurements measurements;
};

// hardware 2C957888, G.dmt, one hour one minute one second, see the .cpp.
SampleLine sampleLine();

// The 3488-byte snapshot of the line, valid.
LineSnapshot sampleSnapshot(const SampleLine& line = sampleLine());

// The same line written in the older 3480-byte layout (format version 256);
// its firmware text is cut to 20 bytes and it has no time connected.
std::vector<std::byte> oldLayoutFile(const SampleLine& line = sampleLine());

// A scripted modem in showtime that serves the line.
void scriptLine(modem::testing::ScriptedModemLibrary& modem, const SampleLine& line = sampleLine());

std::vector<std::byte> bytesOf(std::span<const std::byte> bytes);

} // namespace viewer::testing
