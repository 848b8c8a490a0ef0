#pragma once

// Helpers the editing pages share: numeric fields read with the editor's
// prompts, messages with one argument, radio groups that may show no choice,
// and accessible names taken from the labels.

#include "editor/app/EditorText.h"

#include <cstdint>

#include <QString>

class QButtonGroup;
class QLineEdit;
class QWidget;

namespace profilekit {

// Reads an unsigned decimal field within [minimum, maximum] into `value`. A
// refusal shows the matching prompt with the exclamation icon, puts the focus
// back in the field with its text selected and returns false.
bool readUnsignedField(QLineEdit* field, std::uint32_t minimum, std::uint32_t maximum,
                       std::uint32_t& value);

// Checks the button of `group` whose id is `choice` and unchecks the others;
// a choice no button has leaves every button unchecked.
void checkChoice(QButtonGroup* group, int choice);

// Gives every field that has a label (the label's buddy) the label's text as
// its accessible name, so a screen reader finds "VPI" or "IP Address" by name.
// Labels that show a value are left to be read by their value.
void nameFieldsByLabels(QWidget* root);

} // namespace profilekit
