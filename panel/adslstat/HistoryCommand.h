#pragma once

#include "panel/history/HistoryStore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace adslstat {

enum class HistoryFormat { Text, Csv, Json };

// The texts of `adslstat history` and `adslstat events` for what was read.
std::string samplesText(const std::vector<history::Sample>& samples, HistoryFormat format,
                        std::int32_t useIsdn);
std::string binsText(const std::vector<history::Bin>& bins, HistoryFormat format);
std::string eventsText(const std::vector<history::Event>& events, HistoryFormat format);

// adslstat history [--database FILE] [--since WHEN] [--until WHEN]
//                  [--bins raw|15min|1day] [--format text|csv|json]
int historyMain(const std::vector<std::string>& arguments);
// adslstat events [--database FILE] [--since WHEN] [--until WHEN] [--format text|csv|json]
int eventsMain(const std::vector<std::string>& arguments);

} // namespace adslstat
