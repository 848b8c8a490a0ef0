#pragma once

// The .cht file: the snapshot block stored as it is. Loading also accepts the
// older 3480-byte layout (format version 256) and converts it.

#include "LineSnapshot.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace viewer {

inline constexpr std::uint32_t kOldBlockSize = 3480;
inline constexpr std::uint32_t kOldFormatVersion = 256;

// The bytes a .cht file holds for the snapshot: the 3488-byte block when the
// snapshot is valid, nothing when it is not.
std::vector<std::byte> storeSnapshot(const LineSnapshot& snapshot);

// Reads a snapshot from the bytes of a .cht file into a new, zeroed snapshot.
// A short, empty or unrecognised file gives an invalid snapshot that keeps
// whatever bytes were read into their places; bytes after the block are ignored.
LineSnapshot loadSnapshot(std::span<const std::byte> file);

// Opens a .cht file into `snapshot` (bytes after the block are not read).
// Returns false and sets `error` when the file cannot be opened or read.
bool readChtFile(const std::string& path, LineSnapshot& snapshot, std::string& error);

// Saves the snapshot as a .cht file, atomically.
bool writeChtFile(const std::string& path, const LineSnapshot& snapshot, std::string& error);

// Writes through a temporary file beside `path` that replaces `path` only once
// it is completely written: a failed write leaves no partial file and keeps
// an existing one as it was.
bool writeFileAtomically(const std::string& path, std::span<const std::byte> bytes,
                         std::string& error);

} // namespace viewer
