/*
 * Answers the host's control-panel messages for the applet. dispatchCplMessage turns each message
 * into its return value, opens the panel on a double-click and, for the new-style inquiry, fills
 * the caller's description through fillDescription. The name and information texts come from the
 * translated string table and are cut by copyBounded to fit the description's fixed character
 * arrays.
 */
#include "CplDispatch.h"

#include "CPanelApp.h"
#include "PanelText.h"
#include "panel/modem/LinkPanelStrings.h"

#include <algorithm>

namespace linkpanel {

namespace {

constexpr std::int32_t kAppletIcon = 1000;

// Copies as much of a UTF-8 text as fits before the terminating zero, never
// cutting a character in two.
template <std::size_t Size> void copyBounded(char (&target)[Size], const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const auto size = static_cast<std::size_t>(utf8.size());
    std::size_t count = std::min(size, Size - 1);
    // utf8[count] is the first byte left out; a byte of the form 10xxxxxx continues a character,
    // so stepping back to its lead byte drops the whole character. Example: "aé" is 61 C3 A9 and
    // Size 3 gives count 2; utf8[2] is A9, so count becomes 1 and only "a" is copied.
    while (count > 0 && count < size && (static_cast<unsigned char>(utf8[count]) & 0xC0) == 0x80) {
        --count;
    }
    std::copy_n(utf8.constData(), count, target);
    // Zeroes everything after the text, so the array holds no leftover bytes and always ends in a
    // zero.
    std::fill(target + count, target + Size, '\0');
}

} // namespace

void fillDescription(cpl::CplDescription& description) {
    description = cpl::CplDescription{};
    description.size = sizeof(cpl::CplDescription);
    description.flags = 0;
    description.helpContext = 0;
    description.appletData = 0;
    description.iconId = kAppletIcon;
    copyBounded(description.name, panelText(modem::kAppletNameId));
    copyBounded(description.info, panelText(modem::kAppletInfoId));
}

std::int32_t dispatchCplMessage(CPanelApp& app, void* window, std::uint32_t message,
                                std::intptr_t /*param1*/, std::intptr_t param2) {
    switch (message) {
    case cpl::kInit:
    case cpl::kGetCount:
    case cpl::kSelect:
    case cpl::kStop:
        return 1;
    case cpl::kInquire:
    case cpl::kExit:
        return 0;
    case cpl::kDblClk:
        app.OpenPanel(static_cast<QWidget*>(window));
        return 0;
    case cpl::kNewInquire:
        // A zero param2 carries no description to fill, so the message is answered without
        // writing.
        if (param2 != 0) {
            fillDescription(*reinterpret_cast<cpl::CplDescription*>(param2));
        }
        return 0;
    default:
        return 1;
    }
}

} // namespace linkpanel
