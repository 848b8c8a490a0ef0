#pragma once

// Reading and writing a profile file: which keys of which sections fill the
// model and the exact order in which a save sets and deletes the keys the editor
// owns. The rule that says whether a file is a profile at all is in
// ProfileListing.h, included here for the callers of both.

#include "platform/files/FileSystem.h"
#include "IniDocument.h"
#include "ProfileListing.h"
#include "ProfileModel.h"

#include <optional>
#include <string>

namespace profile {

// Fills the model from the document. Absent keys take their defaults; slots
// that are not read keep what they held.
void ReadProfile(ProfileModel& model, const IniDocument& document);
// Sets or deletes the keys the editor owns, in their fixed order; every other
// line of the document stays as it is.
void WriteProfile(const ProfileModel& model, IniDocument& document);

// Fills the model from the file; a file that does not exist reads as all
// defaults. False when the file exists but cannot be read (the model then
// holds the defaults too).
bool ReadProfile(ProfileModel& model, const std::string& path,
                 platform::FileSystem& files = platform::FileSystem::standard());
// Applies the owned keys to the file's text and replaces the file atomically.
// A file that cannot be read or written is left as it was and the failure is
// returned.
platform::IoResult WriteProfile(const ProfileModel& model, const std::string& path,
                      platform::FileSystem& files = platform::FileSystem::standard());

} // namespace profile
