#pragma once

// The panel's English string table: line-state texts, messages, the applet's
// name and title, and the tooltips, each under its string identifier. A
// control's tooltip is the string whose identifier equals the control's.

#include <span>
#include <string_view>

namespace modem {

struct LinkPanelString {
    int id;
    std::string_view text;
};

inline constexpr int kAppletNameId = 1;     // "ADSL"
inline constexpr int kAppletInfoId = 2;     // "ADSL modem information"
inline constexpr int kNoAdminRightsId = 50; // message of a refused reinstallation
inline constexpr int kDefaultPackageNameId = 57;
inline constexpr int kDefaultProviderId = 58;
inline constexpr int kDefaultCopyrightId = 59;
inline constexpr int kAppletTitleId = 57344; // "ADSL modem information", the sheet's caption

// The English text of a string identifier; an empty view for an unknown one.
std::string_view linkPanelText(int id);

// The whole table, sorted by identifier (for translation catalogues).
std::span<const LinkPanelString> linkPanelStrings();

} // namespace modem
