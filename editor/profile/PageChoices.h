#pragma once

// The choices the editing pages offer, as plain rules: which radio button
// shows a modulation or an encapsulation and what a button stores, whether a
// circuit name may be used, and how a numeric field's text is read.

#include "ProfileModel.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace profile {

inline constexpr int kNoChoice = -1;
inline constexpr int kModulationChoices = 4;
inline constexpr int kEncapsulationChoices = 9;

// The modulation radio showing a code: the code itself for 0 to 3, else none.
int ModulationChoice(std::int32_t code);

struct Encapsulation {
    std::int32_t code;
    std::string_view proprietaryName; // empty unless the code is -1
};

// What an encapsulation radio stores; kNoChoice (or any index outside the
// nine) stores code -1 with no proprietary name.
Encapsulation EncapsulationForChoice(int choice);
// The encapsulation radio showing a circuit, or kNoChoice. The proprietary
// names are matched without case.
int EncapsulationChoice(const CircuitRecord& circuit);

enum class CircuitNameCheck { Accepted, Invalid, Duplicate };

// Whether a circuit name (already trimmed) may be given to a circuit: it must
// not be empty nor hold any of \ / * ?, and must differ, without case, from
// the name of every permanent and switched circuit of the profile but the one
// being renamed (none when adding).
CircuitNameCheck CheckCircuitName(const ProfileModel& model, std::string_view name,
                                  std::optional<std::size_t> renamedSlot);

enum class FieldCheck { Accepted, NotANumber, OutOfRange };

struct UnsignedField {
    FieldCheck check;
    std::uint32_t value; // meaningful when accepted
};

// A numeric field: an unsigned decimal number, blanks around it allowed,
// within [minimum, maximum]. A number too large for 32 bits is out of range.
UnsignedField ReadUnsignedField(std::string_view text, std::uint32_t minimum,
                                std::uint32_t maximum);

} // namespace profile
