// The fourteen exported operations of libriredur.so, each traced.

#include "SimulatedModem.h"
#include "panel/modem/riredur.h"

#include <string>

using riredur::SimulatedModem;

namespace {

// The modem call runs before the trace is written, so the trace line shows the returned code after
// any delay.
std::int32_t traced(const char* name, std::int32_t result) {
    SimulatedModem::trace(std::string(name) + " -> " + std::to_string(result));
    return result;
}

// Only the name is traced; the result is passed through unlogged.
std::int32_t bare(const char* name, std::int32_t result) {
    SimulatedModem::trace(name);
    return result;
}

// Every export works on the one SimulatedModem that instance returns.
SimulatedModem& modem() {
    return SimulatedModem::instance();
}

} // namespace

extern "C" {

// Driver loading and unloading are traced by name alone, as are MswStart, MswStop and the task bar
// calls.
int32_t OpenAdsl(void) {
    return bare("OpenAdsl", modem().openAdsl());
}

int32_t CloseAdsl(void) {
    return bare("CloseAdsl", modem().closeAdsl());
}

int32_t InitAdsl(void) {
    return bare("InitAdsl", modem().initAdsl());
}

int32_t ExitAdsl(void) {
    return bare("ExitAdsl", modem().exitAdsl());
}

int32_t MswGetStateInfo(void* stateInfo) {
    return traced("MswGetStateInfo", modem().getStateInfo(stateInfo));
}

int32_t MswGetState(void) {
    return traced("MswGetState", modem().getState());
}

// Traced by hand so the selector appears next to the result.
int32_t MswGetData(int32_t selector, void* record) {
    const std::int32_t result = modem().getData(selector, record);
    SimulatedModem::trace("MswGetData " + std::to_string(selector) + " -> " +
                          std::to_string(result));
    return result;
}

int32_t GetManufInfo(void* manufInfo) {
    return traced("GetManufInfo", modem().getManufInfo(manufInfo));
}

int32_t MswGetIconInfo(void* iconInfo) {
    return traced("MswGetIconInfo", modem().getIconInfo(iconInfo));
}

int32_t MswStart(void) {
    return bare("MswStart", modem().start());
}

int32_t MswStop(void) {
    return bare("MswStop", modem().stop());
}

// The OAM control block pointer is handed on to the modem as it is.
int32_t AtmOamCtrl(void* oamControl) {
    return traced("AtmOamCtrl", modem().oamCtrl(oamControl));
}

int32_t TaskBarRun(void) {
    return bare("TaskBarRun", modem().taskBarRun());
}

int32_t TaskBarExit(void) {
    return bare("TaskBarExit", modem().taskBarExit());
}

} // extern "C"
