/*
 * Builds the four editing pages on one shared editor state and returns them as raw pointers with
 * no parent.
 */
#include "EditingPages.h"

#include "CAdslPage.h"
#include "CAtmPage.h"
#include "CEncapsPage.h"
#include "CNetworkPage.h"

namespace profilekit {

std::vector<CEditorPage*> createEditingPages(EditorState& state) {
    return {new CAdslPage(state), new CAtmPage(state), new CEncapsPage(state),
            new CNetworkPage(state)};
}

} // namespace profilekit
