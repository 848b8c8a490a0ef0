/*
 * Tests the circuit number parser, the OAM loopback control record and the loopback counter
 * display against a scripted modem library. parseUnsignedField is checked against a table of texts
 * and limits. readCircuitFields is checked for which of its two fields it refuses first and which
 * numbers it leaves. The loopback tests install a fake far end that counts generated cells, drive
 * OamLoopback through a generation run, and compare both the requests the fake recorded and the
 * record the object keeps. The display test feeds successive counter sets and expects text only
 * for the counters that changed.
 */
#include "panel/core/OamLoopback.h"

#include "panel/core/CircuitFields.h"
#include "panel/modem/testing/ScriptedModemLibrary.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace linkpanel {
namespace {

using modem::OamControl;
using modem::testing::ScriptedModemLibrary;

// One row of the parse table: the input text, the upper limit, and the error, presence flag and
// value parseUnsignedField should report; the value is only compared when hasValue is set.
struct FieldCase {
    const char* text;
    std::uint32_t maximum;
    FieldError error;
    bool hasValue;
    std::uint32_t value;
};

TEST(CircuitFields, ParsesUnsignedDecimalWithinItsRange) {
    // Surrounding spaces and tabs are allowed, but a sign, an inner space, a hex prefix or a
    // letter is not. A number above the maximum is still returned, with OutOfRange. A text too
    // large for 32 bits saturates to 4294967295.
    const FieldCase cases[] = {
        {"0", kMaxVpi, FieldError::None, true, 0},
        {" \t35\t ", kMaxVci, FieldError::None, true, 35},
        {"255", kMaxVpi, FieldError::None, true, 255},
        {"256", kMaxVpi, FieldError::OutOfRange, true, 256},
        {"65535", kMaxVci, FieldError::None, true, 65535},
        {"65536", kMaxVci, FieldError::OutOfRange, true, 65536},
        {"99999999999999999999", kMaxVci, FieldError::OutOfRange, true, 4294967295U},
        {"", kMaxVci, FieldError::NotAnInteger, false, 0},
        {"   ", kMaxVci, FieldError::NotAnInteger, false, 0},
        {"-1", kMaxVci, FieldError::NotAnInteger, false, 0},
        {"a", kMaxVpi, FieldError::NotAnInteger, false, 0},
        {"1 2", kMaxVpi, FieldError::NotAnInteger, false, 0},
        {"0x10", kMaxVpi, FieldError::NotAnInteger, false, 0},
        // Only 31 characters are read: the letter after them is never seen.
        {"                              7x", kMaxVpi, FieldError::None, true, 7},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        const FieldParse parse = parseUnsignedField(c.text, c.maximum);
        EXPECT_EQ(parse.error, c.error);
        EXPECT_EQ(parse.hasValue, c.hasValue);
        if (c.hasValue) {
            EXPECT_EQ(parse.value, c.value);
        }
    }
}

// The arguments are the VPI text, the VCI text, then the VPI and VCI kept so far; a field whose
// text is refused keeps its previous number.
TEST(CircuitFields, ReadsVciBeforeVpiAndKeepsWhatARefusedTextLeaves) {
    // Both refused: the read stops at VCI, VPI is not looked at.
    CircuitReading reading = readCircuitFields("x", "", 3, 1);
    EXPECT_EQ(reading.failed, CircuitField::Vci);
    EXPECT_EQ(fieldPrompt(reading.error, reading.maximum), "Please enter a positive integer.");
    EXPECT_EQ(reading.vci, 1U);
    EXPECT_EQ(reading.vpi, 3U);

    // An out-of-range number is taken, then refused.
    reading = readCircuitFields("256", "35", 8, 0);
    // VCI 35 is accepted, so the failure falls on VPI, and the prompt names its limit of 255.
    EXPECT_EQ(reading.failed, CircuitField::Vpi);
    EXPECT_EQ(fieldPrompt(reading.error, reading.maximum),
              "Please enter an integer between 0 and 255.");
    EXPECT_EQ(reading.vpi, 256U);
    EXPECT_EQ(reading.vci, 35U);

    reading = readCircuitFields("8", "70000", 0, 0);
    EXPECT_EQ(fieldPrompt(reading.error, reading.maximum),
              "Please enter an integer between 0 and 65535.");

    reading = readCircuitFields("8", "35", 0, 0);
    EXPECT_TRUE(reading.ok());
    EXPECT_EQ(reading.vpi, 8U);
    EXPECT_EQ(reading.vci, 35U);
}

// A far end that answers every generated cell and counts resets.
void answerLoopbacks(ScriptedModemLibrary& fake) {
    // The fake calls a copy of the answer each time: the count lives outside it.
    fake.setOamAnswer([count = std::make_shared<std::uint32_t>(0)](OamControl& record) {
        // Reset is tested before generation, so a combined command zeroes the count and then
        // counts its own cell.
        if ((record.command & OamControl::kResetCounters) != 0) {
            *count = 0;
        }
        if ((record.command & OamControl::kGenerateLoopback) != 0) {
            ++*count;
        }
        record.farLoopbackCells = *count;
    });
}

TEST(OamLoopback, SendsTheCommandsOfAGenerationRun) {
    ScriptedModemLibrary fake;
    answerLoopbacks(fake);
    OamLoopback oam;
    // The header is already set at construction, before any request is made.
    EXPECT_EQ(oam.record().header, 0x0101);
    ASSERT_TRUE(oam.setGeneration(fake, true, 8, 35));
    oam.exchange(fake);
    oam.resetCounters(fake);
    EXPECT_EQ(oam.record().command, 2); // the reset bit lasts one call
    oam.stopGeneration(fake);
    oam.stopGeneration(fake); // idle: nothing more is sent

    const std::vector<OamControl> sent = fake.oamRequests();
    // The requests come from setGeneration (2), exchange (2), resetCounters (3, the reset bit
    // added) and the first stopGeneration (0). The answer counts 1, then 2, then 0 and 1, and
    // stays at 1.
    ASSERT_EQ(sent.size(), 4U);
    const std::uint16_t commands[] = {2, 2, 3, 0};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i].header, 0x0101);
        EXPECT_EQ(sent[i].command, commands[i]);
        EXPECT_EQ(sent[i].vpi, 8);
        EXPECT_EQ(sent[i].vci, 35);
    }
    EXPECT_EQ(oam.record().farLoopbackCells, 1U); // reset, then the reset call's own cell
    EXPECT_EQ(fake.calls().front(), "OpenAdsl");
}

