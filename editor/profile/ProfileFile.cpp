/*
 * Maps a ProfileModel to and from the keys of an IniDocument. Reading fills every model field,
 * with a default for each absent key, and puts PVC circuits in the first slots and SVC circuits
 * right after them. Writing updates a subset of keys in place: it writes every slot under PVC keys
 * and deletes keys whose values are off or empty, so other content stays. The path overloads load
 * through platform::FileSystem and treat a missing file as an empty document. They write only when
 * the text changed.
 */
#include "ProfileFile.h"

#include "TextRules.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace profile {
namespace {

constexpr std::string_view kFormatSection = "BroadbandInsFormat";
constexpr std::string_view kPhysicalSection = "PhysicalLayer";
constexpr std::string_view kPvcSection = "ATMPVCs";
constexpr std::string_view kSvcSection = "ATMSVCs";
constexpr std::string_view kAtmLayerSection = "ATMLayer";
constexpr std::string_view kPvcEncapsulationSection = "PVCEncapsulations";
constexpr std::string_view kNetworkSection = "NetworkLayer";

constexpr std::string_view kWrittenScriptVersion = "1.1";
constexpr std::string_view kWrittenTabName = "Aroxa";

std::string decimal(std::int32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    return text;
}

std::string decimal(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
    return text;
}

std::string quoted(std::string_view text) {
    return std::string("\"").append(text).append("\"");
}

// The key of circuit `number` with the given prefix and suffix, e.g. PVC12VPI.
std::string circuitKey(std::string_view prefix, std::size_t number, std::string_view suffix) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%zu", number);
    return std::string(prefix) + digits + std::string(suffix);
}

void readCircuit(const IniDocument& document, CircuitRecord& circuit, std::string_view prefix,
                 std::size_t number) {
    // From prefix "PVC" this gives sections ATMPVCs and PVCEncapsulations. Network keys of both
    // kinds share NetworkLayer and differ by prefix, as PVC1StaticIP and SVC1StaticIP.
    const std::string atmSection = std::string("ATM").append(prefix).append("s");
    const std::string encapsulationSection = std::string(prefix) + "Encapsulations";
    auto key = [&](std::string_view suffix) { return circuitKey(prefix, number, suffix); };
    auto readUnsigned = [&](std::string_view section, std::string_view suffix) {
        // Unsigned fields go through readInt and a cast, so "-1" reads as 4294967295 and an absent
        // key as 0.
        return static_cast<std::uint32_t>(document.readInt(section, key(suffix), 0));
    };

    circuit.name = document.readString(atmSection, key("name"), "");
    circuit.Address = document.readString(atmSection, key("Address"), "");
    circuit.VPI = readUnsigned(atmSection, "VPI");
    circuit.VCI = readUnsigned(atmSection, "VCI");
    circuit.ATMclass = document.readInt(atmSection, key("ATMclass"), 1);
    circuit.xDSLLatency = document.readInt(atmSection, key("xDSLLatency"), 0);
    circuit.SDUSize = document.readInt(atmSection, key("SDUSize"), 18190);
    circuit.UpstreamPCR = document.readInt(atmSection, key("UpstreamPCR"), -1);
    circuit.UpstreamSCR = document.readInt(atmSection, key("UpstreamSCR"), -1);

    circuit.Encapsulation = document.readInt(encapsulationSection, key("Encapsulation"), 0);
    circuit.ProprietaryEncaps =
        document.readString(encapsulationSection, key("ProprietaryEncaps"), "");

    circuit.AddressAssignment = document.readInt(kNetworkSection, key("AddressAssignment"), 1);
    circuit.StaticIP = document.readString(kNetworkSection, key("StaticIP"), "");
    circuit.StaticIPMask = document.readString(kNetworkSection, key("StaticIPMask"), "");
    circuit.MaxTransferUnit = readUnsigned(kNetworkSection, "MaxTransferUnit");
    circuit.Login = document.readString(kNetworkSection, key("Login"), "");
    circuit.Passwd = document.readString(kNetworkSection, key("Passwd"), "");
    circuit.Shortcut = document.readString(kNetworkSection, key("Shortcut"), "");
}

