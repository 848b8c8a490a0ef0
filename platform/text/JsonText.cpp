/*
 * Two-space JSON whose strict error handler throws on invalid UTF-8.
 */
#include "JsonText.h"

namespace platform {

std::string jsonDocument(const Json& value) {
    return value.dump(2, ' ', false, Json::error_handler_t::strict);
}

} // namespace platform
