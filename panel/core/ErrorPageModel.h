#pragma once

#include "PageModel.h"
#include "panel/modem/Records.h"

#include <array>
#include <cstdint>

namespace linkpanel {

// Control identifiers of the Errors page (dialog 103).
namespace errorctl {
inline constexpr int kNearFecFast = 1010;
inline constexpr int kNearCrcFast = 1011;
inline constexpr int kNearHecFast = 1012;
inline constexpr int kFarFecFast = 1013;
inline constexpr int kFarCrcFast = 1014;
inline constexpr int kFarHecFast = 1015;
inline constexpr int kNearFecInterleaved = 1016;
inline constexpr int kNearCrcInterleaved = 1017;
inline constexpr int kNearHecInterleaved = 1018;
inline constexpr int kFarFecInterleaved = 1019;
inline constexpr int kFarCrcInterleaved = 1020;
inline constexpr int kFarHecInterleaved = 1021;
} // namespace errorctl

// One of the twelve counters: its control, its field of ErrorCounters and
// its name in adslstat's JSON.
struct ErrorCounterField {
    int controlId;
    std::uint16_t modem::ErrorCounters::*counter;
    const char* name;
};

// In the order the page writes them: near end fast FEC, CRC, HEC, near end
// interleaved FEC, CRC, HEC, then the same for the far end.
inline constexpr std::size_t kErrorCounterCount = 12;
extern const std::array<ErrorCounterField, kErrorCounterCount> kErrorCounterFields;

// The Errors page's data: the error counters (selector 0), read only in
// SHOWTIME_L0 and zero otherwise. Each counter is an unsigned 16-bit number
// shown in decimal, 0 to 65535.
class ErrorPageModel : public PageModel {
public:
    void clear() override { counters_ = {}; }
    void fetch(modem::ModemLibrary& modem, const RefreshContext& context) override;
    void writeFields(PageFields& fields) const override;

    const modem::ErrorCounters& counters() const { return counters_; }

private:
    modem::ErrorCounters counters_;
};

} // namespace linkpanel
