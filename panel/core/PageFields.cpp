/*
 * Helpers read and set single page fields by control ID. ShownFields keeps the last fields shown
 * and the line state of the last update. startRefresh decides whether a refresh has work to do,
 * and update then picks the writes according to the rewrite rule and takes next as the new shown
 * copy.
 */
#include "PageFields.h"

#include <algorithm>

namespace linkpanel {

const PageField* findField(const PageFields& fields, int controlId) {
    // Linear search; with duplicate IDs the first field wins.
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

void setTextField(PageField& field, int controlId, std::string_view text) {
    field.controlId = controlId;
    // Assigning into an existing string reuses its capacity. A new string is built only when the
    // field held a bool.
    if (auto* held = std::get_if<std::string>(&field.value)) {
        held->assign(text);
    } else {
        field.value.emplace<std::string>(text);
    }
}

void setCheckField(PageField& field, int controlId, bool checked) {
    field.controlId = controlId;
    field.value = checked;
}

void ShownFields::reset(PageFields initial) {
    shown_ = std::move(initial);
    // Remembered state -1 also matches a failed query (-1): right after reset, a StateChange page
    // whose query fails finds no work.
    lineState_ = -1;
}

bool ShownFields::startRefresh(std::int32_t lineState, bool activation) {
    // Always and ChangedFields pages work at every refresh.
    if (rewrite_ != Rewrite::StateChange) {
        return true;
    }
    if (activation) {
        // Activation forgets the state, so the activation refresh works unless the query returned
        // -1.
        lineState_ = -1;
    }
    return lineState != lineState_;
}

PageFields ShownFields::update(std::int32_t lineState, const PageFields& next) {
    PageFields writes;
    update(lineState, next, writes);
    return writes;
}

bool ShownFields::update(std::int32_t lineState, const PageFields& next, PageFields& writes) {
    // The state is remembered whatever the rule.
    lineState_ = lineState;
    switch (rewrite_) {
    case Rewrite::Always:
    case Rewrite::StateChange:
        writes = next; // element by element into the storage it has
        break;
    case Rewrite::ChangedFields:
        writes.clear();
        for (const PageField& field : next) {
            // A field that is new or has a different value is written. Fields that were shown but
            // are absent from next give no write.
            const PageField* before = findField(shown_, field.controlId);
            if (before == nullptr || before->value != field.value) {
                writes.push_back(field);
            }
        }
        break;
    }
    // Comparing first skips the copy when nothing changed.
    if (shown_ != next) {
        shown_ = next;
    }
    // For Always and StateChange this is true whenever next has any field.
    return !writes.empty();
}

} // namespace linkpanel
