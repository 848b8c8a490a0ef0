#include "PageFields.h"

#include <algorithm>

namespace linkpanel {

const PageField* findField(const PageFields& fields, int controlId) {
    const auto it = std::find_if(fields.begin(), fields.end(), [controlId](const PageField& field) {
        return field.controlId == controlId;
    });
    return it == fields.end() ? nullptr : &*it;
}

std::string fieldText(const PageFields& fields, int controlId) {
    const PageField* field = findField(fields, controlId);
    if (field == nullptr) {
        return {};
    }
    const auto* text = std::get_if<std::string>(&field->value);
    return text != nullptr ? *text : std::string();
}

bool fieldChecked(const PageFields& fields, int controlId) {
    const PageField* field = findField(fields, controlId);
    if (field == nullptr) {
        return false;
    }
    const auto* checked = std::get_if<bool>(&field->value);
    return checked != nullptr && *checked;
}

void ShownFields::reset(PageFields initial) {
    shown_ = std::move(initial);
    lineState_ = -1;
}

bool ShownFields::startRefresh(std::int32_t lineState, bool activation) {
    if (rewrite_ != Rewrite::StateChange) {
        return true;
    }
    if (activation) {
        lineState_ = -1;
    }
    return lineState != lineState_;
}

PageFields ShownFields::update(std::int32_t lineState, const PageFields& next) {
    lineState_ = lineState;
    PageFields writes;
    switch (rewrite_) {
    case Rewrite::Always:
    case Rewrite::StateChange:
        writes = next;
        break;
    case Rewrite::ChangedFields:
        for (const PageField& field : next) {
            const PageField* before = findField(shown_, field.controlId);
            if (before == nullptr || before->value != field.value) {
                writes.push_back(field);
            }
        }
        break;
    }
    shown_ = next;
    return writes;
}

} // namespace linkpanel
