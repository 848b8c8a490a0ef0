#pragma once

// The four-part address control of the Network page and the dotted text the
// profile stores, without any window: how a stored text fills the control,
// how the control turns back into text, how typed text splits into parts, and
// the default subnet mask of an address.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace profile {

// The control's four parts, first to fourth; a blank part holds nothing.
using AddressParts = std::array<std::optional<std::uint8_t>, 4>;

// The stored text into the control: four decimal numbers separated by dots,
// each taken modulo 256 (so 300.1.1.1 shows as 44.1.1.1). Fewer than four
// numbers, or 0.0.0.0, clear the control. Text after the fourth number is
// ignored.
AddressParts AddressPartsFromText(std::string_view text);

// The control into stored text: the parts joined by dots without leading
// zeros when all four are filled and not all are 0; otherwise the empty text.
std::string TextFromAddressParts(const AddressParts& parts);

// True when the control holds no address: a blank part, or 0.0.0.0.
bool HoldsNoAddress(const AddressParts& parts);

// Text typed into the control: up to four parts separated by dots, each blank
// or one to three digits of at most 255. Nothing when the text is not such.
std::optional<AddressParts> AddressPartsFromTyped(std::string_view text);

// What the control shows for its parts: empty when all are blank, else the
// four parts joined by dots with blank parts left empty ("10..1.").
std::string TypedTextFromParts(const AddressParts& parts);

// The mask for an address whose first part is given: 255.255.255.0 from 192
// on, 255.255.0.0 from 128 to 191, 255.0.0.0 below 128.
std::string DefaultMask(std::uint8_t firstPart);

} // namespace profile
