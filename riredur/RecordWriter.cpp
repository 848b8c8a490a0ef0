/*
 * Turns a LineView and a few fixed identity values into the library's binary records, using
 * ByteWriter puts at the offsets named in RecordLayout. writeLineRecord dispatches data selectors:
 * it zeroes the record, decides whether line data may be shown, and hands off to one helper per
 * selector. The state, manufacturer, icon and OAM writers each fill their own fixed-size record.
 * Levels in dB are stored in half-dB steps and error counters in 16 bits, and sections of a line
 * that is not up are left as zeros.
 */
#include "RecordWriter.h"

#include "ByteWriter.h"
#include "RecordLayout.h"

#include <algorithm>
#include <cmath>

namespace riredur {

namespace {

constexpr char kSerialNumber[] = "ZX3B6E5104-000731";
constexpr char kManufacturer[] = "Zephrix simulated ADSL modem";
constexpr char kFirmwareVersion[] = "3.7.12 simulated";
constexpr std::uint32_t kHardwareId = 0x3B6E5104;

// The remote modem: a handshake vendor code of four letters and an ANSI
// vendor number.
constexpr std::uint8_t kGhsCountryCode = 0xB5;
constexpr std::uint32_t kGhsVendorCode = 0x534D4C54; // "SMLT"
constexpr std::uint16_t kGhsVendorSpecific = 0x0102;
constexpr std::uint8_t kGhsRevision = 1;
constexpr std::uint16_t kAnsiVendorCode = 57;
constexpr std::uint8_t kAnsiVendorRevision = 3;
constexpr std::uint8_t kAnsiRevision = 2;

// Stores a level in half-dB steps, rounded and clamped to the int8 range: 6.3 dB gives
// lround(12.6) = 13, which reads back as 6.5 dB, and -70 dB gives -140, which is clamped to -128.
std::int8_t halfDbSigned(double db) {
    return static_cast<std::int8_t>(std::clamp(std::lround(db * 2.0), -128L, 127L));
}

std::uint8_t halfDbUnsigned(double db) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(db * 2.0), 0L, 255L));
}

// Counters 0 to 5 go to the near-end block and the rest to the far-end block, two bytes each, so
// counter 7 lands at kFarBlock + 2; a count of 70000 is written as 4464.
void errorCounters(ByteWriter& out, const LineView& view) {
    for (std::size_t i = 0; i < view.errorCounts.size(); ++i) {
        const std::size_t offset =
            i < 6 ? layout::errors::kNearBlock + 2 * i : layout::errors::kFarBlock + 2 * (i - 6);
        // The record's counters are 16 bits wide and wrap.
        out.putU16(offset, static_cast<std::uint16_t>(view.errorCounts[i] & 0xFFFFu));
    }
}

// With the line down, the near end reports loss of signal and frame and the far end reports
// nothing; the margin and drop checks run only on a live line.
void defectFlags(ByteWriter& out, const LineView& view) {
    namespace d = layout::defects;
    std::uint32_t nearDefects = 0;
    std::uint32_t farDefects = 0;
    if (!view.live) {
        nearDefects = d::kLossOfSignal | d::kLossOfFrame;
    } else {
        // At a 6 dB target the threshold is 4 dB, so a downstream margin of 3.5 dB sets loss of
        // margin; the downstream margin feeds the near flags and the upstream margin the far
        // flags.
        const double lowMargin = view.targetMarginDb - 2.0;
        if (view.line->downstream.marginDb < lowMargin) {
            nearDefects |= d::kLossOfMargin;
        }
        if (view.line->upstream.marginDb < lowMargin) {
            farDefects |= d::kLossOfMargin;
        }
        // Before a drop, the near end loses signal and frame while the far end loses cell
        // delineation on the channel that carries the data.
        if (view.aboutToDrop) {
            nearDefects |= d::kLossOfSignal | d::kLossOfFrame;
            farDefects |= view.channel == BearerChannel::Fast
                              ? d::kLossOfCellDelineationFast
                              : d::kLossOfCellDelineationInterleaved;
        }
    }
    out.putU32(d::kNear, nearDefects);
    out.putU32(d::kFar, farDefects);
}

