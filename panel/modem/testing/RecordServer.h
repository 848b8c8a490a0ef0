#pragma once

// A modem library that serves fixed record bytes as a driver would, for
// benchmarks and for counting what an idle refresh costs: a showtime line
// with counters and defects; every other operation succeeds and does
// nothing. Serving a record allocates nothing.

#include "panel/modem/ModemLibrary.h"
#include "panel/modem/Records.h"

#include <array>
#include <cstring>
#include <map>
#include <vector>

namespace modem::testing {

// Serves fixed record bytes; every other operation succeeds and does nothing.
class RecordServer : public ModemLibrary {
public:
    RecordServer() {
        MswStateInfo{9, 4, -1, -1, 36'610'000'000}.encode(stateInfo_);
        put<kNearEndLineDataSize>(4, NearEndLineData{81, 12, 25, 60, 2});
        FarEndLineData farEnd{33, -3, -10, 255, {}};
        farEnd.bitAllocation.fill(0x9A);
        put<kFarEndLineDataSize>(5, farEnd);
        ErrorCounters counters;
        counters.nearFecFast = 65535;
        counters.farCrcInterleaved = 12;
        put<kErrorCountersSize>(0, counters);
        put<kDefectFlagsSize>(1, DefectFlags{0x14, 0x180});
    }
    // Moves the counters on, as a line with errors does.
    void tick() {
        std::byte& low = records_[0][0];
        low = static_cast<std::byte>(std::to_integer<int>(low) + 1);
    }

    std::int32_t OpenAdsl() override { return 0; }
    std::int32_t CloseAdsl() override { return 0; }
    std::int32_t InitAdsl() override { return 0; }
    std::int32_t ExitAdsl() override { return 0; }
    std::int32_t MswGetStateInfo(std::byte* record) override {
        std::memcpy(record, stateInfo_.data(), stateInfo_.size());
        return 0;
    }
    std::int32_t MswGetState() override { return 9; }
    std::int32_t MswGetData(std::int32_t selector, std::byte* record) override {
        const auto it = records_.find(selector);
        if (it == records_.end()) {
            return -1;
        }
        std::memcpy(record, it->second.data(), it->second.size());
        return 0;
    }
    std::int32_t GetManufInfo(std::byte*) override { return -1; }
    std::int32_t MswGetIconInfo(std::byte*) override { return -1; }
    std::int32_t MswStart() override { return 0; }
    std::int32_t MswStop() override { return 0; }
    std::int32_t AtmOamCtrl(std::byte*) override { return -1; }
    std::int32_t TaskBarRun() override { return 0; }
    std::int32_t TaskBarExit() override { return 0; }

private:
    template <std::size_t Size, typename Record>
    void put(std::int32_t selector, const Record& record) {
        std::vector<std::byte> bytes(Size);
        record.encode(std::span<std::byte, Size>(bytes));
        records_[selector] = std::move(bytes);
    }

    std::array<std::byte, kMswStateInfoSize> stateInfo_{};
    std::map<std::int32_t, std::vector<std::byte>> records_;
};

} // namespace modem::testing
