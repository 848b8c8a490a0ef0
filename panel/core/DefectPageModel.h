#pragma once

#include "PageModel.h"
#include "panel/modem/Records.h"

#include <array>
#include <cstdint>

namespace linkpanel {

// Control identifiers of the Defects page (dialog 104).
namespace defectctl {
inline constexpr int kNearLossOfCellDelineation = 1022;
inline constexpr int kNearLossOfMargin = 1023;
inline constexpr int kNearLossOfFrame = 1024;
inline constexpr int kNearLossOfPower = 1025;
inline constexpr int kNearLossOfSignal = 1026;
inline constexpr int kFarLossOfCellDelineation = 1027;
inline constexpr int kFarLossOfMargin = 1028;
inline constexpr int kFarLossOfFrame = 1029;
inline constexpr int kFarLossOfPower = 1030;
inline constexpr int kFarLossOfSignal = 1031;
inline constexpr int kFarDyingGasp = 1032;
} // namespace defectctl

// One defect box: its control, the defect word it reads, the bits that check
// it (either of two, for loss of cell delineation on the fast and the
// interleaved channel) and its name in adslstat's JSON.
struct DefectBoxField {
    int controlId;
    bool farEnd;
    std::uint32_t mask;
    const char* name;
};

// Near end first, in the order the page writes them.
inline constexpr std::size_t kDefectBoxCount = 11;
extern const std::array<DefectBoxField, kDefectBoxCount> kDefectBoxFields;
// The box of a control, or null.
const DefectBoxField* findDefectBox(int controlId);

// The Defects page's data: the defect flags (selector 1), read only in
// SHOWTIME_L0 and zero otherwise. A box is checked when any bit of its mask
// is set in its word; bits 0x01, 0x02, the near end's 0x100 and everything
// above 0x100 are shown nowhere.
class DefectPageModel : public PageModel {
public:
    void clear() override { flags_ = {}; }
    void fetch(modem::ModemLibrary& modem, const RefreshContext& context) override;
    void writeFields(PageFields& fields) const override;

    const modem::DefectFlags& flags() const { return flags_; }

private:
    modem::DefectFlags flags_;
};

} // namespace linkpanel
