/*
 * Holds the editor's English texts as a constant table of identifier and text pairs, and looks
 * texts up by identifier. The table must stay in ascending identifier order. editorText passes it
 * to platform::numberedText, which finds entries by binary search, and a static_assert checks the
 * order when compiling. editorStrings exposes the same array as a span; its views point into
 * string literals, so they stay valid for the whole program. Texts containing %s take one
 * argument, and the two numeric prompts take %1 and %2.
 */
#include "EditorStrings.h"

#include "platform/text/NumberedTexts.h"

namespace profile {

namespace {

// Identifiers 1002 to 1044 double as control identifiers, so each entry is the tooltip of the
// control with the same number. A control without an entry, such as 1041 or 1045 on the Network
// page, has no tooltip. A new entry must go in its sorted place, because an out-of-order entry
// stops the build at the static_assert below.
constexpr EditorString kStrings[] = {
    {101, "&About..."},
    {1002, "Select a configuration file for displaying or editing"},
    {1003, "Name and description of the ADSL Profile defined in the selected configuration file"},
    {1004, "Create a new configuration file"},
    {1005, "Delete the selected configuration file"},
    {1006, "Modify the Profile Description of the selected configuration file"},
    {1007, "Import a configuration file from an external directory"},
    {1008, "Export the selected configuration file to an external directory"},
    {1009, "Enter the name of the new configuration file to create"},
    {1012, "You may enter your modifications on the current text"},
    {1013, "Selected configuration file"},
    {1014, "Full-rate ADSL (recommendations G.992.1 and T1.413 issue 2)"},
    {1015, "G.lite ADSL (recommendation G.992.2)"},
    {1016, "Forced ANSI/ETSI (recommendation T1.413 issue 2 or ETSI TS101388)"},
    {1017, "Forced G.dmt (recommendations G.992.1 or G.992.1 Annex B)"},
    {1018, "Select a Permanent Virtual Circuit to configure"},
    {1019, "Add an ATM Permanent Virtual Circuit to the configuration"},
    {1020, "Rename the selected Permanent Virtual Circuit"},
    {1021, "Remove the selected Permanent Virtual Circuit"},
    {1022, "Parameter Virtual Path Identifier of the selected Permanent Virtual Circuit"},
    {1023, "Parameter Virtual Channel Identifier of the selected Permanent Virtual Circuit"},
    {1024, "Name of the ATM Permanent Virtual Circuit to add of rename"},
    {1026, "PPP over ATM VC multiplexed according to RFC2364 + RFC2684 specifications"},
    {1027, "PPP over Bridged Ethernet with LLC/SNAP header according to RFC2516 + RFC2684 "
           "specifications"},
    {1028, "Bridged Ethernet encapsulation with LLC/SNAP header according to RFC2684 "
           "specification"},
    {1029, "Routed IP protocol with LLC/SNAP header according to RFC2684 specification"},
    {1030, "PPP over ATM with LLC/NLPID header according to RFC2364 + RFC2684 specifications"},
    {1031, "PPP over Bridged Ethernet VC multiplexed according RFC2516 + RFC2684 specifications"},
    {1032, "Bridged Ethernet VC Multiplexed according to RFC2684 encapsulation"},
    {1033, "Routed IP protocol with no header (VC multiplexed) according to RFC2684 specification"},
    {1034, "Classical IP over ATM protocol according to RFC1577 specification"},
    {1035, "Name of the Selected Permanent Virtual Circuit"},
    {1036, "Checked if the IP address is assigned at connection time by the DHCP protocol or the "
           "PPP negociation"},
    {1037, "Static IP address of the interface if not automatically assigned"},
    {1038, "Subnet Mask of the network interface if not automatically assigned"},
    {1039, "Default Gateway of the Local Area Network if not automatically assigned"},
    {1040, "Domain Name Server of the network if not automatically assigned"},
    {1042, "Maximum Transfer Unit of the IP protocol (0 specifies the default value for the "
           "protocol encapsulation)"},
    {1043, "User Login name of the PPP authentication (for a connection test server)"},
    {1044, "User Password of the PPP authentication (for a connection test server)"},
    {2001, "Zephrix ADSL line suite. Free software for Zephrix ADSL modems."},
    {2002, "Invalid file name"},
    {2003, "Duplicate file name\n\n%s"},
    {2004, "Do you really want to delete this configuration file ?\n\n%s"},
    {2005, "Do you want to save the modifications to the Configuration file ?\n\n%s"},
    {2006, "ADSL configuration Files (*.ins)|*.ins|All Files (*.*)|*.*||"},
    {2007, "Import an ADSL configuration file"},
    {2008, "Invalid PVC Name or illegal character in PVC name"},
    {2009, "Duplicate PVC Name\n\n%s"},
    {2010, "Do you want to remove this PVC from the configuration ?\n\n%s"},
    {2101, "The configuration file could not be saved. Your modifications are kept.\n\n%s"},
    {2102, "The configuration file could not be deleted.\n\n%s"},
    {2103, "The configuration file could not be imported.\n\n%s"},
    {2104, "The configuration file could not be exported.\n\n%s"},
    {2105,
     "This configuration file is not in the configuration folder. Do you want to import it?\n\n%s"},
    {2106, "This file is not a configuration file that can be opened.\n\n%s"},
    {57344, "ADSL Profile Editor"},
    {61440, "Please enter a positive integer."},
    {61441, "Please enter an integer between %1 and %2."},
};

// Evaluated at compile time, so a table out of ascending order, where the binary search could miss
// entries, never builds.
static_assert(platform::sortedById<EditorString>(kStrings),
              "the string table is looked up by binary search");

} // namespace

// Delegates to numberedText over the sorted table. An identifier with no entry, such as 1041,
// yields an empty view, which matches the empty tooltip the Network page test expects for that
// control.
std::string_view editorText(int id) {
    return platform::numberedText<EditorString>(kStrings, id);
}

// Returns a span over the static array itself, not a copy, in identifier order.
std::span<const EditorString> editorStrings() {
    return kStrings;
}

} // namespace profile