// Writes the value when `keep` holds, else deletes the key.
void setOrDelete(IniDocument& document, std::string_view section, const std::string& key, bool keep,
                 const std::string& value) {
    if (keep) {
        document.writeString(section, key, value);
    } else {
        document.deleteKey(section, key);
    }
}

void writeCircuit(IniDocument& document, const CircuitRecord& circuit, std::size_t number,
                  bool live) {
    // Every slot is written under the PVC prefix, whichever kind of key it was read from.
    auto key = [&](std::string_view suffix) { return circuitKey("PVC", number, suffix); };

    // Each key is either set or deleted. A slot that is not live loses all its keys: lowering
    // MaxPVC from 3 to 2 deletes PVC3name, PVC3VPI and the rest.
    setOrDelete(document, kPvcSection, key("name"), live, quoted(circuit.name));
    setOrDelete(document, kPvcSection, key("VPI"), live, decimal(circuit.VPI));
    setOrDelete(document, kPvcSection, key("VCI"), live, decimal(circuit.VCI));

    setOrDelete(document, kPvcEncapsulationSection, key("Encapsulation"), live,
                decimal(circuit.Encapsulation));
    // ProprietaryEncaps is written without quotes, unlike name, Login, Passwd and Shortcut.
    setOrDelete(document, kPvcEncapsulationSection, key("ProprietaryEncaps"),
                live && !circuit.ProprietaryEncaps.empty(), circuit.ProprietaryEncaps);

    setOrDelete(document, kNetworkSection, key("AddressAssignment"), live,
                decimal(circuit.AddressAssignment));
    // Static address keys are kept only for AddressAssignment 0; any other value deletes StaticIP
    // and StaticIPMask.
    const bool isStatic = live && circuit.AddressAssignment == 0;
    setOrDelete(document, kNetworkSection, key("StaticIP"), isStatic, circuit.StaticIP);
    setOrDelete(document, kNetworkSection, key("StaticIPMask"), isStatic, circuit.StaticIPMask);
    // A MaxTransferUnit of 0 deletes the key instead of writing 0.
    setOrDelete(document, kNetworkSection, key("MaxTransferUnit"),
                live && circuit.MaxTransferUnit > 0, decimal(circuit.MaxTransferUnit));
    setOrDelete(document, kNetworkSection, key("Login"), live && !circuit.Login.empty(),
                quoted(circuit.Login));
    setOrDelete(document, kNetworkSection, key("Passwd"), live && !circuit.Passwd.empty(),
                quoted(circuit.Passwd));
    setOrDelete(document, kNetworkSection, key("Shortcut"), live && !circuit.Shortcut.empty(),
                quoted(circuit.Shortcut));
}

} // namespace

void ReadProfile(ProfileModel& model, const IniDocument& document) {
    model.ScriptVersion = document.readString(kFormatSection, "ScriptVersion", "");
    model.ServiceName = document.readString(kFormatSection, "ServiceName", "");
    model.TabName = document.readString(kFormatSection, "TabName", "");

    model.xDSLmodulation = document.readInt(kPhysicalSection, "xDSLmodulation", 0);
    model.xDSLuplinklatency = document.readInt(kPhysicalSection, "xDSLuplinklatency", 0);
    model.xDSLDownlinklatency = document.readInt(kPhysicalSection, "xDSLDownlinklatency", 0);

    model.DSLUpstreamPCR = document.readInt(kPvcSection, "DSLUpstreamPCR", -1);
    model.VCType = document.readInt(kAtmLayerSection, "VCType", 0);
    model.MaxPVC = static_cast<std::uint32_t>(document.readInt(kPvcSection, "MaxPVC", 0));
    model.MaxSVC = static_cast<std::uint32_t>(document.readInt(kSvcSection, "MaxSVC", 0));
    model.ConcurrentPVC = document.readInt(kPvcSection, "ConcurrentPVC", 1);
    model.EnableIPOA = document.readInt(kSvcSection, "EnableIPOA", 0);

    // SVC circuits take the slots after the permanent ones, numbered from 1 within their kind:
    // with PermanentSlotCount 2, SVC1 fills circuits[2].
    const std::size_t permanent = PermanentSlotCount(model);
    for (std::size_t slot = 0; slot < permanent; ++slot) {
        readCircuit(document, model.circuits[slot], "PVC", slot + 1);
    }
    const std::size_t switched = SwitchedSlotCount(model);
    for (std::size_t j = 0; j < switched; ++j) {
        readCircuit(document, model.circuits[permanent + j], "SVC", j + 1);
    }

    model.DefaultGateway = document.readString(kNetworkSection, "DefaultGateway", "");
    model.DNSServer = document.readString(kNetworkSection, "DNSServer", "");
    model.AltDNSServer = document.readString(kNetworkSection, "AltDNSServer", "");
    model.DomainName = document.readString(kNetworkSection, "DomainName", "");
    model.ComputerName = document.readString(kNetworkSection, "ComputerName", "");
}

