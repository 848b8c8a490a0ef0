/*
 * Turns a snapshot into the plain-text line report, one helper per section, each appending to the
 * same string in a fixed order. Every value is read through the snapshot's record accessors, and
 * numbers are formatted through appendFormat, so decimal points stay periods in any locale. The
 * near end's modulation code picks the modulation label and the layout of the remote modem
 * section. The last section ends without a line break.
 */
#include "ReportText.h"

#include "TextFormat.h"

namespace viewer {

namespace {

// The enum codes are converted once to uint32 so they compare directly with the record's unsigned
// modulation field.
constexpr std::uint32_t kModulationAnsi = static_cast<std::uint32_t>(modem::ModulationCode::Ansi);
constexpr std::uint32_t kModulationGdmt = static_cast<std::uint32_t>(modem::ModulationCode::Gdmt);

// These fields count halves of a unit, so a stored 13 prints as 6.5 and -7 as -3.5.
double halfUnits(int value) {
    return value * 0.5;
}

void appendHardware(std::string& text, const LineSnapshot& snapshot) {
    const modem::ManufInfo manuf = snapshot.manufInfo();
    text += "HARDWARE IDENTIFICATION\n";
    appendFormat(text, "Manufacturer        :\t[%s]\n", manuf.manufacturer.c_str());
    appendFormat(text, "Serial Number       :\t[%s]\n", manuf.serialNumber.c_str());
    // Printed as eight upper-case hex digits, zero-padded, so a small identifier still fills the
    // column.
    appendFormat(text, "Hardware Identifier :\t%8.8X\n", manuf.hardwareId);
    appendFormat(text, "Firmware Revision   :\t%s\n", snapshot.firmwareVersion().c_str());
}

void appendTimeAndModulation(std::string& text, const LineSnapshot& snapshot) {
    // Whole seconds, cut to 32 bits; the hours are not limited to a day.
    const auto seconds = static_cast<std::uint32_t>(snapshot.timeConnected() / 10'000'000u);
    // With 10,000,000 ticks per second, 366,100,000,000 ticks give 36,610 s and print "10:10:10";
    // 90,000 s print "25:00:00", since %2.2d pads to two digits but allows more.
    appendFormat(text, "\nTIME CONNECTED      :\t%2.2d:%2.2d:%2.2d\n",
                 static_cast<int>(seconds / 3600), static_cast<int>(seconds % 3600 / 60),
                 static_cast<int>(seconds % 60));
    text += "Modulation Mode     :\t";
    const std::uint32_t modulation = snapshot.nearEndLineData().modulation;
    text += modulation == kModulationAnsi   ? "ANSI\n"
            : modulation == kModulationGdmt ? "G.dmt\n"
                                            : "???\n";
}

// Only ANSI and G.dmt lines name the remote modem.
void appendRemoteModem(std::string& text, const LineSnapshot& snapshot) {
    text += "\nREMOTE MODEM IDENTIFICATION\n";
    const modem::FarEndIdentity id = snapshot.farEndIdentity();
    const std::uint32_t modulation = snapshot.nearEndLineData().modulation;
    // For any other modulation the section is its heading alone.
    if (modulation == kModulationAnsi) {
        appendFormat(text, "Vendor Code                    :\t%d\n", int{id.ansiVendorCode});
        appendFormat(text, "Standard Revision Number       :\t%d\n", int{id.ansiRevision});
        appendFormat(text, "Vendor Revision Number         :\t%d\n", int{id.ansiVendorRevision});
    } else if (modulation == kModulationGdmt) {
        const std::uint32_t code = id.ghsVendorCode;
        // The 32-bit code prints as four characters, most significant byte first; a zero byte
        // becomes a NUL character that appendFormat keeps in the text.
        appendFormat(text, "Vendor Code                    :\t%c%c%c%c\n",
                     static_cast<int>(code >> 24 & 0xFF), static_cast<int>(code >> 16 & 0xFF),
                     static_cast<int>(code >> 8 & 0xFF), static_cast<int>(code & 0xFF));
        appendFormat(text, "Vendor Country Code            :\t%d\n", int{id.ghsCountryCode});
        appendFormat(text, "Standard Revision Number       :\t%d\n", int{id.ghsRevision});
    }
}

void appendBitRates(std::string& text, const LineSnapshot& snapshot) {
    text += "\nBITRATES (CHANNEL)             :\tFAST\tINTERLEAVED\n";
    appendFormat(text, "Near End (kbps)                :\t%d\t%d\n",
                 int{snapshot.bitRateNearFast()}, int{snapshot.bitRateNearInterleaved()});
    appendFormat(text, "Far End (kbps)                 :\t%d\t%d\n", int{snapshot.bitRateFarFast()},
                 int{snapshot.bitRateFarInterleaved()});
}

void appendLineData(std::string& text, const LineSnapshot& snapshot) {
    const modem::NearEndLineData nearEnd = snapshot.nearEndLineData();
    const modem::FarEndLineData farEnd = snapshot.farEndLineData();
    text += "\nLINE OPERATIONAL DATA (STREAM) :\tDOWN\tUP\n";
    appendFormat(text, "Capacity Occupation (%%)        :\t%d\t%d\n",
                 int{nearEnd.capacityOccupation}, int{farEnd.capacityOccupation});
    appendFormat(text, "Noise Margin (dB)              :\t%.1f\t%.1f\n",
                 halfUnits(nearEnd.noiseMargin), halfUnits(farEnd.noiseMargin));
    appendFormat(text, "Attenuation (dB)               :\t%.1f\t%.1f\n",
                 halfUnits(nearEnd.attenuation), halfUnits(farEnd.attenuation));
    // Output powers cross over: downstream is sent by the remote transmitter.
    appendFormat(text, "Output Power (dBm)             :\t%.1f\t%.1f\n",
                 halfUnits(farEnd.outputPower), halfUnits(nearEnd.outputPower));
}

void appendCounters(std::string& text, const LineSnapshot& snapshot) {
    const modem::ErrorCounters c = snapshot.errorCounters();
    text += "\nPERFORMANCE COUNTERS           :\tFEC\tCRC\tHEC\n";
    appendFormat(text, "Near End Fast Channel          :\t%d\t%d\t%d\n", int{c.nearFecFast},
                 int{c.nearCrcFast}, int{c.nearHecFast});
    appendFormat(text, "Near End Interleaved Channel   :\t%d\t%d\t%d\n", int{c.nearFecInterleaved},
                 int{c.nearCrcInterleaved}, int{c.nearHecInterleaved});
    appendFormat(text, "Far End Fast Channel           :\t%d\t%d\t%d\n", int{c.farFecFast},
                 int{c.farCrcFast}, int{c.farHecFast});
    // Unlike every other format here, this one has no "\n", which makes it the report's final
    // line.
    appendFormat(text, "Far End Interleaved Channel    :\t%d\t%d\t%d", int{c.farFecInterleaved},
                 int{c.farCrcInterleaved}, int{c.farHecInterleaved});
}

} // namespace

std::string buildReportText(const LineSnapshot& snapshot) {
    std::string text;
    // Only a capacity hint: a longer report still grows the string.
    text.reserve(1400);
    // Calling the helpers in this order fixes the section order; each one after the hardware
    // section begins its own text with a blank line.
    appendHardware(text, snapshot);
    appendTimeAndModulation(text, snapshot);
    appendRemoteModem(text, snapshot);
    appendBitRates(text, snapshot);
    appendLineData(text, snapshot);
    appendCounters(text, snapshot);
    return text;
}

} // namespace viewer
