#include "SnapshotAcquisition.h"

#include "panel/modem/ByteOrder.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace viewer {

namespace {

using Outcome = AcquisitionResult::Outcome;

using modem::MswDataSelector;

// Record selectors read after the firmware version, in the order they are asked for.
constexpr std::array<MswDataSelector, 9> kDataSelectors = {
    MswDataSelector::FarEndIdentity,        MswDataSelector::BitRateNearFast,
    MswDataSelector::BitRateFarFast,        MswDataSelector::BitRateNearInterleaved,
    MswDataSelector::BitRateFarInterleaved, MswDataSelector::NearEndLineData,
    MswDataSelector::FarEndLineData,        MswDataSelector::ErrorCounters,
    MswDataSelector::CarrierMeasurements};

// The library fills buffers of our own, as large as the largest record, and
// only the record's size is copied into the block, so a library that writes
// too much cannot reach the neighbouring record.
using StagingBuffer = std::array<std::byte, modem::kCarrierMeasurementsSize>;

AcquisitionResult failedCall(std::string call, std::int32_t code) {
    return {Outcome::CallFailed, std::move(call), code};
}

std::string dataCallName(MswDataSelector selector) {
    return "MswGetData " + std::to_string(static_cast<std::int32_t>(selector));
}

// Reads the record of a selector into its place in the block; a failed call
// leaves the place as it was.
std::int32_t readData(modem::ModemLibrary& library, MswDataSelector selector,
                      LineSnapshot& snapshot) {
    const auto number = static_cast<std::int32_t>(selector);
    StagingBuffer buffer{};
    const std::int32_t result = library.MswGetData(number, buffer.data());
    if (result == 0) {
        const auto offset = static_cast<long>(LineSnapshot::selectorOffset(number));
        std::copy_n(buffer.begin(), modem::recordSize(number), snapshot.bytes().begin() + offset);
    }
    return result;
}

// Everything between OpenAdsl and CloseAdsl; the caller closes the connection.
AcquisitionResult readLine(modem::ModemLibrary& library, LineSnapshot& snapshot) {
    const std::int32_t state = library.MswGetState();
    if (state != modem::kShowtimeL0) {
        return {Outcome::LineNotUp, {}, state};
    }

    StagingBuffer manufInfo{};
    if (const std::int32_t result = library.GetManufInfo(manufInfo.data()); result != 0) {
        return failedCall("GetManufInfo", result);
    }
    std::copy_n(manufInfo.begin(), modem::kManufInfoSize,
                snapshot.bytes().begin() + LineSnapshot::kManufInfoOffset);
    const std::uint32_t hardwareId =
        modem::readU32le(std::span<const std::byte>(manufInfo).first<modem::kManufInfoSize>(), 0);
    if (!isAcceptedHardwareId(hardwareId)) {
        return {Outcome::ModelNotAccepted, {}, hardwareId};
    }

    if (const std::int32_t result = readData(library, MswDataSelector::FirmwareVersion, snapshot);
        result != 0) {
        return failedCall(dataCallName(MswDataSelector::FirmwareVersion), result);
    }

    std::array<std::byte, modem::kIconInfoSize> iconInfo{};
    if (const std::int32_t result = library.MswGetIconInfo(iconInfo.data()); result != 0) {
        return failedCall("MswGetIconInfo", result);
    }
    snapshot.setTimeConnected(modem::IconInfo::decode(iconInfo).timeConnected);

    for (const MswDataSelector selector : kDataSelectors) {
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
