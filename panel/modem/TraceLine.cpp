/*
 * Builds trace lines by concatenation: the bare name, or the name and a decimal result joined by "
 * -> ", such as "MswGetData 4 -> 0".
 */
#include "TraceLine.h"

namespace modem {

std::string traceCall(std::string_view operation) {
    return std::string(operation);
}

std::string traceResult(std::string_view operation, std::int32_t result) {
    return std::string(operation) + " -> " + std::to_string(result);
}

std::string traceGetData(std::int32_t selector, std::int32_t result) {
    return "MswGetData " + std::to_string(selector) + " -> " + std::to_string(result);
}

} // namespace modem
