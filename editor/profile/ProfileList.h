#pragma once

// The profile list of the editor: file names kept sorted without regard to
// case, each with its description at the same index, and the selection.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace profile {

struct ProfileEntry {
    std::string fileName;
    std::string description;

    bool operator==(const ProfileEntry&) const = default;
};

class ProfileList {
public:
    // Replaces the entries (sorting them) and selects the first, or nothing.
    void assign(std::vector<ProfileEntry> entries);

    const std::vector<ProfileEntry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // -1 when nothing is selected.
    int selection() const { return selection_; }
    // Selects the index, or nothing when it is out of range.
    void select(int index);
    // The selected entry's file name; empty when nothing is selected.
    std::string selectedFileName() const;

    // Index of the name, compared without case; -1 when absent.
    int find(std::string_view fileName) const;
    bool contains(std::string_view fileName) const { return find(fileName) >= 0; }

    // Inserts at the sorted place and returns the index (not selected).
    int insert(ProfileEntry entry);
    void setDescription(int index, std::string description);
    // Removes the selected entry and selects the entry that takes its place,
    // or the new last one, or nothing when the list is empty. Returns the new
    // selection.
    int removeSelected();

private:
    std::vector<ProfileEntry> entries_;
    int selection_ = -1;
};

// The selection after removing the selected entry, with `remaining` entries left.
int SelectionAfterRemoval(int selection, std::size_t remaining);

} // namespace profile
