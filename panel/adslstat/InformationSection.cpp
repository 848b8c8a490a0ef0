/*
 * Builds the Information page for adslstat: package identity, modem firmware version and far-end
 * modem identity. The package details are fixed at construction, while modem fields are fetched
 * through the model only when shown_ allows a refresh. The same shown fields then feed the text
 * rows, the JSON object and the metric samples. kFarEndRows drives all three outputs, so a row
 * added there appears in text, JSON and metrics alike.
 */
#include "InformationSection.h"

#include "TextRows.h"
#include "panel/CompanionLibrary.h"
#include "platform/files/FileSystem.h"
#include "platform/settings/RegFileSettingsStore.h"

namespace adslstat {

namespace {

using namespace linkpanel::infoctl;
using linkpanel::fieldText;

// One far-end identity field: its text label, JSON key, metric label name and the control id used
// to look it up in the shown fields.
struct FarEndRow {
    const char* label;
    const char* name;        // in JSON
    const char* metricLabel; // for monitoring stacks
    int control;
};

constexpr FarEndRow kFarEndRows[] = {
    {"Vendor Code:", "vendorCode", "vendor_code", kVendorCode},
    {"Vendor Country Code:", "vendorCountryCode", "vendor_country_code", kVendorCountryCode},
    {"ITU Revision Number:", "ituRevisionNumber", "itu_revision_number", kItuRevision},
    {"Vendor Specific Info:", "vendorSpecificInfo", "vendor_specific_info", kVendorSpecific},
};

// The companion library's string 60 beside the applet of a build tree, or in
// the suite's library folder of an installed copy.
std::string companionPackageName() {
    constexpr int kCompanionNameId = 60;
    const std::string programDir = platform::programDirectory();
    // The build-tree applet path is tried before the installed one, and the first library that
    // loads supplies the name.
    for (const std::string& applet : {programDir + "/linkpanel.cpl",
                                      programDir + "/../" ADSL_INSTALL_LIBDIR "/linkpanel.cpl"}) {
        const linkpanel::CompanionLibrary library(QString::fromStdString(applet));
        if (library.isLoaded()) {
            return library.string(kCompanionNameId).toStdString();
        }
    }
    // Neither applet loaded, so the package name passed on is empty.
    return {};
}

} // namespace

linkpanel::PackageInfo installedPackage() {
    return linkpanel::readPackageInfo(*platform::openSystemSettings(), companionPackageName());
}

InformationSection::InformationSection(linkpanel::PackageInfo package)
    : package_(std::move(package)) {
    // The model is cleared before shown_ is reset, so before the first read shown_ holds the empty
    // field set rather than whatever the model held.
    model_.clear();
    shown_.reset(model_.fields());
}

void InformationSection::read(modem::ModemLibrary& modem,
                              const linkpanel::RefreshContext& context) {
    // The modem is asked only when shown_ accepts a refresh for this line state and activation;
    // otherwise the earlier fields stay shown, so repeated reads repeat them.
    if (shown_.startRefresh(context.lineState, context.activation)) {
        model_.fetch(modem, context);
        shown_.update(context.lineState, model_.fields());
    }
}

void InformationSection::appendText(std::string& out) const {
    appendHeading(out, "ADSL Package Information");
    appendRow(out, "Package Name:", package_.name);
    appendRow(out, "Package Version:", package_.version);
    // The firmware version comes from the shown fields, so it changes only when a refresh was
    // accepted, like the far-end rows.
    appendRow(out, "Firmware Version:", fieldText(shown_.shown(), kFirmwareVersion));
    appendRow(out, "Manufacturer:", package_.provider);
    appendRow(out, "Copyright:", package_.copyright);
    appendHeading(out, "Far End Modem Identification");
    for (const FarEndRow& row : kFarEndRows) {
        appendRow(out, row.label, fieldText(shown_.shown(), row.control));
    }
}

void InformationSection::addJson(linkpanel::JsonObject& root) const {
    linkpanel::JsonObject package;
    package.str("name", package_.name)
        .str("version", package_.version)
        .str("manufacturer", package_.provider)
        .str("copyright", package_.copyright);
    linkpanel::JsonObject farEnd;
    for (const FarEndRow& row : kFarEndRows) {
        farEnd.str(row.name, fieldText(shown_.shown(), row.control));
    }
    root.object("package", package)
        .str("firmwareVersion", fieldText(shown_.shown(), kFirmwareVersion))
        .object("farEndIdentity", farEnd);
}

void InformationSection::addMetrics(MetricsText& metrics) const {
    std::vector<MetricLabel> identity;
    for (const FarEndRow& row : kFarEndRows) {
        // Each far-end field becomes one label of a single sample, not a sample of its own.
        identity.emplace_back(row.metricLabel, fieldText(shown_.shown(), row.control));
    }
    // An info-style gauge: the value is always "1" and the information sits in the labels.
    metrics.add("adsl_modem_info", MetricsText::Type::Gauge,
                "The installed package and the modem's firmware version.",
                {{"package_name", package_.name},
                 {"package_version", package_.version},
                 {"firmware_version", fieldText(shown_.shown(), kFirmwareVersion)}},
                "1");
    metrics.add("adsl_far_end_info", MetricsText::Type::Gauge,
                "Identification of the far-end modem; empty while the line is not in showtime.",
                std::move(identity), "1");
}

} // namespace adslstat
