/*
 * Implements each operation of the ModemLibrary interface by calling the C function of the same
 * name directly, passing the selector and buffer pointer unchanged and returning its result as it
 * is. Because every operation is called directly, the program must be linked with the library, and
 * no operation is ever answered with -1 in place of a call.
 */
#include "LinkedModemLibrary.h"

#include "riredur.h"

namespace modem {

// The global-scope qualifier is needed because the member has the same name; without it the call
// would resolve to this member and recurse.
std::int32_t LinkedModemLibrary::OpenAdsl() {
    return ::OpenAdsl();
}

std::int32_t LinkedModemLibrary::CloseAdsl() {
    return ::CloseAdsl();
}

std::int32_t LinkedModemLibrary::InitAdsl() {
    return ::InitAdsl();
}

std::int32_t LinkedModemLibrary::ExitAdsl() {
    return ::ExitAdsl();
}

std::int32_t LinkedModemLibrary::MswGetStateInfo(std::byte* stateInfo) {
    return ::MswGetStateInfo(stateInfo);
}

std::int32_t LinkedModemLibrary::MswGetState() {
    return ::MswGetState();
}

std::int32_t LinkedModemLibrary::MswGetData(std::int32_t selector, std::byte* record) {
    return ::MswGetData(selector, record);
}

std::int32_t LinkedModemLibrary::GetManufInfo(std::byte* manufInfo) {
    return ::GetManufInfo(manufInfo);
}

std::int32_t LinkedModemLibrary::MswGetIconInfo(std::byte* iconInfo) {
    return ::MswGetIconInfo(iconInfo);
}

std::int32_t LinkedModemLibrary::MswStart() {
    return ::MswStart();
}

std::int32_t LinkedModemLibrary::MswStop() {
    return ::MswStop();
}

std::int32_t LinkedModemLibrary::AtmOamCtrl(std::byte* oamControl) {
    return ::AtmOamCtrl(oamControl);
}

std::int32_t LinkedModemLibrary::TaskBarRun() {
    return ::TaskBarRun();
}

std::int32_t LinkedModemLibrary::TaskBarExit() {
    return ::TaskBarExit();
}

} // namespace modem
