#include "panel/core/PageFields.h"

#include "CaseName.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace linkpanel {
namespace {

PageField text(int id, const char* value) {
    return {id, std::string(value)};
}
PageField mark(int id, bool checked) {
    return {id, checked};
}

const PageFields kInitial = {text(1, "0"), text(2, "0"), mark(3, false)};

struct RewriteCase {
    const char* name;
    Rewrite rewrite;
    std::vector<std::pair<std::int32_t, PageFields>> refreshes; // line state, fields
    PageFields expectedLast;                                    // writes of the last refresh
};

class RewriteRule : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(RewriteRule, PicksTheWritesOfTheLastRefresh) {
    const RewriteCase& c = GetParam();
    ShownFields shown(c.rewrite);
    shown.reset(kInitial);
    PageFields writes;
    for (const auto& [state, fields] : c.refreshes) {
        writes = shown.update(state, fields);
    }
    EXPECT_EQ(writes, c.expectedLast);
}

const PageFields kChanged = {text(1, "0"), text(2, "7"), mark(3, true)};

INSTANTIATE_TEST_SUITE_P(
    Pages, RewriteRule,
    ::testing::Values(
        RewriteCase{"always writes unchanged fields", Rewrite::Always, {{9, kInitial}}, kInitial},
        RewriteCase{"changed fields: the form's initial values are not written again",
                    Rewrite::ChangedFields,
                    {{9, kInitial}},
                    {}},
        RewriteCase{"changed fields: only the texts and marks that differ",
                    Rewrite::ChangedFields,
                    {{9, kChanged}},
                    {text(2, "7"), mark(3, true)}},
        RewriteCase{"changed fields: compared with the last refresh, not the form",
                    Rewrite::ChangedFields,
                    {{9, kChanged}, {9, kInitial}},
                    {text(2, "0"), mark(3, false)}},
        RewriteCase{"changed fields: a state change alone writes nothing",
                    Rewrite::ChangedFields,
                    {{9, kChanged}, {7, kChanged}},
                    {}},
        RewriteCase{"state change: the first refresh writes every field",
                    Rewrite::StateChange,
                    {{9, kInitial}},
                    kInitial},
        RewriteCase{"state change: new values in the same state are not written",
                    Rewrite::StateChange,
                    {{9, kInitial}, {9, kChanged}},
                    {}},
        RewriteCase{"state change: a new state writes every field",
                    Rewrite::StateChange,
                    {{9, kInitial}, {-1, kChanged}},
                    kChanged}),
    [](const ::testing::TestParamInfo<RewriteCase>& param) {
        return testing::caseName(param.param.name);
    });

TEST(ShownFields, StateChangePageKeepsWhatItShowedWhileTheStateStays) {
    ShownFields shown(Rewrite::StateChange);
    shown.reset(kInitial);
    shown.update(9, kInitial);
    shown.update(9, kChanged);
    EXPECT_EQ(shown.shown(), kInitial);
}

TEST(ShownFields, ResetForgetsTheLineState) {
    ShownFields shown(Rewrite::StateChange);
    shown.reset(kInitial);
    shown.update(9, kInitial);
    shown.reset(kInitial);
    EXPECT_EQ(shown.update(9, kChanged), kChanged);
}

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
