/*
 * Tests LoadedLibrary, a movable owner of a dynamically loaded module whose errorText holds the
 * loader's message after a failed load or lookup and is empty after a successful one.
 */
#include "platform/LoadedLibrary.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(LoadedLibrary, LoadsAndFindsFunctions) {
    LoadedLibrary library(PLATFORM_TEST_MODULE);
    ASSERT_TRUE(library) << library.errorText();
    const auto answer = library.function<int (*)()>("platformTestAnswer");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_TRUE(library.errorText().empty());

    // A failed lookup gives null, and errorText names the missing symbol.
    EXPECT_EQ(library.symbol("noSuchFunction"), nullptr);
    EXPECT_NE(library.errorText().find("noSuchFunction"), std::string::npos) << library.errorText();

    // Moving hands the handle over and leaves the source unloaded.
    LoadedLibrary moved = std::move(library);
    EXPECT_FALSE(library.isLoaded());
    EXPECT_NE(moved.symbol("platformTestAnswer"), nullptr);
    // After close, lookups give null and set an error text.
    moved.close();
    EXPECT_FALSE(moved);
    EXPECT_EQ(moved.symbol("platformTestAnswer"), nullptr);
    EXPECT_FALSE(moved.errorText().empty());
}

TEST(LoadedLibrary, MissingLibraryGivesTheLoadersText) {
    const LoadedLibrary library("/nonexistent/libnothing.so");
    EXPECT_FALSE(library);
    EXPECT_NE(library.errorText().find("libnothing.so"), std::string::npos) << library.errorText();
    EXPECT_EQ(library.symbol("anything"), nullptr);
}

} // namespace
} // namespace platform
