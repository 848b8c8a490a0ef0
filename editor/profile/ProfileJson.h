#pragma once

// The profile model as JSON: the model's field names as keys, and the circuit
// slots that were read (permanent circuits, then switched ones) under
// "circuits". Text that is not UTF-8 is taken byte by byte as Latin-1.

#include "ProfileModel.h"

#include <string>

namespace profile {

std::string ProfileToJson(const ProfileModel& model);

} // namespace profile
