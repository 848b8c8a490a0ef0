/*
 * Converts between a line snapshot and the bytes of a .cht file. Loading reads the 8-byte header
 * into a zeroed snapshot, then chooses by block size and format version. The current layout is
 * read in place, and the older 3480-byte layout is copied record by record to the current offsets.
 * Anything else is marked invalid by setting the block size to 0. Storing writes the snapshot's
 * bytes unchanged through the file system's replaceFile.
 */
#include "ChtFile.h"

#include "panel/modem/ByteOrder.h"
#include "platform/files/FileSystem.h"

#include <algorithm>
#include <span>

namespace viewer {

namespace {

// The header holds the block size and format version that loadSnapshot reads to tell the layouts
// apart.
constexpr std::size_t kHeaderSize = 8;

// Places of the records in the older layout, as offsets in the file.
struct OldLayout {
    static constexpr std::size_t kManufInfo = 8;
    static constexpr std::size_t kFirmwareText = 80;
    static constexpr std::size_t kFirmwareTextSize = 20;
    static constexpr std::size_t kFarEndIdentity = 100;
    static constexpr std::size_t kBitRates = 136;
    static constexpr std::size_t kNearEndLineData = 144;
    static constexpr std::size_t kFarEndLineData = 156;
    static constexpr std::size_t kErrorCounters = 290;
    static constexpr std::size_t kCarrierMeasurements = 340;
};
// The carrier measurements are the old block's last record and end exactly at byte 3480, so the
// size check in loadSnapshot covers every place() in convertOldLayout.
static_assert(OldLayout::kCarrierMeasurements + modem::kCarrierMeasurementsSize == kOldBlockSize);

// Copies `size` bytes from `from` in the file to `to` in the snapshot.
void place(std::span<const std::byte> file, std::size_t from, std::size_t size,
           LineSnapshot& snapshot, std::size_t to) {
    std::copy_n(file.begin() + static_cast<long>(from), size,
                snapshot.bytes().begin() + static_cast<long>(to));
}

// Reads as much of file[from, from + size) as there is into the snapshot at
// the same offset; returns whether all of it was there.
bool readInPlace(std::span<const std::byte> file, std::size_t from, std::size_t size,
                 LineSnapshot& snapshot) {
    // For a 5-byte file and the 8-byte header, available is 5: those bytes are copied and false is
    // returned; a `from` past the end copies nothing.
    const std::size_t available = file.size() > from ? std::min(size, file.size() - from) : 0;
    place(file, from, available, snapshot, from);
    return available == size;
}

void convertOldLayout(std::span<const std::byte> file, LineSnapshot& snapshot) {
    using S = LineSnapshot;
    // The header read from the old file is overwritten, so the converted snapshot reads as a
    // current one.
    snapshot.setBlockSize(S::kSize);
    snapshot.setFormatVersion(S::kFormatVersion);
    place(file, OldLayout::kManufInfo, modem::kManufInfoSize, snapshot, S::kManufInfoOffset);
    auto firmware = snapshot.record<modem::kFirmwareVersionSize>(S::kFirmwareVersionOffset);
    // Zeroing the whole record first leaves whatever the 20 old text bytes do not cover empty.
    std::fill(firmware.begin(), firmware.end(), std::byte{0});
    place(file, OldLayout::kFirmwareText, OldLayout::kFirmwareTextSize, snapshot,
          S::kFirmwareVersionOffset);
    place(file, OldLayout::kFarEndIdentity, modem::kFarEndIdentitySize, snapshot,
          S::kFarEndIdentityOffset);
    // The four bit rates lie back to back, so one copy moves them all.
    place(file, OldLayout::kBitRates, 4 * modem::kBitRateSize, snapshot, S::kBitRateNearFastOffset);
    place(file, OldLayout::kNearEndLineData, modem::kNearEndLineDataSize, snapshot,
          S::kNearEndLineDataOffset);
    place(file, OldLayout::kFarEndLineData, modem::kFarEndLineDataSize, snapshot,
          S::kFarEndLineDataOffset);
    place(file, OldLayout::kErrorCounters, modem::kErrorCountersSize, snapshot,
          S::kErrorCountersOffset);
    place(file, OldLayout::kCarrierMeasurements, modem::kCarrierMeasurementsSize, snapshot,
          S::kCarrierMeasurementsOffset);
}

} // namespace

std::vector<std::byte> storeSnapshot(const LineSnapshot& snapshot) {
    if (!snapshot.isValid()) {
        return {};
    }
    const auto bytes = snapshot.bytes();
    return {bytes.begin(), bytes.end()};
}

LineSnapshot loadSnapshot(std::span<const std::byte> file) {
    LineSnapshot snapshot;
    // A file shorter than the header keeps what was read but is marked invalid.
    if (!readInPlace(file, 0, kHeaderSize, snapshot)) {
        snapshot.setBlockSize(0);
        return snapshot;
    }
    const std::uint32_t blockSize = snapshot.blockSize();
    const std::uint32_t formatVersion = snapshot.formatVersion();
    if (blockSize == LineSnapshot::kSize && formatVersion == LineSnapshot::kFormatVersion) {
        if (!readInPlace(file, kHeaderSize, LineSnapshot::kSize - kHeaderSize, snapshot)) {
            snapshot.setBlockSize(0);
        }
    } else if (blockSize == kOldBlockSize && formatVersion == kOldFormatVersion) {
        // The old block is read whole before anything of it is converted.
        if (file.size() < kOldBlockSize) {
            snapshot.setBlockSize(0);
        } else {
            convertOldLayout(file, snapshot);
        }
    } else {
        snapshot.setBlockSize(0);
    }
    return snapshot;
}

bool readChtFile(const std::string& path, LineSnapshot& snapshot, std::string& error) {
    // What follows the block is never looked at.
    const platform::FileSystem::ReadResult file =
        platform::FileSystem::standard().readFileStart(path, LineSnapshot::kSize, true);
    if (file.status != platform::FileSystem::ReadStatus::Ok) {
        error = file.error;
        return false;
    }
    // A file that reads but holds no valid block still returns true; the caller learns of it from
    // the snapshot's validity, not from `error`.
    snapshot = loadSnapshot(std::as_bytes(std::span(file.contents)));
    return true;
}

bool writeChtFile(const std::string& path, const LineSnapshot& snapshot, std::string& error) {
    // An invalid snapshot stores as zero bytes, so the file is replaced by an empty one.
    return writeFileAtomically(path, storeSnapshot(snapshot), error);
}

bool writeFileAtomically(const std::string& path, std::span<const std::byte> bytes,
                         std::string& error) {
    const std::string_view contents(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const platform::IoResult written = platform::FileSystem::standard().replaceFile(path, contents);
    if (!written) {
        error = written.error;
    }
    return written.ok;
}

} // namespace viewer
