#pragma once

#include "StatusDisplay.h"

#include <map>
#include <string>

namespace linkpanel {

// The Status page's fields as plain values: what each text control holds and
// which buttons are enabled, starting as the dialog starts (empty texts, "0"
// in the four bit rates, both buttons enabled). adslstat keeps one of these
// and applies the same updates the page applies to its widgets.
class StatusFields {
public:
    StatusFields();

    void apply(const StatusUpdate& update);

    const std::string& text(int controlId) const;
    bool enabled(int controlId) const;

private:
    std::map<int, std::string> texts_;
    std::map<int, bool> enabled_;
};

} // namespace linkpanel