TEST(OamLoopback, AFailedCallClosesTheConnectionAndKeepsTheCounters) {
    ScriptedModemLibrary fake;
    answerLoopbacks(fake);
    OamLoopback oam;
    oam.setGeneration(fake, true, 1, 32);
    oam.exchange(fake);
    fake.clearCalls();
    // From here every control call returns -1. The record keeps the count of 2 from the two
    // earlier answered requests, and generation stays on. The failing exchange opens the library,
    // makes its one control call and closes it.
    fake.setResult("AtmOamCtrl", -1);
    EXPECT_FALSE(oam.exchange(fake));
    EXPECT_EQ(oam.record().farLoopbackCells, 2U);
    EXPECT_TRUE(oam.isGenerating());
    EXPECT_EQ(fake.calls(),
              (std::vector<std::string>{"OpenAdsl", "AtmOamCtrl -> -1", "CloseAdsl"}));
}

// A fresh display behaves as if every counter were zero, so an all-zero update writes nothing.
// Positions 0, 3 and 4 map to the CC, far loopback and near loopback controls, and values from
// 2^31 up are printed unsigned.
TEST(OamCounterDisplay, WritesOnlyChangedCountersAsUnsignedNumbers) {
    OamCounterDisplay display;
    EXPECT_TRUE(display.update({0, 0, 0, 0, 0}).empty());
    EXPECT_EQ(display.update({0, 0, 0, 5, 0}),
              (std::vector<ControlText>{{testctl::kFarLoopbackCells, "5"}}));
    // A counter that drops after a reset is redrawn too.
    EXPECT_EQ(display.update({2147483648U, 0, 0, 0, 4294967295U}),
              (std::vector<ControlText>{{testctl::kCcCells, "2147483648"},
                                        {testctl::kFarLoopbackCells, "0"},
                                        {testctl::kNearLoopbackCells, "4294967295"}}));
    EXPECT_TRUE(display.update({2147483648U, 0, 0, 0, 4294967295U}).empty());
}

} // namespace
} // namespace linkpanel
