#pragma once

#include "panel/history/HistoryRecords.h"
#include "panel/modem/ModemLibrary.h"
#include "panel/modem/Records.h"

namespace adslstat {

// A modem library in front of the real one that keeps what the pages' reads
// brought back, so that the recorder samples the line with exactly the calls,
// and the rules, of the panel: the state info or its substitute after a
// failed query, the records read in SHOWTIME_L0 (zero when not read or when
// the read failed), and the bit rates as the Status page keeps them (read on
// the poll into SHOWTIME_L0, shown as 0 in any other state).
class SampleCapture : public modem::ModemLibrary {
public:
    explicit SampleCapture(modem::ModemLibrary& modem) : modem_(modem) {}

    // Forgets the records of the last reading (not the bit rates).
    void begin();
    // What the reading since begin() brought, stamped with `time`.
    history::Sample sample(history::Millis time) const;

    std::int32_t OpenAdsl() override { return modem_.OpenAdsl(); }
    std::int32_t CloseAdsl() override { return modem_.CloseAdsl(); }
    std::int32_t InitAdsl() override { return modem_.InitAdsl(); }
    std::int32_t ExitAdsl() override { return modem_.ExitAdsl(); }
    std::int32_t MswGetStateInfo(std::byte* stateInfo) override;
    std::int32_t MswGetState() override { return modem_.MswGetState(); }
    std::int32_t MswGetData(std::int32_t selector, std::byte* record) override;
    std::int32_t GetManufInfo(std::byte* manufInfo) override {
        return modem_.GetManufInfo(manufInfo);
    }
    std::int32_t MswGetIconInfo(std::byte* iconInfo) override {
        return modem_.MswGetIconInfo(iconInfo);
    }
    std::int32_t MswStart() override { return modem_.MswStart(); }
    std::int32_t MswStop() override { return modem_.MswStop(); }
    std::int32_t AtmOamCtrl(std::byte* oamControl) override {
        return modem_.AtmOamCtrl(oamControl);
    }
    std::int32_t TaskBarRun() override { return modem_.TaskBarRun(); }
    std::int32_t TaskBarExit() override { return modem_.TaskBarExit(); }

private:
    modem::ModemLibrary& modem_;
    modem::MswStateInfo info_;
    modem::ErrorCounters counters_;
    modem::DefectFlags defects_;
    modem::NearEndLineData nearEnd_;
    modem::FarEndLineData farEnd_;
    std::array<std::uint16_t, 4> rates_{};
};

// A modem library that answers with one stored sample, so that the panel's
// own sections turn a sample back into the texts and JSON of adslstat.
class SampleReplay : public modem::ModemLibrary {
public:
    explicit SampleReplay(const history::Sample& sample) : sample_(sample) {}

    std::int32_t OpenAdsl() override { return 0; }
    std::int32_t CloseAdsl() override { return 0; }
    std::int32_t InitAdsl() override { return 0; }
    std::int32_t ExitAdsl() override { return 0; }
    std::int32_t MswGetStateInfo(std::byte* stateInfo) override;
    std::int32_t MswGetState() override { return sample_.modemState; }
    std::int32_t MswGetData(std::int32_t selector, std::byte* record) override;
    std::int32_t GetManufInfo(std::byte*) override { return -1; }
    std::int32_t MswGetIconInfo(std::byte*) override { return -1; }
    std::int32_t MswStart() override { return -1; }
    std::int32_t MswStop() override { return -1; }
    std::int32_t AtmOamCtrl(std::byte*) override { return -1; }
    std::int32_t TaskBarRun() override { return -1; }
    std::int32_t TaskBarExit() override { return -1; }

private:
    history::Sample sample_;
};

} // namespace adslstat
