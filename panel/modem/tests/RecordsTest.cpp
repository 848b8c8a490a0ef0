/*
 * Checks each modem record's decoder against hand-built little-endian bytes, and each encoder
 * against the same bytes, byte for byte. Decoding reads only the fields a record defines. Encoding
 * writes every byte of its fixed-size span and zeroes gaps and unread tails. encodeOverMarker
 * pre-fills the output with 0xEE, so any byte the encoder skipped shows up as a mismatch. fixed
 * turns a test vector into the fixed-extent span that the decode signatures take.
 */
#include "panel/modem/Records.h"

#include "Hex.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

namespace modem {
namespace {

using test::hexBytes;
using test::hexRecord;

// Records a failure when the vector's length is not N, so a mistyped hex literal is reported as a
// failure.
template <std::size_t N> std::span<const std::byte, N> fixed(const std::vector<std::byte>& bytes) {
    EXPECT_EQ(bytes.size(), N);
    return std::span<const std::byte, N>(bytes.data(), N);
}

// Encodes into a buffer filled with a marker, so bytes the encoder skips show.
template <std::size_t N, typename Record>
std::vector<std::byte> encodeOverMarker(const Record& record) {
    std::vector<std::byte> bytes(N, std::byte{0xEE});
    record.encode(std::span<std::byte, N>(bytes.data(), N));
    return bytes;
}

// Pins the size for every selector from -1 to 13. Selectors 2, 11 and 13, and the negative one,
// give 0.
TEST(ModemRecordSize, SelectorsOfTheLibrary) {
    const struct {
        std::int32_t selector;
        std::size_t size;
    } cases[] = {{0, 48}, {1, 16}, {2, 0},   {3, 24}, {4, 12},    {5, 134}, {6, 2}, {7, 2},
                 {8, 2},  {9, 2},  {10, 30}, {11, 0}, {12, 3140}, {13, 0},  {-1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(recordSize(c.selector), c.size) << "selector " << c.selector;
    }
}

// The record holds four 32-bit signed codes at offsets 0, 4, 8 and 12, then a 64-bit tick count at
// 16. ff ff ff ff must come back as -1. The ticks 80 44 20 86 08 00 00 00 read as 0x0886204480,
// which is 36,610,000,000.
TEST(ModemMswStateInfo, DecodesSignedCodesAndTicks) {
    const auto bytes = hexBytes("09 00 00 00  04 00 00 00  ff ff ff ff  19 00 00 00"
                                "80 44 20 86 08 00 00 00");
    const auto info = MswStateInfo::decode(fixed<kMswStateInfoSize>(bytes));
    EXPECT_EQ(info.modemState, 9);
    EXPECT_EQ(info.remoteReport, 4);
    EXPECT_EQ(info.failureCode, -1);
    EXPECT_EQ(info.failureKind, 25);
    EXPECT_EQ(info.timeConnected, 36'610'000'000u);
    EXPECT_EQ(encodeOverMarker<kMswStateInfoSize>(info), bytes);
}

// Distinct bytes in all eight positions prove the tick count is built from the whole 64-bit field,
// lowest byte first, with no truncation to 32 bits.
TEST(ModemMswStateInfo, TimeConnectedUsesAllSixtyFourBits) {
    const auto bytes = hexRecord("00000000 00000000 00000000 00000000 0102030405060708", 24);
    EXPECT_EQ(MswStateInfo::decode(fixed<kMswStateInfoSize>(bytes)).timeConnected,
              0x0807060504030201u);
}

TEST(ModemErrorCounters, NearAndFarBlocksAtTheirOffsets) {
    // Near block: six counters then 12 unread bytes; far block the same at 24.
    const auto bytes = hexBytes("0100 0200 0300 0400 0500 ffff  aaaaaaaaaaaaaaaaaaaaaaaa"
                                "0b00 0c00 0d00 0e00 0f00 3412  bbbbbbbbbbbbbbbbbbbbbbbb");
    // Each counter is an unsigned 16-bit value, so ffff reads as 65535 and 34 12 reads as 0x1234.
    const auto c = ErrorCounters::decode(fixed<kErrorCountersSize>(bytes));
    EXPECT_EQ(c.nearFecFast, 1);
    EXPECT_EQ(c.nearFecInterleaved, 2);
    EXPECT_EQ(c.nearCrcFast, 3);
    EXPECT_EQ(c.nearCrcInterleaved, 4);
    EXPECT_EQ(c.nearHecFast, 5);
    EXPECT_EQ(c.nearHecInterleaved, 65535);
    EXPECT_EQ(c.farFecFast, 11);
    EXPECT_EQ(c.farFecInterleaved, 12);
    EXPECT_EQ(c.farCrcFast, 13);
    EXPECT_EQ(c.farCrcInterleaved, 14);
    EXPECT_EQ(c.farHecFast, 15);
    EXPECT_EQ(c.farHecInterleaved, 0x1234);

    // The encoder writes zeros into the 12 unread bytes after each block (12..23 and 36..47), so
    // the expected output is the input with those ranges cleared.
    auto zeroedGaps = bytes;
    std::fill(zeroedGaps.begin() + 12, zeroedGaps.begin() + 24, std::byte{0});
    std::fill(zeroedGaps.begin() + 36, zeroedGaps.end(), std::byte{0});
    EXPECT_EQ(encodeOverMarker<kErrorCountersSize>(c), zeroedGaps);
}

// Only the 32-bit words at offsets 0 and 8 are read. The ffffffff words at 4 and 12 are ignored on
// decode and written back as zero.
TEST(ModemDefectFlags, ReadsWordsZeroAndTwo) {
    const auto bytes = hexBytes("9c000000 ffffffff 00010000 ffffffff");
    const auto flags = DefectFlags::decode(fixed<kDefectFlagsSize>(bytes));
    EXPECT_EQ(flags.nearDefects, 0x9Cu);
    EXPECT_EQ(flags.farDefects, 0x100u);
    EXPECT_EQ(encodeOverMarker<kDefectFlagsSize>(flags),
              hexBytes("9c000000 00000000 00010000 00000000"));
}

TEST(ModemFarEndIdentity, BothSetsAtTheirOffsets) {
    // Layout traced from the bytes: country code at 0, a 32-bit vendor code at 4, a 16-bit
    // vendor-specific value at 8 and the revision at 12. A 16-bit ANSI vendor code follows at 14,
    // with one-byte ANSI revisions at 16 and 17. Every ff byte lies in a gap.
    const auto bytes = hexBytes("b5 ffffff  44434241  3930 ffff  07 ff  0400 02 03 ffffffffffff");
    const auto id = FarEndIdentity::decode(fixed<kFarEndIdentitySize>(bytes));
    EXPECT_EQ(id.ghsCountryCode, 0xB5);
    EXPECT_EQ(id.ghsVendorCode, 0x41424344u);
    EXPECT_EQ(id.ghsVendorSpecific, 0x3039);
    EXPECT_EQ(id.ghsRevision, 7);
    EXPECT_EQ(id.ansiVendorCode, 4);
    EXPECT_EQ(id.ansiVendorRevision, 2);
    EXPECT_EQ(id.ansiRevision, 3);
    EXPECT_EQ(encodeOverMarker<kFarEndIdentitySize>(id),
              hexBytes("b5 000000  44434241  3930 0000  07 00  0400 02 03 000000000000"));
}

TEST(ModemNearEndLineData, SignedHalfDecibelsAndModulation) {
    // fd and f6 are read as signed bytes (-3 and -10), while the attenuation ff stays unsigned
    // (255). The aa bytes at 5..7 are skipped, and the modulation is a 32-bit value at offset 8.
    const auto bytes = hexBytes("5a00 fd f6 ff aaaaaa 00020000");
    const auto line = NearEndLineData::decode(fixed<kNearEndLineDataSize>(bytes));
    EXPECT_EQ(line.capacityOccupation, 90);
    EXPECT_EQ(line.noiseMargin, -3);
    EXPECT_EQ(line.outputPower, -10);
    EXPECT_EQ(line.attenuation, 255);
    EXPECT_EQ(line.modulation, 512u);
    EXPECT_EQ(encodeOverMarker<kNearEndLineDataSize>(line),
              hexBytes("5a00 fd f6 ff 000000 00020000"));
}

TEST(ModemNearEndLineData, ModulationMinusOneIsAllOnes) {
    const auto bytes = hexRecord("0000 00 00 00 000000 ffffffff", kNearEndLineDataSize);
    EXPECT_EQ(NearEndLineData::decode(fixed<kNearEndLineDataSize>(bytes)).modulation, 0xFFFFFFFFu);
}

TEST(ModemFarEndLineData, BitAllocationFollowsTheHeader) {
    // A five-byte header (16-bit capacity, signed margin and power, unsigned attenuation) is
    // followed by 128 allocation bytes at offsets 5..132. Because power is signed, 0x80 reads as
    // -128.
    auto bytes = hexRecord("1e00 0d 80 46", kFarEndLineDataSize);
    bytes[5] = std::byte{0x12};       // carriers 0 and 1
    bytes[5 + 20] = std::byte{0x9A};  // carriers 40 and 41
    bytes[5 + 127] = std::byte{0xF0}; // carriers 254 and 255
    bytes[133] = std::byte{0x77};     // not read
    const auto line = FarEndLineData::decode(fixed<kFarEndLineDataSize>(bytes));
    EXPECT_EQ(line.capacityOccupation, 30);
    EXPECT_EQ(line.noiseMargin, 13);
    EXPECT_EQ(line.outputPower, -128);
    EXPECT_EQ(line.attenuation, 0x46);
    EXPECT_EQ(line.bitAllocation[0], 0x12);
    EXPECT_EQ(line.bitAllocation[20], 0x9A);
    EXPECT_EQ(line.bitAllocation[127], 0xF0);

    // Byte 133 lies past the allocation table and the encoder zeroes it, so the expected output
    // clears the 0x77 placed there.
    bytes[133] = std::byte{0};
    EXPECT_EQ(encodeOverMarker<kFarEndLineDataSize>(line), bytes);
}

TEST(ModemBitRate, UnsignedSixteenBits) {
    // Two bytes, low byte first: 40 9c is 0x9C40, which is 40000. Encoding 65535 checks the top of
    // the unsigned range.
    const auto bytes = hexBytes("40 9c");
    EXPECT_EQ(decodeBitRate(fixed<kBitRateSize>(bytes)), 40000);
    std::array<std::byte, kBitRateSize> out{};
    encodeBitRate(65535, out);
    EXPECT_EQ(std::vector<std::byte>(out.begin(), out.end()), hexBytes("ff ff"));
}

TEST(ModemFirmwareVersion, TextUpToTheTerminatorOrTheRecordEnd) {
    // The decoder stops at the first zero byte and ignores what follows it. A record with no zero
    // yields all 30 bytes, and a record starting with zero yields an empty string.
    const auto terminated = hexRecord("56 32 2e 31 00 41 42", kFirmwareVersionSize); // "V2.1\0AB"
    EXPECT_EQ(decodeFirmwareVersion(fixed<kFirmwareVersionSize>(terminated)), "V2.1");

    const std::vector<std::byte> unterminated(kFirmwareVersionSize, std::byte{'x'});
    EXPECT_EQ(decodeFirmwareVersion(fixed<kFirmwareVersionSize>(unterminated)),
              std::string(30, 'x'));

    const std::vector<std::byte> empty(kFirmwareVersionSize, std::byte{0});
    EXPECT_EQ(decodeFirmwareVersion(fixed<kFirmwareVersionSize>(empty)), "");
}

// The encoder copies at most 29 characters and always writes a zero after them. A 40-character
// text is therefore cut to 29, byte 29 holds the terminator, and the decoder returns exactly those
// 29.
TEST(ModemFirmwareVersion, EncoderTerminatesAndZeroesTheRest) {
    std::vector<std::byte> bytes(kFirmwareVersionSize, std::byte{0xEE});
    encodeFirmwareVersion("V2.1", std::span<std::byte, kFirmwareVersionSize>(bytes.data(), 30));
    EXPECT_EQ(bytes, hexRecord("56 32 2e 31", kFirmwareVersionSize));

    encodeFirmwareVersion(std::string(40, 'y'),
                          std::span<std::byte, kFirmwareVersionSize>(bytes.data(), 30));
    EXPECT_EQ(bytes[28], std::byte{'y'});
    EXPECT_EQ(bytes[29], std::byte{0});
    EXPECT_EQ(decodeFirmwareVersion(fixed<kFirmwareVersionSize>(bytes)), std::string(29, 'y'));
}

TEST(ModemCarrierMeasurements, FloatsAtTheirOffsetsAndTrailerKept) {
    // Layout: 256 floats at 0..1023, then 256 real/imaginary float pairs at 1024..3071 (eight
    // bytes per carrier), then a 68-byte trailer at 3072..3139 kept as raw bytes.
    std::vector<std::byte> bytes(kCarrierMeasurementsSize, std::byte{0});
    const auto put = [&bytes](std::size_t offset, std::string_view hex) {
        const auto v = hexBytes(hex);
        std::copy(v.begin(), v.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    };
    put(0, "0000803f");                // echoNoise[0] = 1.0
    put(4 * 255, "000020c0");          // echoNoise[255] = -2.5
    put(1024 + 8 * 3, "0000803f");     // receivePath[3].re = 1.0
    put(1024 + 8 * 3 + 4, "000020c0"); // receivePath[3].im = -2.5
    put(3072, "01");
    put(3139, "ff");
    const auto m = CarrierMeasurements::decode(fixed<kCarrierMeasurementsSize>(bytes));
    EXPECT_EQ(m.echoNoise[0], 1.0f);
    EXPECT_EQ(m.echoNoise[255], -2.5f);
    EXPECT_EQ(m.receivePathReal[3], 1.0f);
    EXPECT_EQ(m.receivePathImag[3], -2.5f);
    EXPECT_EQ(m.trailer[0], 1);
    EXPECT_EQ(m.trailer[67], 0xFF);

    // Encoding over 0xEE must reproduce the zero background too, so all 3140 bytes are written,
    // the trailer included.
    std::vector<std::byte> encoded(kCarrierMeasurementsSize, std::byte{0xEE});
    m.encode(std::span<std::byte, kCarrierMeasurementsSize>(encoded.data(), encoded.size()));
    EXPECT_EQ(encoded, bytes);
}

TEST(ModemManufInfo, TextsBoundedByTheirFields) {
    // Layout: a 32-bit hardware id at 0, a 33-byte serial field at 4..36 and a 35-byte
    // manufacturer field at 37..71. Each text ends at its first zero or at its field's end.
    auto bytes = hexRecord("78 56 34 12", kManufInfoSize);
    // Serial number fills all 33 bytes without a terminator; the manufacturer
    // field starts right after it and is terminated.
    std::fill(bytes.begin() + 4, bytes.begin() + 37, std::byte{'S'});
    const std::string maker = "Ovrin";
    std::transform(maker.begin(), maker.end(), bytes.begin() + 37,
                   [](char c) { return static_cast<std::byte>(c); });
    auto info = ManufInfo::decode(fixed<kManufInfoSize>(bytes));
    EXPECT_EQ(info.hardwareId, 0x12345678u);
    EXPECT_EQ(info.serialNumber, std::string(33, 'S'));
    EXPECT_EQ(info.manufacturer, "Ovrin");

    // An unterminated manufacturer stops at the record's end.
    std::fill(bytes.begin() + 37, bytes.end(), std::byte{'M'});
    info = ManufInfo::decode(fixed<kManufInfoSize>(bytes));
    EXPECT_EQ(info.manufacturer, std::string(35, 'M'));
}

TEST(ModemManufInfo, RoundTripOfTerminatedTexts) {
    // "SN-0042" has seven characters, so its terminator sits at 4 + 7. Byte 71, the last byte of
    // the manufacturer field, must also be zero after encoding over the marker.
    const ManufInfo info{0xCAFE0001u, "SN-0042", "Ovrin"};
    const auto bytes = encodeOverMarker<kManufInfoSize>(info);
    EXPECT_EQ(bytes[4 + 7], std::byte{0});
    EXPECT_EQ(bytes[71], std::byte{0});
    EXPECT_EQ(ManufInfo::decode(fixed<kManufInfoSize>(bytes)), info);
}

// The bytes 00 a0 b8 30 46 03 00 00 at offset 32 read as 0x0000034630B8A000, which is
// 3,600,000,000,000. The 32 bytes before them must be encoded as zero.
TEST(ModemIconInfo, TimeConnectedInTheLastEightBytes) {
    auto bytes = hexRecord("", kIconInfoSize);
    const auto ticks = hexBytes("00 a0 b8 30 46 03 00 00");
    std::copy(ticks.begin(), ticks.end(), bytes.begin() + 32);
    const auto info = IconInfo::decode(fixed<kIconInfoSize>(bytes));
    EXPECT_EQ(info.timeConnected, 3'600'000'000'000u);
    EXPECT_EQ(encodeOverMarker<kIconInfoSize>(info), bytes);
}

TEST(ModemOamControl, CommandAndCountersRoundTrip) {
    // Layout: a 16-bit header, command, vpi and vci, then five unsigned 32-bit cell counters.
    // 00000080 reads as 0x80000000, so the top bit stays unsigned.
    const auto bytes = hexBytes("0101 0200 0800 2300 01000000 02000000 03000000 ffffffff 00000080");
    const auto oam = OamControl::decode(fixed<kOamControlSize>(bytes));
    EXPECT_EQ(oam.header, OamControl::kHeader);
    EXPECT_EQ(oam.command, OamControl::kGenerateLoopback);
    EXPECT_EQ(oam.vpi, 8);
    EXPECT_EQ(oam.vci, 35);
    EXPECT_EQ(oam.ccCells, 1u);
    EXPECT_EQ(oam.rdiCells, 2u);
    EXPECT_EQ(oam.aisCells, 3u);
    EXPECT_EQ(oam.farLoopbackCells, 0xFFFFFFFFu);
    EXPECT_EQ(oam.nearLoopbackCells, 0x80000000u);
    EXPECT_EQ(encodeOverMarker<kOamControlSize>(oam), bytes);
}

} // namespace
} // namespace modem
