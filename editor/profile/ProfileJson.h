#pragma once

// The profile model as JSON: the model's field names as keys, and the circuit
// slots that were read (permanent circuits, then switched ones) under
// "circuits". Text that is not UTF-8 is taken byte by byte as Latin-1.

#include "ProfileModel.h"

#include <string>
#include <string_view>

namespace profile {

std::string ProfileToJson(const ProfileModel& model);
// The text as a JSON string literal, quotes included.
std::string JsonString(std::string_view text);

} // namespace profile
