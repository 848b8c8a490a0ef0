#pragma once

// The editor's English string table: the application title, the messages of
// the Profile and ATM pages and the tooltips, each under its string
// identifier. A control's tooltip is the string whose identifier equals the
// control's.

#include <span>
#include <string_view>

namespace profile {

struct EditorString {
    int id;
    std::string_view text;
};

inline constexpr int kAboutMenuId = 101;        // "&About..."
inline constexpr int kMakerNoticeId = 2001;     // the About box's notice line
inline constexpr int kInvalidFileNameId = 2002; // "Invalid file name"
inline constexpr int kDuplicateFileNameId = 2003;
inline constexpr int kConfirmDeleteId = 2004;
inline constexpr int kSavePromptId = 2005;
inline constexpr int kFileFilterId = 2006;
inline constexpr int kImportTitleId = 2007;
inline constexpr int kInvalidPvcNameId = 2008;
inline constexpr int kDuplicatePvcNameId = 2009;
inline constexpr int kConfirmRemovePvcId = 2010;
// Failures of the file system, each followed by its reason.
inline constexpr int kSaveFailedId = 2101;
inline constexpr int kDeleteFailedId = 2102;
inline constexpr int kImportFailedId = 2103;
inline constexpr int kExportFailedId = 2104;
// A profile file opened from outside the editor (its command line, the file manager).
inline constexpr int kImportOpenedId = 2105; // outside the profile directory: import it?
inline constexpr int kNotAProfileId = 2106;
inline constexpr int kApplicationTitleId = 57344; // "ADSL Profile Editor"
// The prompts of the numeric fields (VPI, VCI, MTU); %1 and %2 are the bounds.
inline constexpr int kEnterPositiveIntegerId = 61440;
inline constexpr int kEnterIntegerBetweenId = 61441;

// The English text of a string identifier; an empty view for an unknown one.
std::string_view editorText(int id);

// The whole table, sorted by identifier (for translation catalogues).
std::span<const EditorString> editorStrings();

} // namespace profile
