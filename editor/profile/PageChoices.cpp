/*
 * Maps between stored codes and radio indices through a fixed table of nine entries. Checks
 * circuit names against the circuits in use. Parses numeric field text against a range.
 */
#include "PageChoices.h"

#include "TextRules.h"

#include <algorithm>
#include <array>

namespace profile {

namespace {

// Radio index to what it stores; the order of the buttons is not the order
// of the codes.
constexpr std::array<Encapsulation, kEncapsulationChoices> kEncapsulations{{
    {0, {}},
    {-1, kPppoeLlcSnap},
    {2, {}},
    {3, {}},
    {1, {}},
    {-1, kPppoeVcMux},
    {4, {}},
    {5, {}},
    {6, {}},
}};

} // namespace

int ModulationChoice(std::int32_t code) {
    // The cast turns negative codes into huge values, so one comparison rejects both ends: -1
    // becomes 4294967295 and gives kNoChoice.
    return static_cast<std::uint32_t>(code) < kModulationChoices ? code : kNoChoice;
}

Encapsulation EncapsulationForChoice(int choice) {
    if (choice < 0 || choice >= kEncapsulationChoices) {
        return {-1, {}};
    }
    return kEncapsulations[static_cast<std::size_t>(choice)];
}

int EncapsulationChoice(const CircuitRecord& circuit) {
    for (std::size_t i = 0; i < kEncapsulations.size(); ++i) {
        const Encapsulation& entry = kEncapsulations[i];
        if (entry.code != circuit.Encapsulation) {
            continue;
        }
        // Codes other than -1 match on the code alone, so code 1 is shown by radio 4. For -1 the
        // proprietary name must also match, so code -1 with an unlisted name shows no radio.
        if (entry.code != -1 || equalsNoCase(circuit.ProprietaryEncaps, entry.proprietaryName)) {
            return static_cast<int>(i);
        }
    }
    return kNoChoice;
}

CircuitNameCheck CheckCircuitName(const ProfileModel& model, std::string_view name,
                                  std::optional<std::size_t> renamedSlot) {
    if (name.empty() || name.find_first_of("\\/*?") != std::string_view::npos) {
        return CircuitNameCheck::Invalid;
    }
    // Compares only the permanent and switched slots counted in use; renamedSlot skips the
    // circuit's own slot, and nullopt equals no slot.
    const std::size_t used = PermanentSlotCount(model) + SwitchedSlotCount(model);
    for (std::size_t slot = 0; slot < used; ++slot) {
        if (slot != renamedSlot && equalsNoCase(model.circuits[slot].name, name)) {
            return CircuitNameCheck::Duplicate;
        }
    }
    return CircuitNameCheck::Accepted;
}

UnsignedField ReadUnsignedField(std::string_view text, std::uint32_t minimum,
                                std::uint32_t maximum) {
    text = trimBlanks(text);
    // Only digits may remain after trimming, so a signed text such as "+5" or "-5" is NotANumber
    // rather than OutOfRange.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return {FieldCheck::NotANumber, 0};
    }
    std::uint64_t value = 0;
    for (const char c : text) {
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // The 64-bit sum is checked after each digit, so an overlong run stops as OutOfRange
        // before minimum and maximum are consulted.
        if (value > UINT32_MAX) {
            return {FieldCheck::OutOfRange, 0};
        }
    }
    if (value < minimum || value > maximum) {
        return {FieldCheck::OutOfRange, 0};
    }
    return {FieldCheck::Accepted, static_cast<std::uint32_t>(value)};
}

} // namespace profile
