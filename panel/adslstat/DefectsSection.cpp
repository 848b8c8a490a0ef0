/*
 * Turns the Defects page's model into adslstat output. read fetches the model for the given
 * context and keeps a copy of its fields. Text, JSON and metrics all walk the same near-end and
 * far-end box lists, so they give the boxes in the page's top-to-bottom order. Text uses the
 * page's captions, while JSON keys and metric labels use the name findDefectBox gives each box.
 */
#include "DefectsSection.h"

#include "TextRows.h"

#include <map>

namespace adslstat {

namespace {

using namespace linkpanel::defectctl;

// The boxes' captions, as the page shows them.
const std::map<int, const char*> kCaptions = {
    {kNearLossOfCellDelineation, "Loss of Cell Delineation (LoCD)"},
    {kNearLossOfMargin, "Loss of Margin (LoM)"},
    {kNearLossOfFrame, "Loss of Frame (LoF)"},
    {kNearLossOfPower, "Loss of Power (LoP)"},
    {kNearLossOfSignal, "Loss of Signal (LoS)"},
    {kFarLossOfCellDelineation, "Loss of Cell Delineation (LoCD)"},
    {kFarLossOfMargin, "Loss of Margin (LoM)"},
    {kFarLossOfFrame, "Loss of Frame (LoF)"},
    {kFarLossOfPower, "Loss of Power (LoP)"},
    {kFarLossOfSignal, "Loss of Signal (LoS)"},
    {kFarDyingGasp, "Dying Gasp message received"},
};

// The boxes from top to bottom, as the page lays them out.
constexpr int kNearBoxes[] = {kNearLossOfCellDelineation, kNearLossOfMargin, kNearLossOfFrame,
                              kNearLossOfPower, kNearLossOfSignal};
// The far end has a sixth box, the dying gasp, which has no near-end counterpart; this gives
// eleven boxes in all.
constexpr int kFarBoxes[] = {kFarLossOfCellDelineation, kFarLossOfMargin, kFarLossOfFrame,
                             kFarLossOfPower,           kFarLossOfSignal, kFarDyingGasp};

} // namespace

void DefectsSection::read(modem::ModemLibrary& modem, const linkpanel::RefreshContext& context) {
    model_.fetch(modem, context);
    // The output methods read only this copy of the fields, so they show what the last read
    // fetched.
    fields_ = model_.fields();
}

void DefectsSection::appendText(std::string& out) const {
    const auto box = [&](int id) {
        out += linkpanel::fieldChecked(fields_, id) ? "  [x] " : "  [ ] ";
        // at() throws for an id with no caption; every id in kNearBoxes and kFarBoxes has an entry
        // in kCaptions.
        out += kCaptions.at(id);
        out += '\n';
    };
    appendHeading(out, "Near End Defects detected");
    for (const int id : kNearBoxes) {
        box(id);
    }
    appendHeading(out, "Far End Defects detected");
    for (const int id : kFarBoxes) {
        box(id);
    }
}

void DefectsSection::addJson(linkpanel::JsonObject& root) const {
    using linkpanel::JsonObject;
    JsonObject nearEnd;
    JsonObject farEnd;
    for (const int id : kNearBoxes) {
        nearEnd.boolean(linkpanel::findDefectBox(id)->name, linkpanel::fieldChecked(fields_, id));
    }
    for (const int id : kFarBoxes) {
        farEnd.boolean(linkpanel::findDefectBox(id)->name, linkpanel::fieldChecked(fields_, id));
    }
    JsonObject defects;
    // Nests the two groups as "defects": {"nearEnd": {...}, "farEnd": {...}}, each group keyed by
    // the box names.
    defects.object("nearEnd", nearEnd).object("farEnd", farEnd);
    root.object("defects", defects);
}

void DefectsSection::addMetrics(MetricsText& metrics) const {
    const auto add = [&](int id, const char* direction) {
        // Each box gives one sample of the same gauge, labelled by direction and box name.
        // Near-end boxes are labelled down and far-end boxes up, giving eleven samples that are
        // each 1 or 0.
        metrics.add("adsl_defect", MetricsText::Type::Gauge,
                    "1 while the defect is detected: direction down by this modem (near end), "
                    "up by the far end; all 0 while the line is not in showtime.",
                    {{"direction", direction}, {"defect", linkpanel::findDefectBox(id)->name}},
                    linkpanel::fieldChecked(fields_, id) ? "1" : "0");
    };
    for (const int id : kNearBoxes) {
        add(id, "down");
    }
    for (const int id : kFarBoxes) {
        add(id, "up");
    }
}

} // namespace adslstat
