#pragma once

#include "PageModel.h"
#include "panel/modem/Records.h"

#include <cstdint>
#include <string>

namespace linkpanel {

// Control identifiers of the Line page (dialog 102).
namespace linectl {
inline constexpr int kModulation = 1033;
inline constexpr int kDownCapacity = 1034;
inline constexpr int kDownMargin = 1035;
inline constexpr int kDownAttenuation = 1036;
inline constexpr int kDownPower = 1037;
inline constexpr int kUpCapacity = 1038;
inline constexpr int kUpMargin = 1039;
inline constexpr int kUpAttenuation = 1040;
inline constexpr int kUpPower = 1041;
inline constexpr int kSubscriberLine = 1066;
} // namespace linectl

// The Line page's data: the near-end (selector 4) and far-end (selector 5)
// line data, read only in SHOWTIME_L0; each record is zero when its request
// failed or the line is in another state. The fields are the modulation name
// and the eight values of both directions, output powers crossed over,
// margins and powers signed, attenuations unsigned, all with two decimals.
class LinePageModel : public PageModel {
public:
    void clear() override;
    void fetch(modem::ModemLibrary& modem, const RefreshContext& context) override;
    void writeFields(PageFields& fields) const override;

    const modem::NearEndLineData& nearEnd() const { return nearEnd_; }
    const modem::FarEndLineData& farEnd() const { return farEnd_; }

private:
    modem::NearEndLineData nearEnd_;
    modem::FarEndLineData farEnd_;
};

// The subscriber line the package is set up for: "ISDN" for a non-zero
// useISDN setting, "POTS" otherwise. Set once; no refresh touches it.
std::string subscriberLineText(std::int32_t useIsdn);

} // namespace linkpanel
