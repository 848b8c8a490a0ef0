/*
 * Builds the line the viewer tests share. sampleLine sets a few known values, and that line can
 * become the current snapshot block, a file in the older layout, or the data served by a scripted
 * modem library. sampleSnapshot and scriptLine encode every record with the same modem encoders.
 * An acquisition from the scripted modem should therefore give exactly the bytes of
 * sampleSnapshot.
 */
#include "SnapshotFixtures.h"

#include "panel/modem/ByteOrder.h"

#include <algorithm>

namespace viewer::testing {

SampleLine sampleLine() {
    SampleLine line;
    line.manufInfo = {0x2C957888, "SN0042", "Example Labs"};
    line.firmware = "4.1.7 build 12";
    line.farEndIdentity.ghsCountryCode = 181;
    line.farEndIdentity.ghsVendorCode = 0x41424344; // "ABCD"
    line.farEndIdentity.ghsVendorSpecific = 3;
    line.farEndIdentity.ghsRevision = 1;
    line.farEndIdentity.ansiVendorCode = 1234;
    line.farEndIdentity.ansiVendorRevision = 7;
    line.farEndIdentity.ansiRevision = 2;
    // Ten million units make one second: 36,610,000,000 / 10,000,000 = 3661.
    line.timeConnected = 36'610'000'000; // 3661 s
    line.nearFast = 32;
    line.farFast = 0;
    line.nearInterleaved = 8128;
    line.farInterleaved = 832;
    line.nearEnd = {87, -3, 25, 255, 2};
    line.farEnd.capacityOccupation = 54;
    line.farEnd.noiseMargin = 20;
    line.farEnd.outputPower = -7;
    line.farEnd.attenuation = 51;
    line.farEnd.bitAllocation[0] = 0x12;   // carriers 0, 1: upstream 1, 2
    line.farEnd.bitAllocation[15] = 0xF3;  // carriers 30, 31: upstream 15, 3
    line.farEnd.bitAllocation[16] = 0x45;  // carriers 32, 33: downstream 4, 5
    line.farEnd.bitAllocation[20] = 0x9A;  // carriers 40, 41: downstream 9, 10
    line.farEnd.bitAllocation[127] = 0x0E; // carriers 254, 255: downstream 0, 14
    line.counters = {1, 2, 3, 4, 5, 6, 65535, 8, 9, 10, 11, 12};
    // Carrier 0 silent; carrier 40: echo+noise 0.01, receive path 3 + 4i.
    line.measurements.echoNoise[40] = 0.01f;
    line.measurements.receivePathReal[40] = 3.0f;
    line.measurements.receivePathImag[40] = 4.0f;
    // At carrier 255, echo+noise and receive path are both 1, so all three power curves read 0 dB
    // there.
    line.measurements.echoNoise[255] = 1.0f;
    line.measurements.receivePathReal[255] = 1.0f;
    // The trailer gets distinct bytes from 0xC0 upward, so a trailer byte out of place changes the
    // block.
    for (std::size_t i = 0; i < line.measurements.trailer.size(); ++i) {
        line.measurements.trailer[i] = static_cast<std::uint8_t>(0xC0 + i);
    }
    return line;
}

LineSnapshot sampleSnapshot(const SampleLine& line) {
    using S = LineSnapshot;
    LineSnapshot snapshot;
    // The header fields are set first. Each record is then encoded into the fixed-size span that
    // record<N> returns at its offset. Bytes outside every record, such as the gaps after the
    // firmware text and the counters, are not written.
    snapshot.setBlockSize(S::kSize);
    snapshot.setFormatVersion(S::kFormatVersion);
    line.manufInfo.encode(snapshot.record<modem::kManufInfoSize>(S::kManufInfoOffset));
    modem::encodeFirmwareVersion(
        line.firmware, snapshot.record<modem::kFirmwareVersionSize>(S::kFirmwareVersionOffset));
    line.farEndIdentity.encode(
        snapshot.record<modem::kFarEndIdentitySize>(S::kFarEndIdentityOffset));
    snapshot.setTimeConnected(line.timeConnected);
    modem::encodeBitRate(line.nearFast, snapshot.record<2>(S::kBitRateNearFastOffset));
    modem::encodeBitRate(line.farFast, snapshot.record<2>(S::kBitRateFarFastOffset));
    modem::encodeBitRate(line.nearInterleaved,
                         snapshot.record<2>(S::kBitRateNearInterleavedOffset));
    modem::encodeBitRate(line.farInterleaved, snapshot.record<2>(S::kBitRateFarInterleavedOffset));
    line.nearEnd.encode(snapshot.record<modem::kNearEndLineDataSize>(S::kNearEndLineDataOffset));
    line.farEnd.encode(snapshot.record<modem::kFarEndLineDataSize>(S::kFarEndLineDataOffset));
    line.counters.encode(snapshot.record<modem::kErrorCountersSize>(S::kErrorCountersOffset));
    line.measurements.encode(
        snapshot.record<modem::kCarrierMeasurementsSize>(S::kCarrierMeasurementsOffset));
    return snapshot;
}

std::vector<std::byte> oldLayoutFile(const SampleLine& line) {
    // The older layout is written with no record helper. The size 3480 and version 256 go in as
    // little-endian words at offsets 0 and 4, and each record sits at a fixed offset.
    std::vector<std::byte> file(3480);
    const std::span<std::byte> out(file);
    modem::writeU32le(out, 0, 3480);
    modem::writeU32le(out, 4, 256);
    line.manufInfo.encode(out.subspan<8, modem::kManufInfoSize>());
    // The firmware text is copied raw and cut at 20 bytes, not passed through
    // encodeFirmwareVersion.
    const std::size_t textLength = std::min<std::size_t>(line.firmware.size(), 20);
    for (std::size_t i = 0; i < textLength; ++i) {
        out[80 + i] = static_cast<std::byte>(line.firmware[i]);
    }
    line.farEndIdentity.encode(out.subspan<100, modem::kFarEndIdentitySize>());
    // 0x5A marks bytes the old-layout reader skips, so a reader that used them would get a visibly
    // wrong value.
    std::fill(out.begin() + 124, out.begin() + 136, std::byte{0x5A}); // not read
    modem::writeU16le(out, 136, line.nearFast);
    modem::writeU16le(out, 138, line.farFast);
    modem::writeU16le(out, 140, line.nearInterleaved);
    modem::writeU16le(out, 142, line.farInterleaved);
    line.nearEnd.encode(out.subspan<144, modem::kNearEndLineDataSize>());
    line.farEnd.encode(out.subspan<156, modem::kFarEndLineDataSize>());
    line.counters.encode(out.subspan<290, modem::kErrorCountersSize>());
    out[338] = std::byte{0x5A}; // not read
    out[339] = std::byte{0x5A};
    line.measurements.encode(out.subspan<340, modem::kCarrierMeasurementsSize>());
    return file;
}

namespace {

// Encodes a record into a vector of exactly Size bytes, which is how the scripted library takes
// its data.
template <std::size_t Size, typename Record> std::vector<std::byte> encoded(const Record& record) {
    std::vector<std::byte> bytes(Size);
    record.encode(std::span<std::byte, Size>(bytes));
    return bytes;
}

std::vector<std::byte> bitRate(std::uint16_t kbps) {
    std::vector<std::byte> bytes(2);
    modem::encodeBitRate(kbps, std::span<std::byte, 2>(bytes));
    return bytes;
}

} // namespace

void scriptLine(modem::testing::ScriptedModemLibrary& modem, const SampleLine& line) {
    // State 9 is the state the acquisition accepts. The selectors set below are the ones a full
    // acquisition reads, each encoded at its library size.
    modem.setState(9);
    modem.setManufInfo(encoded<modem::kManufInfoSize>(line.manufInfo));
    std::vector<std::byte> firmware(modem::kFirmwareVersionSize);
    modem::encodeFirmwareVersion(line.firmware,
                                 std::span<std::byte, modem::kFirmwareVersionSize>(firmware));
    modem.setRecord(10, firmware);
    // The icon info record is built from the time connected alone.
    modem.setIconInfo(encoded<modem::kIconInfoSize>(modem::IconInfo{line.timeConnected}));
    modem.setRecord(3, encoded<modem::kFarEndIdentitySize>(line.farEndIdentity));
    modem.setRecord(6, bitRate(line.nearFast));
    modem.setRecord(7, bitRate(line.farFast));
    modem.setRecord(8, bitRate(line.nearInterleaved));
    modem.setRecord(9, bitRate(line.farInterleaved));
    modem.setRecord(4, encoded<modem::kNearEndLineDataSize>(line.nearEnd));
    modem.setRecord(5, encoded<modem::kFarEndLineDataSize>(line.farEnd));
    modem.setRecord(0, encoded<modem::kErrorCountersSize>(line.counters));
    modem.setRecord(12, encoded<modem::kCarrierMeasurementsSize>(line.measurements));
}

// Copies the bytes into a vector so gtest compares and prints blocks element by element.
std::vector<std::byte> bytesOf(std::span<const std::byte> bytes) {
    return {bytes.begin(), bytes.end()};
}

} // namespace viewer::testing
