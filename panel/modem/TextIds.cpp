/*
 * Turns the modem library's state, report, failure, modulation and line-type codes into
 * identifiers of the panel's string table. Each function tests plain ranges or switch cases, so
 * any input value gets an identifier.
 */
#include "TextIds.h"

namespace modem {

// The result is kFirstState plus the state, so ShowtimeL0 (9) gives 3 + 9 = 12.
int StateTextId(std::int32_t modemState) {
    if (modemState == -1) {
        return textid::kBlank;
    }
    // Unsigned range test: every other negative value lies above 14.
    if (static_cast<std::uint32_t>(modemState) <= 14) {
        return textid::kFirstState + modemState;
    }
    return textid::kStateUnknown;
}

int RemoteReportTextId(std::int32_t remoteReport) {
    if (remoteReport == -1) {
        return textid::kBlank;
    }
    // Same unsigned test as for states; report 4 gives 18 + 4 = 22.
    if (static_cast<std::uint32_t>(remoteReport) <= 12) {
        return textid::kFirstRemoteReport + remoteReport;
    }
    return textid::kReportUnknown;
}

namespace {

// Returns 0 when there is no match, and FailureTextId reads that as false, so no text identifier
// here may ever be 0.
int hardwareFailureTextId(std::int32_t failureCode) {
    switch (failureCode) {
    case -5:
        return textid::kNoHardware;
    case -4:
        return textid::kUsbBandwidthUnavailable;
    case -3:
        return textid::kUsbHardwareFailure;
    case -2:
        return textid::kPciHardwareFailure;
    default:
        return 0;
    }
}

int failureKindTextId(std::int32_t failureKind) {
    switch (failureKind) {
    case 5:
        return 41; // "Activation Timeout"
    case 7:
        return 43; // "Bringing Down Line due to persistent faults"
    case 25:
        return 42; // "Initialization Timeout"
    default:
        return 0;
    }
}

// Diagnostic codes 5, 10 .. 50 map onto 31 .. 40.
int failureCodeTextId(std::int32_t failureCode) {
    // Code 20 gives 31 + (4 - 1) = 34 and 50 gives 40; 7 or 55 fail the test and give 0.
    if (failureCode >= 5 && failureCode <= 50 && failureCode % 5 == 0) {
        return 31 + (failureCode / 5 - 1);
    }
    return 0;
}

} // namespace

// Order decides the result: a hardware code wins whatever the kind is. A code of -1 with a kind of
// -1 is blank only after that check. A known kind beats a diagnostic code, so code 20 with kind 5
// gives 41, not 34.
int FailureTextId(std::int32_t failureCode, std::int32_t failureKind) {
    if (const int id = hardwareFailureTextId(failureCode)) {
        return id;
    }
    if (failureCode == -1 && failureKind == -1) {
        return textid::kBlank;
    }
    if (const int id = failureKindTextId(failureKind)) {
        return id;
    }
    if (const int id = failureCodeTextId(failureCode)) {
        return id;
    }
    return textid::kFailureUnknown;
}

int ModulationTextId(std::uint32_t modulation) {
    switch (modulation) {
    case 1:
        return 51; // "ANSI"
    case 2:
        return 52; // "G.dmt"
    case 8:
        return 53; // "G.Lite"
    case 256:
        return 54; // "ETSI"
    case 512:
        return 55; // "G.dmt Annex B"
    default:
        return textid::kBlank;
    }
}

int SubscriberLineTextId(std::int32_t useIsdn) {
    return useIsdn != 0 ? textid::kIsdn : textid::kPots;
}

} // namespace modem
