#include "SnapshotAcquisition.h"

#include "panel/modem/ByteOrder.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace viewer {

namespace {

using Outcome = AcquisitionResult::Outcome;

// Record selectors read after the firmware version, in the order they are asked for.
constexpr std::array<std::int32_t, 9> kDataSelectors = {3, 6, 7, 8, 9, 4, 5, 0, 12};

AcquisitionResult failedCall(std::string call, std::int32_t code) {
    return {Outcome::CallFailed, std::move(call), code};
}

std::string dataCallName(std::int32_t selector) {
    return "MswGetData " + std::to_string(selector);
}

// Reads the record of a selector into its place in the block. The library
// fills a buffer of our own and only the record's size is copied, so a
// library that writes too much cannot reach the neighbouring record; a failed
// call leaves the place as it was.
std::int32_t readData(modem::ModemLibrary& library, std::int32_t selector, LineSnapshot& snapshot) {
    std::array<std::byte, modem::kCarrierMeasurementsSize> buffer{};
    const std::int32_t result = library.MswGetData(selector, buffer.data());
    if (result == 0) {
        const auto offset = static_cast<long>(LineSnapshot::selectorOffset(selector));
        std::copy_n(buffer.begin(), modem::recordSize(selector), snapshot.bytes().begin() + offset);
    }
    return result;
}

// Everything between OpenAdsl and CloseAdsl; the caller closes the connection.
AcquisitionResult readLine(modem::ModemLibrary& library, LineSnapshot& snapshot) {
    const std::int32_t state = library.MswGetState();
    if (state != modem::kShowtimeL0) {
        return {Outcome::LineNotUp, {}, state};
    }

    auto manufInfo = snapshot.record<modem::kManufInfoSize>(LineSnapshot::kManufInfoOffset);
    if (const std::int32_t result = library.GetManufInfo(manufInfo.data()); result != 0) {
        return failedCall("GetManufInfo", result);
    }
    const std::uint32_t hardwareId = modem::readU32le(manufInfo, 0);
    if (!isAcceptedHardwareId(hardwareId)) {
        return {Outcome::ModelNotAccepted, {}, hardwareId};
    }

    if (const std::int32_t result = readData(library, 10, snapshot); result != 0) {
        return failedCall(dataCallName(10), result);
    }

    std::array<std::byte, modem::kIconInfoSize> iconInfo{};
    if (const std::int32_t result = library.MswGetIconInfo(iconInfo.data()); result != 0) {
        return failedCall("MswGetIconInfo", result);
    }
    snapshot.setTimeConnected(modem::IconInfo::decode(iconInfo).timeConnected);

    for (const std::int32_t selector : kDataSelectors) {
        if (const std::int32_t result = readData(library, selector, snapshot); result != 0) {
            return failedCall(dataCallName(selector), result);
        }
    }

    snapshot.setBlockSize(LineSnapshot::kSize);
    snapshot.setFormatVersion(LineSnapshot::kFormatVersion);
    return {};
}

} // namespace

bool isAcceptedHardwareId(std::uint32_t hardwareId) {
    return std::find(kAcceptedHardwareIds.begin(), kAcceptedHardwareIds.end(), hardwareId) !=
           kAcceptedHardwareIds.end();
}

AcquisitionResult acquireSnapshot(modem::ModemLibrary* library, LineSnapshot& snapshot) {
    snapshot.clear();
    if (library == nullptr) {
        return {Outcome::EntryPointsMissing, {}, 0};
    }
    library->OpenAdsl();
    AcquisitionResult result = readLine(*library, snapshot);
    library->CloseAdsl();
    if (!result) {
        // A half-read line is no snapshot: nothing of it may look like data.
        snapshot.clear();
    }
    return result;
}

std::string describeAcquisitionFailure(const AcquisitionResult& result) {
    char text[160];
    switch (result.outcome) {
    case Outcome::Acquired:
        return "snapshot taken";
    case Outcome::EntryPointsMissing:
        return "the modem library or one of its entry points is missing";
    case Outcome::LineNotUp:
        std::snprintf(text, sizeof text, "the line is not up (modem state %" PRId64 ")",
                      result.code);
        return text;
    case Outcome::ModelNotAccepted:
        std::snprintf(text, sizeof text,
                      "modem model not accepted (hardware identifier %8.8" PRIX64 ")", result.code);
        return text;
    case Outcome::CallFailed:
        std::snprintf(text, sizeof text, "%s failed (result %" PRId64 ")",
                      result.failedCall.c_str(), result.code);
        return text;
    }
    return "unknown failure";
}

} // namespace viewer
