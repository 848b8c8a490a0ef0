/*
 * Tests ShownFields, which decides on each refresh which page fields to write under one of three
 * rewrite rules. Each case runs a sequence of refreshes. startRefresh is asked first, with the
 * line state and whether the page was just activated, and only when it agrees is update called
 * with the new fields; its return is the list of writes. Always writes every field, and
 * ChangedFields writes only fields that differ from what was last shown. StateChange writes every
 * field on a first refresh, a new line state or a new activation, with the exceptions the table
 * lists. The field lookup helpers are checked too.
 */
#include "panel/core/PageFields.h"

#include "CaseName.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace linkpanel {
namespace {

// A PageField holds either a text or a checked flag; these two helpers build each kind for a
// control id.
PageField text(int id, const char* value) {
    return {id, std::string(value)};
}
PageField mark(int id, bool checked) {
    return {id, checked};
}

// The values the form starts with, given to reset before every case.
const PageFields kInitial = {text(1, "0"), text(2, "0"), mark(3, false)};

struct Refresh {
    std::int32_t lineState;
    bool activation;
    PageFields fields;
};

struct RewriteCase {
    const char* name;
    Rewrite rewrite;
    std::vector<Refresh> refreshes;
    PageFields expectedLast; // writes of the last refresh
};

class RewriteRule : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(RewriteRule, PicksTheWritesOfTheLastRefresh) {
    const RewriteCase& c = GetParam();
    ShownFields shown(c.rewrite);
    shown.reset(kInitial);
    PageFields writes;
    // writes is cleared each round, so a refresh that startRefresh declines leaves it empty, and
    // only the last refresh's result is checked.
    for (const Refresh& refresh : c.refreshes) {
        writes.clear();
        if (shown.startRefresh(refresh.lineState, refresh.activation)) {
            writes = shown.update(refresh.lineState, refresh.fields);
        }
    }
    EXPECT_EQ(writes, c.expectedLast);
}

const PageFields kChanged = {text(1, "0"), text(2, "7"), mark(3, true)};

INSTANTIATE_TEST_SUITE_P(
    Pages, RewriteRule,
    ::testing::Values(
        RewriteCase{
            "always writes unchanged fields", Rewrite::Always, {{9, true, kInitial}}, kInitial},
        RewriteCase{"always writes in a failed state too",
                    Rewrite::Always,
                    {{9, true, kChanged}, {-1, false, kInitial}},
                    kInitial},
        RewriteCase{"changed fields: the form's initial values are not written again",
                    Rewrite::ChangedFields,
                    {{9, true, kInitial}},
                    {}},
        RewriteCase{"changed fields: only the texts and marks that differ",
                    Rewrite::ChangedFields,
                    {{9, true, kChanged}},
                    {text(2, "7"), mark(3, true)}},
        RewriteCase{"changed fields: compared with the last refresh, not the form",
                    Rewrite::ChangedFields,
                    {{9, true, kChanged}, {9, false, kInitial}},
                    {text(2, "0"), mark(3, false)}},
        RewriteCase{"changed fields: an activation alone writes nothing",
                    Rewrite::ChangedFields,
                    {{9, true, kChanged}, {9, true, kChanged}},
                    {}},
        RewriteCase{"state change: the first refresh writes every field",
                    Rewrite::StateChange,
                    {{9, true, kInitial}},
                    kInitial},
        RewriteCase{"state change: a failed query at the first activation writes nothing",
                    Rewrite::StateChange,
                    {{-1, true, kChanged}},
                    {}},
        RewriteCase{"state change: new values in the same state are not written",
                    Rewrite::StateChange,
                    {{9, true, kInitial}, {9, false, kChanged}},
                    {}},
        RewriteCase{"state change: a new state writes every field",
                    Rewrite::StateChange,
                    {{9, true, kInitial}, {-1, false, kChanged}},
                    kChanged},
        RewriteCase{"state change: every activation writes again",
                    Rewrite::StateChange,
                    {{9, true, kInitial}, {9, false, kInitial}, {9, true, kChanged}},
                    kChanged}),
    [](const ::testing::TestParamInfo<RewriteCase>& param) {
        // The case description becomes the parameter name through caseName.
        return testing::caseName(param.param.name);
    });

// After an update in state 9, a second refresh in state 9 without activation is declined. reset
// clears the remembered state, so the same refresh is accepted again.
TEST(ShownFields, ResetForgetsTheLineState) {
    ShownFields shown(Rewrite::StateChange);
    shown.reset(kInitial);
    ASSERT_TRUE(shown.startRefresh(9, false));
    shown.update(9, kInitial);
    EXPECT_FALSE(shown.startRefresh(9, false));
    shown.reset(kInitial);
    EXPECT_TRUE(shown.startRefresh(9, false));
}

// fieldText gives an empty text both for a mark (control 3) and for an absent control (4).
// fieldChecked is false for a text, and findField returns null when the id is missing.
TEST(PageFields, LooksUpTextsAndMarksByControl) {
    EXPECT_EQ(fieldText(kChanged, 2), "7");
    EXPECT_EQ(fieldText(kChanged, 3), "");
    EXPECT_EQ(fieldText(kChanged, 4), "");
    EXPECT_TRUE(fieldChecked(kChanged, 3));
    EXPECT_FALSE(fieldChecked(kChanged, 2));
    EXPECT_EQ(findField(kChanged, 4), nullptr);
}

} // namespace
} // namespace linkpanel
