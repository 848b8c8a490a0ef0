/*
 * Reads the four pages the history keeps, Status first, because its line state forms the refresh
 * context that the Line, Errors and Defects sections read with.
 */
#include "SampleReport.h"

namespace adslstat {

void SampleReport::read(modem::ModemLibrary& modem) {
    status_.read(modem, {});
    const linkpanel::RefreshContext context{status_.lineState(), false};
    line_.read(modem, context);
    errors_.read(modem, context);
    defects_.read(modem, context);
}

void SampleReport::addJson(linkpanel::JsonObject& root) const {
    status_.addJson(root);
    line_.addJson(root);
    errors_.addJson(root);
    defects_.addJson(root);
}

} // namespace adslstat
