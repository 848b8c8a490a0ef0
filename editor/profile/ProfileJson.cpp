#include "ProfileJson.h"

#include "TextRules.h"

#include <cstdio>

namespace profile {
namespace {

class JsonObjectWriter {
public:
    JsonObjectWriter(std::string& out, int indent) : out_(out), indent_(indent) { out_ += "{"; }

    void field(std::string_view name, std::string_view text) { key(name) += JsonString(text); }
    void field(std::string_view name, std::int32_t value) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%d", static_cast<int>(value));
        key(name) += digits;
    }
    void field(std::string_view name, std::uint32_t value) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%u", static_cast<unsigned>(value));
        key(name) += digits;
    }
    std::string& key(std::string_view name) {
        out_ += first_ ? "\n" : ",\n";
        first_ = false;
        out_.append(static_cast<std::size_t>(indent_ + 2), ' ');
        out_ += JsonString(name);
        out_ += ": ";
        return out_;
    }
    void close() {
        if (!first_) {
            out_ += "\n";
            out_.append(static_cast<std::size_t>(indent_), ' ');
        }
        out_ += "}";
    }

private:
    std::string& out_;
    int indent_;
    bool first_ = true;
};

void appendCircuit(std::string& out, const CircuitRecord& circuit, int indent) {
    JsonObjectWriter object(out, indent);
    object.field("name", circuit.name);
    object.field("VPI", circuit.VPI);
    object.field("VCI", circuit.VCI);
    object.field("SDUSize", circuit.SDUSize);
    object.field("ATMclass", circuit.ATMclass);
    object.field("xDSLLatency", circuit.xDSLLatency);
    object.field("UpstreamPCR", circuit.UpstreamPCR);
    object.field("UpstreamSCR", circuit.UpstreamSCR);
    object.field("Address", circuit.Address);
    object.field("Encapsulation", circuit.Encapsulation);
    object.field("ProprietaryEncaps", circuit.ProprietaryEncaps);
    object.field("AddressAssignment", circuit.AddressAssignment);
    object.field("MaxTransferUnit", circuit.MaxTransferUnit);
    object.field("StaticIP", circuit.StaticIP);
    object.field("StaticIPMask", circuit.StaticIPMask);
    object.field("Login", circuit.Login);
    object.field("Passwd", circuit.Passwd);
    object.field("Shortcut", circuit.Shortcut);
    object.close();
}

} // namespace

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = utf8CharLength(text, pos);
        const auto byte = static_cast<unsigned char>(text[pos]);
        char escaped[8];
        if (length > 1) {
            out.append(text.substr(pos, length));
        } else if (byte == '"' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte >= 0x7F) {
            // Control characters, and single bytes that are not UTF-8 (Latin-1).
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(byte));
            out += escaped;
        } else {
            out += static_cast<char>(byte);
        }
        pos += length;
    }
    out += '"';
    return out;
}

std::string ProfileToJson(const ProfileModel& model) {
    std::string out;
    JsonObjectWriter object(out, 0);
    object.field("ScriptVersion", model.ScriptVersion);
    object.field("ServiceName", model.ServiceName);
    object.field("TabName", model.TabName);
    object.field("xDSLmodulation", model.xDSLmodulation);
    object.field("xDSLuplinklatency", model.xDSLuplinklatency);
    object.field("xDSLDownlinklatency", model.xDSLDownlinklatency);
    object.field("DSLUpstreamPCR", model.DSLUpstreamPCR);
    object.field("VCType", model.VCType);
    object.field("MaxPVC", model.MaxPVC);
    object.field("MaxSVC", model.MaxSVC);
    object.field("ConcurrentPVC", model.ConcurrentPVC);
    object.field("EnableIPOA", model.EnableIPOA);

    std::string& circuits = object.key("circuits");
    const std::size_t count = PermanentSlotCount(model) + SwitchedSlotCount(model);
    circuits += "[";
    for (std::size_t slot = 0; slot < count; ++slot) {
        circuits += slot == 0 ? "\n    " : ",\n    ";
        appendCircuit(circuits, model.circuits[slot], 4);
    }
    circuits += count == 0 ? "]" : "\n  ]";

    object.field("DefaultGateway", model.DefaultGateway);
    object.field("DNSServer", model.DNSServer);
    object.field("AltDNSServer", model.AltDNSServer);
    object.field("DomainName", model.DomainName);
    object.field("ComputerName", model.ComputerName);
    object.close();
    out += "\n";
    return out;
}

} // namespace profile
