// Fuzzes what the pages show of the modem's records: a modem library that
// answers every call with bytes and result codes taken from the input feeds
// the Status page's display, the Line, Errors, Defects and Information page
// models and the Test page's loopback counters, refresh after refresh, as a
// driver that answers with garbage would.

#include "panel/core/DefectPageModel.h"
#include "panel/core/ErrorPageModel.h"
#include "panel/core/InfoModel.h"
#include "panel/core/LinePageModel.h"
#include "panel/core/ModemQueries.h"
#include "panel/core/OamLoopback.h"
#include "panel/core/StatusDisplay.h"
#include "panel/core/StatusFields.h"
#include "panel/modem/ModemLibrary.h"
#include "panel/modem/Records.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <variant>

namespace {

// Far longer than any field a page shows; a longer text means a decoder read
// past its record.
constexpr std::size_t kLongestField = 256;

class FuzzedModem : public modem::ModemLibrary {
public:
    explicit FuzzedModem(std::span<const std::uint8_t> data) : data_(data) {}

    bool exhausted() const { return data_.empty(); }

    std::uint8_t byte() {
        if (data_.empty()) {
            return 0;
        }
        const std::uint8_t value = data_.front();
        data_ = data_.subspan(1);
        return value;
    }

    std::int32_t int32() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value |= static_cast<std::uint32_t>(byte()) << (8 * i);
        }
        return static_cast<std::int32_t>(value);
    }

    std::int32_t OpenAdsl() override { return result(); }
    std::int32_t CloseAdsl() override { return result(); }
    std::int32_t InitAdsl() override { return result(); }
    std::int32_t ExitAdsl() override { return result(); }
    std::int32_t MswGetStateInfo(std::byte* stateInfo) override {
        return answer(stateInfo, modem::kMswStateInfoSize);
    }
    std::int32_t MswGetState() override { return int32(); }
    std::int32_t MswGetData(std::int32_t selector, std::byte* record) override {
        const std::size_t size = modem::recordSize(selector);
        if (size == 0) {
            std::abort(); // a page asked for a selector it has no buffer size for
        }
        return answer(record, size);
    }
    std::int32_t GetManufInfo(std::byte* manufInfo) override {
        return answer(manufInfo, modem::kManufInfoSize);
    }
    std::int32_t MswGetIconInfo(std::byte* iconInfo) override {
        return answer(iconInfo, modem::kIconInfoSize);
    }
    std::int32_t MswStart() override { return result(); }
    std::int32_t MswStop() override { return result(); }
    std::int32_t AtmOamCtrl(std::byte* oamControl) override {
        return answer(oamControl, modem::kOamControlSize);
    }
    std::int32_t TaskBarRun() override { return result(); }
    std::int32_t TaskBarExit() override { return result(); }

private:
    // Mostly success; otherwise any code a driver may return.
    std::int32_t result() {
        const std::uint8_t pick = byte();
        return pick < 192 ? 0 : static_cast<std::int32_t>(static_cast<std::int8_t>(byte()));
    }

    // Fills exactly `size` bytes, from the input and then zeros, on success.
    std::int32_t answer(std::byte* buffer, std::size_t size) {
        const std::int32_t code = result();
        if (code != 0) {
            return code;
        }
        const std::size_t taken = std::min(size, data_.size());
        std::memcpy(buffer, data_.data(), taken);
        std::memset(buffer + taken, 0, size - taken);
        data_ = data_.subspan(taken);
        return 0;
    }

    std::span<const std::uint8_t> data_;
};

void checkText(const std::string& text) {
    if (text.size() > kLongestField) {
        std::abort();
    }
}

void checkFields(const linkpanel::PageFields& fields) {
    for (const linkpanel::PageField& field : fields) {
        if (const auto* text = std::get_if<std::string>(&field.value)) {
            checkText(*text);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedModem modem({data, size});
    linkpanel::LinePageModel line;
    linkpanel::ErrorPageModel errors;
    linkpanel::DefectPageModel defects;
    linkpanel::InfoModel info;
    std::array<linkpanel::PageModel*, 4> models = {&line, &errors, &defects, &info};
    std::array<linkpanel::ShownFields, 4> shown = {
        linkpanel::ShownFields(linkpanel::Rewrite::Always),
        linkpanel::ShownFields(linkpanel::Rewrite::ChangedFields),
        linkpanel::ShownFields(linkpanel::Rewrite::StateChange),
        linkpanel::ShownFields(linkpanel::Rewrite::ChangedFields)};
    for (std::size_t i = 0; i < models.size(); ++i) {
        models[i]->clear();
        shown[i].reset(models[i]->fields());
    }

    modem::MswStateInfo shownState = linkpanel::initialShownStateInfo();
    linkpanel::StatusFields status;
    linkpanel::OamLoopback loopback;
    linkpanel::OamCounterDisplay counters;

    // A bounded number of refreshes, each as a timer tick of every page.
    for (int refresh = 0; refresh < 16 && !modem.exhausted(); ++refresh) {
        // The Status page's poll.
        const modem::MswStateInfo next = linkpanel::queryStateInfo(modem).info;
        const linkpanel::BitRates rates = linkpanel::bitRatesWanted(shownState, next)
                                              ? linkpanel::fetchBitRates(modem)
                                              : linkpanel::BitRates{};
        const linkpanel::StatusUpdate update =
            linkpanel::statusDisplayUpdate(shownState, next, rates);
        for (const linkpanel::ControlText& text : update.texts) {
            checkText(text.text);
        }
        status.apply(update);
        shownState = next;

        // The record pages, in the line state the modem reports now.
        const linkpanel::RefreshContext context{linkpanel::queryLineState(modem),
                                                (modem.byte() & 1) != 0};
        for (std::size_t i = 0; i < models.size(); ++i) {
            if (!shown[i].startRefresh(context.lineState, context.activation)) {
                continue;
            }
            models[i]->fetch(modem, context);
            const linkpanel::PageFields fields = models[i]->fields();
            checkFields(fields);
            checkFields(shown[i].update(context.lineState, fields));
        }

        // The Test page: an exchange on an input circuit and its counters.
        const std::uint8_t action = modem.byte();
        if ((action & 3) == 0) {
            loopback.setGeneration(modem, (action & 4) != 0, modem.byte(), modem.byte());
        } else if ((action & 3) == 1) {
            loopback.resetCounters(modem);
        } else {
            loopback.exchange(modem);
        }
        for (const linkpanel::ControlText& text :
             counters.update(linkpanel::oamCounters(loopback.record()))) {
            checkText(text.text);
        }
    }
    loopback.stopGeneration(modem);
    return 0;
}
