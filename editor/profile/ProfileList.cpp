/*
 * Keeps profile entries in lessNoCase order and tracks one selected index, with -1 for none.
 * assign sorts and resets the selection. insert finds the sorted place and shifts the selection so
 * it stays on the same entry. removeSelected erases the entry and picks the next one through
 * SelectionAfterRemoval.
 */
#include "ProfileList.h"

#include "TextRules.h"

#include <algorithm>

namespace profile {
namespace {

bool byFileName(const ProfileEntry& a, const ProfileEntry& b) {
    return lessNoCase(a.fileName, b.fileName);
}

} // namespace

int SelectionAfterRemoval(int selection, std::size_t remaining) {
    if (remaining == 0) {
        return -1;
    }
    const int count = static_cast<int>(remaining);
    // Removing index 4 of 5 leaves 4 entries, so the selection becomes 3. Removing index 1 keeps
    // 1, which is now the entry that followed.
    return selection >= count ? count - 1 : selection;
}

void ProfileList::assign(std::vector<ProfileEntry> entries) {
    entries_ = std::move(entries);
    // lessNoCase only ties on identical names, so stable_sort keeps such duplicates in their given
    // order.
    std::stable_sort(entries_.begin(), entries_.end(), byFileName);
    selection_ = entries_.empty() ? -1 : 0;
}

void ProfileList::select(int index) {
    selection_ = (index >= 0 && static_cast<std::size_t>(index) < entries_.size()) ? index : -1;
}

std::string ProfileList::selectedFileName() const {
    return selection_ < 0 ? std::string() : entries_[static_cast<std::size_t>(selection_)].fileName;
}

// A linear scan with case-blind equality, so "A.ins" finds "a.ins" even though the sort keeps both
// as separate entries.
int ProfileList::find(std::string_view fileName) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (equalsNoCase(entries_[i].fileName, fileName)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int ProfileList::insert(ProfileEntry entry) {
    // upper_bound needs entries_ sorted, which assign and insert both keep, and it places a new
    // entry after any equal name.
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), entry, byFileName);
    const auto index = static_cast<int>(at - entries_.begin());
    entries_.insert(at, std::move(entry));
    // An insert at or before the selected index pushes that entry down by one, so the selection
    // follows it: with selection 2 and an insert at 2, the selection becomes 3.
    if (selection_ >= index) {
        ++selection_;
    }
    return index;
}

void ProfileList::setDescription(int index, std::string description) {
    if (index >= 0 && static_cast<std::size_t>(index) < entries_.size()) {
        entries_[static_cast<std::size_t>(index)].description = std::move(description);
    }
}

int ProfileList::removeSelected() {
    if (selection_ < 0) {
        return selection_;
    }
    entries_.erase(entries_.begin() + selection_);
    selection_ = SelectionAfterRemoval(selection_, entries_.size());
    return selection_;
}

} // namespace profile
