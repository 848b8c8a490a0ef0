<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AdslPage</name>
    <message>
        <source>Modulation</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>Preferred Line Modulation</source>
        <translation>Bevorzugte Leitungsmodulation</translation>
    </message>
    <message>
        <source>Full-rate ADSL (G.992.1, T1.413 issue 2)</source>
        <translation>Full-Rate-ADSL (G.992.1, T1.413 Ausgabe 2)</translation>
    </message>
    <message>
        <source>G.lite ADSL (G.992.2)</source>
        <translation>G.lite-ADSL (G.992.2)</translation>
    </message>
    <message>
        <source>Forced ANSI/ETSI (T1.413 issue 2/TS101388)</source>
        <translation>ANSI/ETSI erzwungen (T1.413 Ausgabe 2/TS101388)</translation>
    </message>
    <message>
        <source>Forced G.dmt (G.992.1/G.992.1 Annex B)</source>
        <translation>G.dmt erzwungen (G.992.1/G.992.1 Anhang B)</translation>
    </message>
</context>
<context>
    <name>AtmPage</name>
    <message>
        <source>ATM</source>
        <translation>ATM</translation>
    </message>
    <message>
        <source>Permanent Virtual Circuits</source>
        <translation>Permanente virtuelle Verbindungen</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>Re&amp;move...</source>
        <translation>&amp;Entfernen...</translation>
    </message>
    <message>
        <source>Virtual Circuit Identification</source>
        <translation>Kennung der virtuellen Verbindung</translation>
    </message>
    <message>
        <source>Virtual &amp;Path Identifier (VPI):</source>
        <translation>Virtueller &amp;Pfadbezeichner (VPI):</translation>
    </message>
    <message>
        <source>Virtual &amp;Channel Identifier (VCI):</source>
        <translation>Virtueller &amp;Kanalbezeichner (VCI):</translation>
    </message>
</context>
<context>
    <name>CircuitNameDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add or Rename a Permanent Virtual Circuit</source>
        <translation>Permanente virtuelle Verbindung hinzufügen oder umbenennen</translation>
    </message>
    <message>
        <source>PVC &amp;Name:</source>
        <translation>PVC-&amp;Name:</translation>
    </message>
</context>
<context>
    <name>EncapsPage</name>
    <message>
        <source>Encapsulation</source>
        <translation>Kapselung</translation>
    </message>
    <message>
        <source>Selected Virtual Circuit</source>
        <translation>Ausgewählte virtuelle Verbindung</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Protocol Encapsulation</source>
        <translation>Protokollkapselung</translation>
    </message>
    <message>
        <source>PPP over ATM (PPPoA) VC multiplexed</source>
        <translation>PPP über ATM (PPPoA), VC-Multiplex</translation>
    </message>
    <message>
        <source>PPP over Ethernet (PPPoE) with LLC/SNAP header</source>
        <translation>PPP über Ethernet (PPPoE) mit LLC/SNAP-Header</translation>
    </message>
    <message>
        <source>Bridged Ethernet with LLC/SNAP header</source>
        <translation>Ethernet-Bridging mit LLC/SNAP-Header</translation>
    </message>
    <message>
        <source>Routed IP with LLC/SNAP header</source>
        <translation>Geroutetes IP mit LLC/SNAP-Header</translation>
    </message>
    <message>
        <source>Uncommon encapsulation (do not use unless specified)</source>
        <translation>Seltene Kapselung (nur verwenden, wenn vorgegeben)</translation>
    </message>
    <message>
        <source>PPP over ATM with LLC/NLPID header</source>
        <translation>PPP über ATM mit LLC/NLPID-Header</translation>
    </message>
    <message>
        <source>PPP over Ethernet VC multiplexed</source>
        <translation>PPP über Ethernet, VC-Multiplex</translation>
    </message>
    <message>
        <source>Bridged Ethernet VC multiplexed</source>
        <translation>Ethernet-Bridging, VC-Multiplex</translation>
    </message>
    <message>
        <source>Routed IP VC multiplexed</source>
        <translation>Geroutetes IP, VC-Multiplex</translation>
    </message>
    <message>
        <source>Classical IP over ATM (CLIPoA)</source>
        <translation>Classical IP über ATM (CLIPoA)</translation>
    </message>
</context>
<context>
    <name>NetworkPage</name>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Network Parameters</source>
        <translation>Netzwerkparameter</translation>
    </message>
    <message>
        <source>Virtual Circuit:</source>
        <translation>Virtuelle Verbindung:</translation>
    </message>
    <message>
        <source>&amp;Automatic IP Address Assignment (DHCP or PPP)</source>
        <translation>&amp;Automatische IP-Adresszuweisung (DHCP oder PPP)</translation>
    </message>
    <message>
        <source>&amp;IP Address:</source>
        <translation>&amp;IP-Adresse:</translation>
    </message>
    <message>
        <source>&amp;Subnet Mask:</source>
        <translation>&amp;Subnetzmaske:</translation>
    </message>
    <message>
        <source>Default &amp;Gateway:</source>
        <translation>Standard&amp;gateway:</translation>
    </message>
    <message>
        <source>Preferred &amp;DNS Server:</source>
        <translation>Bevorzugter &amp;DNS-Server:</translation>
    </message>
    <message>
        <source>A&amp;lternate DNS Server:</source>
        <translation>A&amp;lternativer DNS-Server:</translation>
    </message>
    <message>
        <source>Maximum &amp;Transfer Unit (default is used if 0):</source>
        <translation>Maximale Paketgröße (&amp;MTU, bei 0 der Standardwert):</translation>
    </message>
    <message>
        <source>User L&amp;ogin (test only):</source>
        <translation>&amp;Benutzername (nur Test):</translation>
    </message>
    <message>
        <source>User Pass&amp;word (test only):</source>
        <translation>&amp;Kennwort (nur Test):</translation>
    </message>
    <message>
        <source>&amp;Create a shortcut to the connection on the desktop</source>
        <translation>&amp;Verknüpfung zur Verbindung auf dem Desktop erstellen</translation>
    </message>
</context>
<context>
    <name>ProfileKitStrings</name>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Bitte geben Sie eine positive ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
</context>
</TS>
