#pragma once

// What a page shows, as plain values: one field per value control, a text or
// a check mark, in the order the page writes them. A page keeps the fields it
// showed last and, by its rewrite rule, writes every field at every refresh,
// only the fields that changed, or every field but only when the line state
// changed.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace linkpanel {

struct PageField {
    int controlId = 0;
    // The control's text (English string-table texts are translated by the
    // window that shows them), or the mark of a check box.
    std::variant<std::string, bool> value;

    bool operator==(const PageField&) const = default;
};

using PageFields = std::vector<PageField>;

// Set a field in place: a text that fits the string the field holds already
// is copied into it without allocating.
void setTextField(PageField& field, int controlId, std::string_view text);
void setCheckField(PageField& field, int controlId, bool checked);

// The field of a control, or null.
const PageField* findField(const PageFields& fields, int controlId);
// The text of a text field; empty for a missing or check field.
std::string fieldText(const PageFields& fields, int controlId);
// The mark of a check field; false for a missing or text field.
bool fieldChecked(const PageFields& fields, int controlId);

enum class Rewrite : std::uint8_t {
    Always,        // every field at every refresh (a window posts them only when any changed)
    ChangedFields, // a field only when its value differs from the one shown
    // A refresh works (fetches and writes every field) only when the line
    // state differs from the one of the last refresh that worked; that state
    // is -1 after initialisation and again at every activation.
    StateChange,
};

// The copy of what a page showed last and the rule that picks, from the
// fields of a new refresh, the ones to write.
class ShownFields {
public:
    explicit ShownFields(Rewrite rewrite) : rewrite_(rewrite) {}

    Rewrite rewrite() const { return rewrite_; }

    // Starts again from what the form shows before its first refresh; the
    // remembered line state becomes -1.
    void reset(PageFields initial);

    // Whether a refresh in this line state has work to do (fetch and write).
    // Always true but for a StateChange page whose state is the remembered
    // one; an activation first sets the remembered state to -1.
    bool startRefresh(std::int32_t lineState, bool activation);

    // The writes that take the page from what it showed to `next`, read in
    // line state `lineState`, which becomes the remembered one; afterwards
    // the page is taken to show `next`.
    PageFields update(std::int32_t lineState, const PageFields& next);
    // The same into `writes`, whose storage is reused; true when there are
    // writes. Once `writes` and the copy have held fields of the same kind
    // and length, an update allocates nothing.
    bool update(std::int32_t lineState, const PageFields& next, PageFields& writes);

    const PageFields& shown() const { return shown_; }

private:
    Rewrite rewrite_;
    PageFields shown_;
    std::int32_t lineState_ = -1;
};

} // namespace linkpanel
