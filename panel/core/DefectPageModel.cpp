/*
 * Shows the defect flags as eleven check boxes. fetch zeroes the flags and reads the record only
 * when the line state is SHOWTIME_L0, so in any other state every box is unchecked. writeFields
 * then checks each box from the near or far word by its mask, in the order of kDefectBoxFields.
 */
#include "DefectPageModel.h"

#include "ModemQueries.h"

namespace linkpanel {

namespace defect = modem::defect;
using namespace defectctl;

// Near and far entries share masks and JSON names; farEnd picks the word, and the table order is
// the order of the written fields.
const std::array<DefectBoxField, kDefectBoxCount> kDefectBoxFields = {{
    {kNearLossOfCellDelineation, false, defect::kLossOfCellDelineation, "lossOfCellDelineation"},
    {kNearLossOfMargin, false, defect::kLossOfMargin, "lossOfMargin"},
    {kNearLossOfPower, false, defect::kLossOfPower, "lossOfPower"},
    {kNearLossOfFrame, false, defect::kLossOfFrame, "lossOfFrame"},
    {kNearLossOfSignal, false, defect::kLossOfSignal, "lossOfSignal"},
    {kFarLossOfCellDelineation, true, defect::kLossOfCellDelineation, "lossOfCellDelineation"},
    {kFarLossOfMargin, true, defect::kLossOfMargin, "lossOfMargin"},
    {kFarLossOfPower, true, defect::kLossOfPower, "lossOfPower"},
    {kFarLossOfFrame, true, defect::kLossOfFrame, "lossOfFrame"},
    {kFarLossOfSignal, true, defect::kLossOfSignal, "lossOfSignal"},
    {kFarDyingGasp, true, defect::kDyingGasp, "dyingGasp"},
}};

// A linear search over the eleven entries.
const DefectBoxField* findDefectBox(int controlId) {
    for (const DefectBoxField& box : kDefectBoxFields) {
        if (box.controlId == controlId) {
            return &box;
        }
    }
    return nullptr;
}

void DefectPageModel::fetch(modem::ModemLibrary& modem, const RefreshContext& context) {
    // Clearing first keeps a skipped read from showing the previous reading's flags.
    clear();
    if (context.lineState == modem::kShowtimeL0) {
        fetchRecord<modem::DefectFlags, modem::kDefectFlagsSize>(
            modem, modem::MswDataSelector::DefectFlags, flags_);
    }
}

void DefectPageModel::writeFields(PageFields& fields) const {
    fields.resize(kDefectBoxFields.size());
    for (std::size_t i = 0; i < kDefectBoxFields.size(); ++i) {
        const DefectBoxField& box = kDefectBoxFields[i];
        const std::uint32_t word = box.farEnd ? flags_.farDefects : flags_.nearDefects;
        // Any bit of the mask set in the word checks the box, so a two-bit mask checks it when
        // either bit is set.
        setCheckField(fields[i], box.controlId, (word & box.mask) != 0);
    }
}

} // namespace linkpanel
