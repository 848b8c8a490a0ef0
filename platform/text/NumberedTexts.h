#pragma once

// Lookup in a program's string table: entries with an `id` and a `text`,
// sorted by identifier, as the panel and the editor keep theirs.

#include <algorithm>
#include <span>
#include <string_view>

namespace platform {

template <typename Entry> constexpr bool sortedById(std::span<const Entry> table) {
    for (std::size_t i = 1; i < table.size(); ++i) {
        if (table[i - 1].id >= table[i].id) {
            return false;
        }
    }
    return true;
}

// The text of the identifier; an empty view for an unknown one.
template <typename Entry> std::string_view numberedText(std::span<const Entry> table, int id) {
    const auto found =
        std::lower_bound(table.begin(), table.end(), id,
                         [](const Entry& entry, int wanted) { return entry.id < wanted; });
    if (found == table.end() || found->id != id) {
        return {};
    }
    return found->text;
}

} // namespace platform
