#pragma once

// Encodes what the simulated line shows into the library's records, byte for
// byte at the documented offsets. Writes never leave the record: every
// function is given the exact record span.

#include "LineIcon.h"
#include "LineModel.h"
#include "LineState.h"
#include "Scenario.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace riredur {

struct StateFields {
    std::int32_t modemState = 0;
    std::int32_t remoteReport = -1;
    std::int32_t failureCode = -1;
    std::int32_t failureKind = -1;
    std::uint64_t timeConnected = 0;
};

// The line as one data request sees it.
struct LineView {
    const LineProfile* line = nullptr;
    bool live = false;        // showtime: line data exists
    bool aboutToDrop = false; // the last seconds before the line is brought down
    BearerChannel channel = BearerChannel::Interleaved;
    double targetMarginDb = 6.0;
    std::uint32_t modulation = 2;
    std::array<std::uint64_t, kErrorCounterCount> errorCounts{};
};

void writeStateInfo(std::span<std::byte> record, const StateFields& fields);

// Fills the record of a data selector; false for a selector without a record.
bool writeLineRecord(std::int32_t selector, std::span<std::byte> record, const LineView& view);

void writeManufInfo(std::span<std::byte> record);
// The line-state icon in bytes 0..3, the time connected in bytes 32..39.
void writeIconInfo(std::span<std::byte> record, std::uint64_t timeConnected, LineIcon icon);
void writeOamCounters(std::span<std::byte> record, const OamCounters& counters);

} // namespace riredur
