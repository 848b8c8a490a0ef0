#pragma once

#include <string>
#include <utility>
#include <vector>

namespace adslstat {

// One label of a sample: its name and its value, escaped when written.
using MetricLabel = std::pair<std::string, std::string>;

// The text exposition format of monitoring stacks (version 0.0.4, the one a
// textfile collector reads and /metrics serves): each family once with its
// HELP and TYPE lines, then its samples. Families keep the order of their
// first sample, so a section may add the samples of one family at different
// places. Values are written as given: the sections pass the very texts the
// panel and adslstat --json show ("6.50", "65535"), which the format reads as
// numbers.
class MetricsText {
public:
    enum class Type { Gauge, Counter };

    // A counter's name ends in "_total"; the first sample of a family sets its
    // help and type.
    void add(const std::string& name, Type type, const std::string& help,
             std::vector<MetricLabel> labels, std::string value);

    std::string str() const;

private:
    struct Sample {
        std::vector<MetricLabel> labels;
        std::string value;
    };
    struct Family {
        std::string name;
        Type type;
        std::string help;
        std::vector<Sample> samples;
    };

    std::vector<Family> families_;
};

// The value of a whole number of 100-nanosecond ticks in seconds, exactly:
// "3661", "0.5", "1.0000001".
std::string ticksAsSeconds(unsigned long long ticks);

} // namespace adslstat
