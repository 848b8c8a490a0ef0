/*
 * Collects metric samples grouped into families and renders them in the text exposition format.
 * add finds or creates a family by name and appends the sample. str writes each family's HELP and
 * TYPE lines, then its samples.
 */
#include "MetricsText.h"

#include <algorithm>
#include <cstdio>

namespace adslstat {

namespace {

// In a HELP text a backslash and a line break are escaped; in a label value
// the double quote too.
std::string escaped(const std::string& text, bool quote) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        if (ch == '\\') {
            out += "\\\\";
        } else if (ch == '\n') {
            out += "\\n";
        } else if (quote && ch == '"') {
            out += "\\\"";
        } else {
            out += ch;
        }
    }
    return out;
}

} // namespace

void MetricsText::add(const std::string& name, Type type, const std::string& help,
                      std::vector<MetricLabel> labels, std::string value) {
    // Linear search by name. Only the call that creates a family sets its type and help, so a
    // later call with a different type or help adds its sample silently under the first ones.
    auto family = std::find_if(families_.begin(), families_.end(),
                               [&](const Family& f) { return f.name == name; });
    if (family == families_.end()) {
        families_.push_back({name, type, help, {}});
        family = std::prev(families_.end());
    }
    family->samples.push_back({std::move(labels), std::move(value)});
}

std::string MetricsText::str() const {
    std::string out;
    for (const Family& family : families_) {
        out += "# HELP " + family.name + ' ' + escaped(family.help, false) + '\n';
        out += "# TYPE " + family.name + (family.type == Type::Counter ? " counter\n" : " gauge\n");
        for (const Sample& sample : family.samples) {
            out += family.name;
            // A sample with no labels is written as the bare name and value, without braces.
            if (!sample.labels.empty()) {
                out += '{';
                for (std::size_t i = 0; i < sample.labels.size(); ++i) {
                    // A comma goes before every label but the first; only label values are
                    // escaped, not names.
                    out += (i == 0 ? "" : ",") + sample.labels[i].first + "=\"" +
                           escaped(sample.labels[i].second, true) + '"';
                }
                out += '}';
            }
            out += ' ' + sample.value + '\n';
        }
    }
    return out;
}

std::string ticksAsSeconds(unsigned long long ticks) {
    constexpr unsigned long long kTicksPerSecond = 10'000'000ULL;
    char text[48];
    // Seven fractional digits because a tick is 100 ns. E.g. 15000000 ticks prints "1.5000000",
    // which the trimming below makes "1.5".
    std::snprintf(text, sizeof text, "%llu.%07llu", ticks / kTicksPerSecond,
                  ticks % kTicksPerSecond);
    std::string out = text;
    // The text always holds digits and a dot, so back() never sees an empty string. E.g.
    // 36610000000 ticks gives "3661.0000000", then "3661.", then "3661".
    while (out.back() == '0') {
        out.pop_back();
    }
    if (out.back() == '.') {
        out.pop_back();
    }
    return out;
}

} // namespace adslstat
