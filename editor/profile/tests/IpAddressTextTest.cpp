/*
 * Checks the conversions between an address as stored text, as four optional parts (AddressParts)
 * and as the text typed into the address control. AddressPartsFromText reads stored text
 * leniently. AddressPartsFromTyped accepts only what the control may hold, and returns nothing for
 * anything else. TextFromAddressParts gives the text to store and TypedTextFromParts the text to
 * show. DefaultMask picks a mask from the first part.
 */
#include "editor/profile/IpAddressText.h"

#include <gtest/gtest.h>

namespace profile {
namespace {

// The stored text through the control and back: what the control shows and
// what is stored again.
TEST(IpAddressText, StoredTextThroughTheControl) {
    struct Case {
        std::string_view stored;
        std::string_view shown; // TypedTextFromParts of the control
        std::string_view storedAgain;
    };
    // A stored part is kept modulo 256: 300 becomes 300 - 256 = 44. Leading zeros and blanks go,
    // and extra parts or trailing text are dropped. Fewer than four numbers, an empty part or
    // other separators give no address, and so does a result where all four parts are 0.
    const Case cases[] = {
        {"192.168.1.10", "192.168.1.10", "192.168.1.10"},
        {"300.1.1.1", "44.1.1.1", "44.1.1.1"},
        {"256.512.257.1", "0.0.1.1", "0.0.1.1"},
        {"010.001.0.7", "10.1.0.7", "10.1.0.7"},
        {" 1. 2. 3. 4", "1.2.3.4", "1.2.3.4"},
        {"1.2.3.4.5", "1.2.3.4", "1.2.3.4"},
        {"1.2.3.4junk", "1.2.3.4", "1.2.3.4"},
        {"-1.2.3.4", "255.2.3.4", "255.2.3.4"},
        {"99999999999999999999.1.1.1", "255.1.1.1", "255.1.1.1"},
        {"0.0.0.0", "", ""},
        {"256.0.0.0", "", ""}, // all parts 0 after the modulo
        {"1.2.3", "", ""},
        {"1.2..4", "", ""},
        {"1,2,3,4", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const AddressParts parts = AddressPartsFromText(c.stored);
        EXPECT_EQ(TypedTextFromParts(parts), c.shown) << c.stored;
        EXPECT_EQ(TextFromAddressParts(parts), c.storedAgain) << c.stored;
    }
}

// A blank part, or all four parts 0, stores empty text. The control still shows the typed parts,
// with the blank one left empty between the dots.
TEST(IpAddressText, ControlWithBlankOrZeroPartsStoresNoAddress) {
    const AddressParts partly{1, 2, std::nullopt, 4};
    EXPECT_TRUE(HoldsNoAddress(partly));
    EXPECT_EQ(TextFromAddressParts(partly), "");
    EXPECT_EQ(TypedTextFromParts(partly), "1.2..4");

    const AddressParts zero{0, 0, 0, 0};
    EXPECT_TRUE(HoldsNoAddress(zero));
    EXPECT_EQ(TextFromAddressParts(zero), "");

    // Zero parts are fine as long as some part is not zero.
    const AddressParts someZero{10, 0, 0, 0};
    EXPECT_FALSE(HoldsNoAddress(someZero));
    EXPECT_EQ(TextFromAddressParts(someZero), "10.0.0.0");
}

TEST(IpAddressText, TypedText) {
    struct Case {
        std::string_view typed;
        bool accepted;
        std::string_view shown;
    };
    // Partial input is accepted and shown with all three dots, and a part left blank stays blank.
    // Values above 255, a fifth part, four digits, letters, a leading blank or a sign are refused
    // outright.
    const Case cases[] = {
        {"", true, ""},           {"192", true, "192..."},
        {"192.", true, "192..."}, {"192.168.1.10", true, "192.168.1.10"},
        {"..1.", true, "..1."},   {"010.0.0.255", true, "10.0.0.255"},
        {"256", false, ""},       {"1.2.3.4.", false, ""},
        {"1234", false, ""},      {"1.2.3.x", false, ""},
        {" 1.2.3.4", false, ""},  {"-1", false, ""},
    };
    for (const Case& c : cases) {
        const auto parts = AddressPartsFromTyped(c.typed);
        ASSERT_EQ(parts.has_value(), c.accepted) << c.typed;
        if (parts) {
            EXPECT_EQ(TypedTextFromParts(*parts), c.shown) << c.typed;
        }
    }
    // The parts of partial input keep their positions: only the third is set.
    const auto partial = AddressPartsFromTyped("..1.");
    ASSERT_TRUE(partial);
    EXPECT_EQ((*partial)[2], 1);
    EXPECT_FALSE((*partial)[0]);
    EXPECT_FALSE((*partial)[3]);
}

TEST(IpAddressText, DefaultMaskByFirstPart) {
    const std::pair<std::uint8_t, std::string_view> cases[] = {
        {0, "255.0.0.0"},     {10, "255.0.0.0"},    {127, "255.0.0.0"},     {128, "255.255.0.0"},
        {172, "255.255.0.0"}, {191, "255.255.0.0"}, {192, "255.255.255.0"}, {255, "255.255.255.0"},
    };
    for (const auto& [first, mask] : cases) {
        EXPECT_EQ(DefaultMask(first), mask) << int{first};
    }
}

} // namespace
} // namespace profile
