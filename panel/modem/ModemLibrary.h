#pragma once

#include <cstddef>
#include <cstdint>

namespace modem {

// The modem control library as the programs see it: one virtual per
// operation of the library, so pages and documents run against the linked
// library, a library loaded at run time, or a scripted fake in tests.
//
// Record buffers are passed as a pointer without a length, as the library
// takes them: the caller owns a buffer of exactly the record's size.
class ModemLibrary {
public:
    virtual ~ModemLibrary() = default;

    virtual std::int32_t OpenAdsl() = 0;
    virtual std::int32_t CloseAdsl() = 0;
    virtual std::int32_t InitAdsl() = 0;
    virtual std::int32_t ExitAdsl() = 0;
    virtual std::int32_t MswGetStateInfo(std::byte* stateInfo) = 0;
    virtual std::int32_t MswGetState() = 0;
    virtual std::int32_t MswGetData(std::int32_t selector, std::byte* record) = 0;
    virtual std::int32_t GetManufInfo(std::byte* manufInfo) = 0;
    virtual std::int32_t MswGetIconInfo(std::byte* iconInfo) = 0;
    virtual std::int32_t MswStart() = 0;
    virtual std::int32_t MswStop() = 0;
    virtual std::int32_t AtmOamCtrl(std::byte* oamControl) = 0;
    virtual std::int32_t TaskBarRun() = 0;
    virtual std::int32_t TaskBarExit() = 0;
};

} // namespace modem