// Writes the fixed identity of the simulated remote modem; it is only called while the line is
// live, otherwise the section stays zero.
void farEndIdentity(ByteWriter& out) {
    namespace f = layout::farendidentity;
    out.putU8(f::kGhsCountryCode, kGhsCountryCode);
    out.putU32(f::kGhsVendorCode, kGhsVendorCode);
    out.putU16(f::kGhsVendorSpecific, kGhsVendorSpecific);
    out.putU8(f::kGhsRevision, kGhsRevision);
    out.putU16(f::kAnsiVendorCode, kAnsiVendorCode);
    out.putU8(f::kAnsiVendorRevision, kAnsiVendorRevision);
    out.putU8(f::kAnsiRevision, kAnsiRevision);
}

// The head shared by both line data records: capacity, margin, the power of
// the transmitter feeding the other direction, attenuation.
void lineParameters(ByteWriter& out, const DirectionData& direction, double outputPowerDbm) {
    namespace f = layout::lineparams;
    out.putU16(f::kCapacityOccupation, static_cast<std::uint16_t>(direction.capacityPercent));
    out.putI8(f::kNoiseMargin, halfDbSigned(direction.marginDb));
    out.putI8(f::kOutputPower, halfDbSigned(outputPowerDbm));
    out.putU8(f::kAttenuation, halfDbUnsigned(direction.attenuationDb));
}

// The modulation is written even when the line is down, so it survives the zeroing; the line
// parameters read view.line, which writeLineRecord only leaves live when that pointer is non-null.
void nearEndLineData(ByteWriter& out, const LineView& view) {
    out.putU32(layout::lineparams::kModulation, view.modulation);
    if (view.live) {
        lineParameters(out, view.line->downstream, view.line->upstream.outputPowerDbm);
    }
}

void farEndLineData(ByteWriter& out, const LineView& view) {
    namespace f = layout::lineparams;
    // Mirrors the near-end record with the directions swapped, then packs the bit counts of two
    // carriers into each byte.
    lineParameters(out, view.line->upstream, view.line->downstream.outputPowerDbm);
    const auto& bits = view.line->bits;
    // With bits[0] = 3 and bits[1] = 10 the first packed byte is 0x3A.
    for (std::size_t i = 0; i < f::kBitAllocationSize; ++i) {
        // Carrier 2i in the high nibble, carrier 2i+1 in the low one.
        const auto packed =
            static_cast<std::uint8_t>((bits[2 * i] << 4) | (bits[2 * i + 1] & 0x0F));
        out.putU8(f::kBitAllocation + i, packed);
    }
}

// Near selectors report downstream and far selectors upstream. The rate appears only under the
// selector whose channel matches view.channel: on an interleaved line kBitRateNearFast writes 0
// and kBitRateNearInterleaved writes the downstream rate, as a 16-bit value at offset 0.
void bitRate(ByteWriter& out, std::int32_t selector, const LineView& view) {
    const bool fastSelector =
        selector == layout::kBitRateNearFast || selector == layout::kBitRateFarFast;
    const bool nearSelector =
        selector == layout::kBitRateNearFast || selector == layout::kBitRateNearInterleaved;
    // One channel per direction carries the whole rate.
    const bool carried = fastSelector == (view.channel == BearerChannel::Fast);
    const int rate = nearSelector ? view.line->downstream.rateKbps : view.line->upstream.rateKbps;
    out.putU16(0, static_cast<std::uint16_t>(carried ? rate : 0));
}

// For each carrier, one float of echo noise at a 4-byte stride, and a real/imaginary float pair of
// the receive path at an 8-byte stride.
void carrierMeasurements(ByteWriter& out, const LineView& view) {
    namespace f = layout::carriers;
    for (std::size_t i = 0; i < layout::kCarrierCount; ++i) {
        out.putF32(f::kEchoNoise + 4 * i, view.line->echoNoise[i]);
        out.putF32(f::kReceivePath + 8 * i, view.line->receiveReal[i]);
        out.putF32(f::kReceivePath + 8 * i + 4, view.line->receiveImag[i]);
    }
}

} // namespace

