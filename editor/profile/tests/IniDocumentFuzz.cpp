// Fuzz target of the INI engine, in memory only: every key that reads must read
// the same after all of them are written back, and after one of them is deleted
// the others must still read the same.

#include "editor/profile/IniDocument.h"
#include "editor/profile/ProfileFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void checkSameValues(const std::vector<profile::IniDocument::Entry>& entries,
                     const profile::IniDocument& document, std::size_t skip) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i != skip) {
            check(document.readString(entries[i].section, entries[i].key) == entries[i].value);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const profile::IniDocument original = profile::IniDocument::parse(text);
    check(original.text() == text);

    const auto entries = original.entries();
    profile::IniDocument rewritten = original;
    for (const auto& entry : entries) {
        // Quoted, so blanks and quotes at the ends survive the reader's trimming.
        if (!rewritten.writeString(entry.section, entry.key, "\"" + entry.value + "\"")) {
            // Only names that cannot stand on a line of their own are refused.
            check(entry.section.empty() || entry.key.front() == '[');
        }
    }
    const profile::IniDocument reread = profile::IniDocument::parse(rewritten.text());
    checkSameValues(entries, reread, entries.size());

    if (!entries.empty()) {
        const std::size_t victim = size % entries.size();
        profile::IniDocument pruned = reread;
        pruned.deleteKey(entries[victim].section, entries[victim].key);
        checkSameValues(entries, profile::IniDocument::parse(pruned.text()), victim);
    }

    // A profile saved into the text reads back the values the save wrote.
    profile::ProfileModel model;
    profile::ReadProfile(model, original);
    profile::IniDocument saved = original;
    profile::WriteProfile(model, saved);
    profile::ProfileModel again;
    profile::ReadProfile(again, profile::IniDocument::parse(saved.text()));
    check(again.ScriptVersion == "1.1" && again.TabName == "Aroxa" && again.ConcurrentPVC == 1);
    check(again.ServiceName == model.ServiceName && again.MaxPVC == model.MaxPVC &&
          again.xDSLmodulation == model.xDSLmodulation);
    return 0;
}
