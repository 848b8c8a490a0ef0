#include "CplDispatch.h"

#include "CPanelApp.h"
#include "panel/modem/LinkPanelStrings.h"

#include <algorithm>
#include <string_view>

namespace linkpanel {

namespace {

constexpr std::int32_t kAppletIcon = 1000;

template <std::size_t Size> void copyBounded(char (&target)[Size], std::string_view text) {
    const std::size_t count = std::min(text.size(), Size - 1);
    std::copy_n(text.data(), count, target);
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
    copyBounded(description.name, modem::linkPanelText(modem::kAppletNameId));
    copyBounded(description.info, modem::linkPanelText(modem::kAppletInfoId));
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
        if (param2 != 0) {
            fillDescription(*reinterpret_cast<cpl::CplDescription*>(param2));
        }
        return 0;
    default:
        return 1;
    }
}

} // namespace linkpanel
