#pragma once

#include "AdslstatSection.h"
#include "StatusSection.h"
#include "panel/core/PackageInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace adslstat {

// One reading of everything the panel's pages show: the Status section polls
// the line state, then every other page's section reads for that state, in
// the order of the sheet. The sections keep what they read, so the report
// prints it as text, JSON or metrics; --watch and the metrics server read the
// same report again.
class AdslstatReport {
public:
    // The package block shows `package`: the built-in texts unless given.
    explicit AdslstatReport(std::int32_t useIsdn,
                            linkpanel::PackageInfo package = linkpanel::builtInPackageInfo());

    void read(modem::ModemLibrary& modem);
    std::string text() const;
    std::string json() const;
    // The text exposition format of monitoring stacks: the values of json().
    std::string metrics() const;

    std::int32_t lineState() const { return status_.lineState(); }

private:
    StatusSection status_;
    std::vector<std::unique_ptr<AdslstatSection>> pages_; // after Status
};

} // namespace adslstat
