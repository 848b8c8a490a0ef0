/*
 * Turns a profile model into JSON text. Each header and network field goes under its own field
 * name, and the counted circuit slots go as an array of objects under "circuits". The value
 * overloads pick the JSON form from the field's type, and every string passes through
 * platform::jsonText. ProfileToJson builds the whole object in the model's field order and
 * serialises it once at the end.
 */
#include "ProfileJson.h"

#include "platform/text/JsonText.h"

namespace profile {
namespace {

using platform::Json;

Json value(const std::string& text) {
    return platform::jsonText(text);
}
// Signed and unsigned overloads are kept apart so unsigned fields such as MaxPVC and MaxSVC go in
// as unsigned JSON numbers.
Json value(std::int32_t number) {
    return number;
}
Json value(std::uint32_t number) {
    return number;
}

Json circuitJson(const CircuitRecord& circuit) {
    Json object = Json::object();
    object["name"] = value(circuit.name);
    object["VPI"] = value(circuit.VPI);
    object["VCI"] = value(circuit.VCI);
    object["SDUSize"] = value(circuit.SDUSize);
    object["ATMclass"] = value(circuit.ATMclass);
    object["xDSLLatency"] = value(circuit.xDSLLatency);
    object["UpstreamPCR"] = value(circuit.UpstreamPCR);
    object["UpstreamSCR"] = value(circuit.UpstreamSCR);
    object["Address"] = value(circuit.Address);
    object["Encapsulation"] = value(circuit.Encapsulation);
    object["ProprietaryEncaps"] = value(circuit.ProprietaryEncaps);
    object["AddressAssignment"] = value(circuit.AddressAssignment);
    object["MaxTransferUnit"] = value(circuit.MaxTransferUnit);
    object["StaticIP"] = value(circuit.StaticIP);
    object["StaticIPMask"] = value(circuit.StaticIPMask);
    object["Login"] = value(circuit.Login);
    object["Passwd"] = value(circuit.Passwd);
    object["Shortcut"] = value(circuit.Shortcut);
    return object;
}

} // namespace

std::string ProfileToJson(const ProfileModel& model) {
    Json object = Json::object();
    object["ScriptVersion"] = value(model.ScriptVersion);
    object["ServiceName"] = value(model.ServiceName);
    object["TabName"] = value(model.TabName);
    object["xDSLmodulation"] = value(model.xDSLmodulation);
    object["xDSLuplinklatency"] = value(model.xDSLuplinklatency);
    object["xDSLDownlinklatency"] = value(model.xDSLDownlinklatency);
    object["DSLUpstreamPCR"] = value(model.DSLUpstreamPCR);
    object["VCType"] = value(model.VCType);
    object["MaxPVC"] = value(model.MaxPVC);
    object["MaxSVC"] = value(model.MaxSVC);
    object["ConcurrentPVC"] = value(model.ConcurrentPVC);
    object["EnableIPOA"] = value(model.EnableIPOA);

    Json circuits = Json::array();
    // Only the counted slots are written. With MaxPVC 3 and MaxSVC 20 the count is 3 + min(20, 13)
    // = 16. With both at 0 the array is empty, even if the slots hold data.
    const std::size_t count = PermanentSlotCount(model) + SwitchedSlotCount(model);
    for (std::size_t slot = 0; slot < count; ++slot) {
        circuits.push_back(circuitJson(model.circuits[slot]));
    }
    object["circuits"] = std::move(circuits);

    object["DefaultGateway"] = value(model.DefaultGateway);
    object["DNSServer"] = value(model.DNSServer);
    object["AltDNSServer"] = value(model.AltDNSServer);
    object["DomainName"] = value(model.DomainName);
    object["ComputerName"] = value(model.ComputerName);
    // The object is serialised once, after every key is set, and one newline ends the text.
    return platform::jsonDocument(object) + "\n";
}

} // namespace profile
