#pragma once

// One line of a modem library call trace, the same for the simulated library
// and the scripted fake: operations whose result the callers use are written
// "Name -> R" ("MswGetData S -> R"), the others by their bare name.

#include <cstdint>
#include <string>
#include <string_view>

namespace modem {

std::string traceCall(std::string_view operation);
std::string traceResult(std::string_view operation, std::int32_t result);
std::string traceGetData(std::int32_t selector, std::int32_t result);

} // namespace modem
