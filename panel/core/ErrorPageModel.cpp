/*
 * Shows twelve error counters as decimal text fields. fetch zeroes the counters and reads the
 * record only in SHOWTIME_L0. writeFields walks kErrorCounterFields, reading each counter through
 * its member pointer and formatting it for its control.
 */
#include "ErrorPageModel.h"

#include "ModemQueries.h"
#include "panel/modem/Conversions.h"

namespace linkpanel {

using EC = modem::ErrorCounters;
using namespace errorctl;

// The page order here is not control-id order: the near interleaved controls 1016 to 1018 come
// before the far fast ones 1013 to 1015, and entry i is written to fields[i].
const std::array<ErrorCounterField, kErrorCounterCount> kErrorCounterFields = {{
    {kNearFecFast, &EC::nearFecFast, "nearFecFast"},
    {kNearCrcFast, &EC::nearCrcFast, "nearCrcFast"},
    {kNearHecFast, &EC::nearHecFast, "nearHecFast"},
    {kNearFecInterleaved, &EC::nearFecInterleaved, "nearFecInterleaved"},
    {kNearCrcInterleaved, &EC::nearCrcInterleaved, "nearCrcInterleaved"},
    {kNearHecInterleaved, &EC::nearHecInterleaved, "nearHecInterleaved"},
    {kFarFecFast, &EC::farFecFast, "farFecFast"},
    {kFarCrcFast, &EC::farCrcFast, "farCrcFast"},
    {kFarHecFast, &EC::farHecFast, "farHecFast"},
    {kFarFecInterleaved, &EC::farFecInterleaved, "farFecInterleaved"},
    {kFarCrcInterleaved, &EC::farCrcInterleaved, "farCrcInterleaved"},
    {kFarHecInterleaved, &EC::farHecInterleaved, "farHecInterleaved"},
}};

void ErrorPageModel::fetch(modem::ModemLibrary& modem, const RefreshContext& context) {
    clear();
    // Outside SHOWTIME_L0 the zeroed counters are shown.
    if (context.lineState == modem::kShowtimeL0) {
        fetchRecord<EC, modem::kErrorCountersSize>(modem, modem::MswDataSelector::ErrorCounters,
                                                   counters_);
    }
}

void ErrorPageModel::writeFields(PageFields& fields) const {
    fields.resize(kErrorCounterFields.size());
    for (std::size_t i = 0; i < kErrorCounterFields.size(); ++i) {
        const ErrorCounterField& field = kErrorCounterFields[i];
        // The member pointer picks the counter named in the table, so a new counter needs only a
        // table entry and a larger kErrorCounterCount.
        setTextField(fields[i], field.controlId, modem::formatUnsigned(counters_.*field.counter));
    }
}

} // namespace linkpanel
