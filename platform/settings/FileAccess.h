#pragma once

#include <string>

namespace platform {

// True when this user may replace the file at path by renaming a new file
// over it: the folder, or its nearest existing parent when it is missing, is
// writable, and the file, when it exists, is not write-protected: it has a
// write permission bit (whoever the user is) and this user may write it.
bool mayReplaceFile(const std::string& path);

} // namespace platform
