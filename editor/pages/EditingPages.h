#pragma once

#include "editor/app/CEditorPage.h"

#include <vector>

namespace profilekit {

class EditorState;

// The four pages that edit a profile, in the sheet's order: Modulation, ATM,
// Encapsulation, Network. They have no parent; the sheet that shows them
// takes them over.
std::vector<CEditorPage*> createEditingPages(EditorState& state);

} // namespace profilekit
