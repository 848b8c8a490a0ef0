#pragma once

// The modem library linked by its exported names: each operation forwards to
// the C function of the same name.

#include "ModemLibrary.h"

namespace modem {

class LinkedModemLibrary : public ModemLibrary {
public:
    std::int32_t OpenAdsl() override;
    std::int32_t CloseAdsl() override;
    std::int32_t InitAdsl() override;
    std::int32_t ExitAdsl() override;
    std::int32_t MswGetStateInfo(std::byte* stateInfo) override;
    std::int32_t MswGetState() override;
    std::int32_t MswGetData(std::int32_t selector, std::byte* record) override;
    std::int32_t GetManufInfo(std::byte* manufInfo) override;
    std::int32_t MswGetIconInfo(std::byte* iconInfo) override;
    std::int32_t MswStart() override;
    std::int32_t MswStop() override;
    std::int32_t AtmOamCtrl(std::byte* oamControl) override;
    std::int32_t TaskBarRun() override;
    std::int32_t TaskBarExit() override;
};

} // namespace modem
