// Scenario files and stored line states come from disk and may hold
// anything: both readers must take any bytes without a fault, and a state
// that was read must survive being written and read again.

#include "riredur/LineState.h"
#include "riredur/Scenario.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const riredur::Scenario scenario = riredur::parseScenario(text);
    for (const auto& [entry, bytes] : scenario.records) {
        if (bytes.empty()) {
            std::abort();
        }
    }
    if (const auto state = riredur::parseState(text)) {
        const auto again = riredur::parseState(riredur::serializeState(*state));
        if (!again) {
            std::abort();
        }
    }
    return 0;
}