// Writes all five state fields without zeroing first; the span is cut to kSize, so bytes of a
// larger buffer beyond it are never touched.
void writeStateInfo(std::span<std::byte> record, const StateFields& fields) {
    namespace f = layout::stateinfo;
    ByteWriter out(record.first(f::kSize));
    out.putI32(f::kModemState, fields.modemState);
    out.putI32(f::kRemoteReport, fields.remoteReport);
    out.putI32(f::kFailureCode, fields.failureCode);
    out.putI32(f::kFailureKind, fields.failureKind);
    out.putU64(f::kTimeConnected, fields.timeConnected);
}

// Rejects unknown selectors and records shorter than the selector's size before writing anything.
// The record is then zeroed, so sections skipped for a down line read as zeros.
bool writeLineRecord(std::int32_t selector, std::span<std::byte> record, const LineView& view) {
    const std::size_t size = layout::selectorSize(selector);
    if (size == 0 || record.size() < size) {
        return false;
    }
    ByteWriter out(record.first(size));
    out.zero();
    // Line data exists only while the line is up (a line down reads as
    // zeros); the counters, defects and firmware are always there.
    LineView line = view;
    line.live = view.live && view.line != nullptr;
    const bool live = line.live;
    switch (selector) {
    case layout::kErrorCounters:
        errorCounters(out, line);
        break;
    case layout::kDefectFlags:
        defectFlags(out, line);
        break;
    case layout::kFarEndIdentity:
        if (live) {
            farEndIdentity(out);
        }
        break;
    case layout::kNearEndLineData:
        nearEndLineData(out, line);
        break;
    case layout::kFarEndLineData:
        if (live) {
            farEndLineData(out, line);
        }
        break;
    case layout::kBitRateNearFast:
    case layout::kBitRateFarFast:
    case layout::kBitRateNearInterleaved:
    case layout::kBitRateFarInterleaved:
        if (live) {
            bitRate(out, selector, line);
        }
        break;
    case layout::kFirmwareVersion:
        // The firmware text is given the whole record as its capacity.
        out.putText(0, size, kFirmwareVersion);
        break;
    case layout::kCarrierMeasurements:
        if (live) {
            carrierMeasurements(out, line);
        }
        break;
    default:
        return false;
    }
    // Success also requires that none of the puts left the writer broken.
    return !out.broken();
}

// Zeroes the record so bytes not covered by the hardware id and the two fixed-capacity text fields
// read as zeros.
void writeManufInfo(std::span<std::byte> record) {
    namespace f = layout::manuf;
    ByteWriter out(record.first(f::kSize));
    out.zero();
    out.putU32(f::kHardwareId, kHardwareId);
    out.putText(f::kSerialNumber, f::kSerialNumberCapacity, kSerialNumber);
    out.putText(f::kManufacturer, f::kManufacturerCapacity, kManufacturer);
}

// The icon is stored as the LineIcon enum's integer value; apart from it and the time connected,
// the record stays zero.
void writeIconInfo(std::span<std::byte> record, std::uint64_t timeConnected, LineIcon icon) {
    namespace f = layout::icon;
    ByteWriter out(record.first(f::kSize));
    out.zero();
    out.putI32(kLineIconOffset, static_cast<std::int32_t>(icon));
    out.putU64(f::kTimeConnected, timeConnected);
}

// Writes the five cell counters at their fixed offsets without zeroing, so bytes outside them keep
// whatever the caller put there.
void writeOamCounters(std::span<std::byte> record, const OamCounters& counters) {
    namespace f = layout::oam;
    ByteWriter out(record.first(f::kSize));
    out.putU32(f::kCcCells, counters.cc);
    out.putU32(f::kRdiCells, counters.rdi);
    out.putU32(f::kAisCells, counters.ais);
    out.putU32(f::kFarLoopbackCells, counters.farLoopback);
    out.putU32(f::kNearLoopbackCells, counters.nearLoopback);
}

} // namespace riredur