void WriteProfile(const ProfileModel& model, IniDocument& document) {
    // ScriptVersion and TabName are always written as the fixed constants, whatever was read;
    // ServiceName is quoted.
    document.writeString(kFormatSection, "ScriptVersion", std::string(kWrittenScriptVersion));
    document.writeString(kFormatSection, "TabName", std::string(kWrittenTabName));
    document.writeString(kFormatSection, "ServiceName", quoted(model.ServiceName));

    document.writeString(kPhysicalSection, "xDSLmodulation", decimal(model.xDSLmodulation));

    // A count above the table is written back as read: the circuits beyond the
    // table stay in the file untouched, and the table's sixteen are all live.
    document.writeString(kPvcSection, "MaxPVC", decimal(model.MaxPVC));
    // ConcurrentPVC is always written as 1, whatever was read.
    document.writeString(kPvcSection, "ConcurrentPVC", "1");

    for (std::size_t slot = 0; slot < kCircuitSlots; ++slot) {
        // Keys are numbered from 1, so slot 0 writes PVC1 keys; slots from MaxPVC on are not live.
        writeCircuit(document, model.circuits[slot], slot + 1, slot < model.MaxPVC);
    }

    setOrDelete(document, kNetworkSection, "DefaultGateway", !model.DefaultGateway.empty(),
                model.DefaultGateway);
    setOrDelete(document, kNetworkSection, "DNSServer", !model.DNSServer.empty(), model.DNSServer);
    setOrDelete(document, kNetworkSection, "AltDNSServer", !model.AltDNSServer.empty(),
                model.AltDNSServer);
}

bool ReadProfile(ProfileModel& model, const std::string& path, platform::FileSystem& files) {
    const platform::FileSystem::ReadResult file = files.readFile(path);
    const bool readable = file.status == platform::FileSystem::ReadStatus::Ok;
    // On a missing or unreadable file the model is filled from an empty document, so every field
    // takes its default.
    ReadProfile(model, readable ? IniDocument::parse(file.contents) : IniDocument{});
    // A missing file still counts as success because it reads as a new profile; only an unreadable
    // file returns false.
    return readable || file.status == platform::FileSystem::ReadStatus::Missing;
}

platform::IoResult WriteProfile(const ProfileModel& model, const std::string& path,
                                platform::FileSystem& files) {
    const platform::FileSystem::ReadResult file = files.readFile(path);
    // Only a failed read stops the write. A missing file is built from an empty document, with
    // CRLF endings.
    if (file.status == platform::FileSystem::ReadStatus::Failed) {
        return platform::IoResult::failure(file.error);
    }
    const bool exists = file.status == platform::FileSystem::ReadStatus::Ok;
    if (exists && files.isReadOnly(path)) {
        // When the whole file system is read-only, the C library's message for EROFS is used;
        // otherwise the plain reason is given.
        const std::string reason =
            files.isOnReadOnlyFileSystem(path) ? std::strerror(EROFS) : "the file is read-only";
        return platform::IoResult::failure("cannot write " + path + ": " + reason);
    }
    IniDocument document = exists ? IniDocument::parse(file.contents) : IniDocument{};
    WriteProfile(model, document);
    std::string text = document.text();
    // Unchanged text returns success without calling replaceFile, so an upgrade that changes
    // nothing leaves the file as it was.
    if (exists && text == file.contents) {
        return platform::IoResult::success();
    }
    return files.replaceFile(path, text);
}

} // namespace profile
