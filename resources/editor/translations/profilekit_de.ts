<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ProfileKitStrings</name>
    <message>
        <source>&amp;About...</source>
        <translation>Inf&amp;o...</translation>
    </message>
    <message>
        <source>Select a configuration file for displaying or editing</source>
        <translation>Wählen Sie eine Konfigurationsdatei zum Anzeigen oder Bearbeiten</translation>
    </message>
    <message>
        <source>Name and description of the ADSL Profile defined in the selected configuration file</source>
        <translation>Name und Beschreibung des ADSL-Profils, das in der ausgewählten Konfigurationsdatei definiert ist</translation>
    </message>
    <message>
        <source>Create a new configuration file</source>
        <translation>Eine neue Konfigurationsdatei erstellen</translation>
    </message>
    <message>
        <source>Delete the selected configuration file</source>
        <translation>Die ausgewählte Konfigurationsdatei löschen</translation>
    </message>
    <message>
        <source>Modify the Profile Description of the selected configuration file</source>
        <translation>Die Profilbeschreibung der ausgewählten Konfigurationsdatei ändern</translation>
    </message>
    <message>
        <source>Import a configuration file from an external directory</source>
        <translation>Eine Konfigurationsdatei aus einem externen Verzeichnis importieren</translation>
    </message>
    <message>
        <source>Export the selected configuration file to an external directory</source>
        <translation>Die ausgewählte Konfigurationsdatei in ein externes Verzeichnis exportieren</translation>
    </message>
    <message>
        <source>Enter the name of the new configuration file to create</source>
        <translation>Geben Sie den Namen der neu zu erstellenden Konfigurationsdatei ein</translation>
    </message>
    <message>
        <source>You may enter your modifications on the current text</source>
        <translation>Sie können den aktuellen Text ändern</translation>
    </message>
    <message>
        <source>Selected configuration file</source>
        <translation>Ausgewählte Konfigurationsdatei</translation>
    </message>
    <message>
        <source>Full-rate ADSL (recommendations G.992.1 and T1.413 issue 2)</source>
        <translation>ADSL mit voller Rate (Empfehlungen G.992.1 und T1.413 Ausgabe 2)</translation>
    </message>
    <message>
        <source>G.lite ADSL (recommendation G.992.2)</source>
        <translation>G.lite-ADSL (Empfehlung G.992.2)</translation>
    </message>
    <message>
        <source>Forced ANSI/ETSI (recommendation T1.413 issue 2 or ETSI TS101388)</source>
        <translation>ANSI/ETSI erzwungen (Empfehlung T1.413 Ausgabe 2 oder ETSI TS101388)</translation>
    </message>
    <message>
        <source>Forced G.dmt (recommendations G.992.1 or G.992.1 Annex B)</source>
        <translation>G.dmt erzwungen (Empfehlungen G.992.1 oder G.992.1 Anhang B)</translation>
    </message>
    <message>
        <source>Select a Permanent Virtual Circuit to configure</source>
        <translation>Wählen Sie eine permanente virtuelle Verbindung (PVC) zum Konfigurieren</translation>
    </message>
    <message>
        <source>Add an ATM Permanent Virtual Circuit to the configuration</source>
        <translation>Der Konfiguration eine permanente virtuelle ATM-Verbindung hinzufügen</translation>
    </message>
    <message>
        <source>Rename the selected Permanent Virtual Circuit</source>
        <translation>Die ausgewählte permanente virtuelle Verbindung umbenennen</translation>
    </message>
    <message>
        <source>Remove the selected Permanent Virtual Circuit</source>
        <translation>Die ausgewählte permanente virtuelle Verbindung entfernen</translation>
    </message>
    <message>
        <source>Parameter Virtual Path Identifier of the selected Permanent Virtual Circuit</source>
        <translation>Parameter Virtual Path Identifier (VPI) der ausgewählten permanenten virtuellen Verbindung</translation>
    </message>
    <message>
        <source>Parameter Virtual Channel Identifier of the selected Permanent Virtual Circuit</source>
        <translation>Parameter Virtual Channel Identifier (VCI) der ausgewählten permanenten virtuellen Verbindung</translation>
    </message>
    <message>
        <source>Name of the ATM Permanent Virtual Circuit to add of rename</source>
        <translation>Name der hinzuzufügenden oder umzubenennenden permanenten virtuellen ATM-Verbindung</translation>
    </message>
    <message>
        <source>PPP over ATM VC multiplexed according to RFC2364 + RFC2684 specifications</source>
        <translation>PPP über ATM, VC-multiplexiert, nach den Spezifikationen RFC2364 + RFC2684</translation>
    </message>
    <message>
        <source>PPP over Bridged Ethernet with LLC/SNAP header according to RFC2516 + RFC2684 specifications</source>
        <translation>PPP über Bridged Ethernet mit LLC/SNAP-Header nach den Spezifikationen RFC2516 + RFC2684</translation>
    </message>
    <message>
        <source>Bridged Ethernet encapsulation with LLC/SNAP header according to RFC2684 specification</source>
        <translation>Bridged-Ethernet-Kapselung mit LLC/SNAP-Header nach der Spezifikation RFC2684</translation>
    </message>
    <message>
        <source>Routed IP protocol with LLC/SNAP header according to RFC2684 specification</source>
        <translation>Geroutetes IP-Protokoll mit LLC/SNAP-Header nach der Spezifikation RFC2684</translation>
    </message>
    <message>
        <source>PPP over ATM with LLC/NLPID header according to RFC2364 + RFC2684 specifications</source>
        <translation>PPP über ATM mit LLC/NLPID-Header nach den Spezifikationen RFC2364 + RFC2684</translation>
    </message>
    <message>
        <source>PPP over Bridged Ethernet VC multiplexed according RFC2516 + RFC2684 specifications</source>
        <translation>PPP über Bridged Ethernet, VC-multiplexiert, nach den Spezifikationen RFC2516 + RFC2684</translation>
    </message>
    <message>
        <source>Bridged Ethernet VC Multiplexed according to RFC2684 encapsulation</source>
        <translation>Bridged Ethernet, VC-multiplexiert, nach der Kapselung RFC2684</translation>
    </message>
    <message>
        <source>Routed IP protocol with no header (VC multiplexed) according to RFC2684 specification</source>
        <translation>Geroutetes IP-Protokoll ohne Header (VC-multiplexiert) nach der Spezifikation RFC2684</translation>
    </message>
    <message>
        <source>Classical IP over ATM protocol according to RFC1577 specification</source>
        <translation>Classical-IP-over-ATM-Protokoll nach der Spezifikation RFC1577</translation>
    </message>
    <message>
        <source>Name of the Selected Permanent Virtual Circuit</source>
        <translation>Name der ausgewählten permanenten virtuellen Verbindung</translation>
    </message>
    <message>
        <source>Checked if the IP address is assigned at connection time by the DHCP protocol or the PPP negociation</source>
        <translation>Aktiviert, wenn die IP-Adresse beim Verbindungsaufbau über DHCP oder die PPP-Aushandlung zugewiesen wird</translation>
    </message>
    <message>
        <source>Static IP address of the interface if not automatically assigned</source>
        <translation>Statische IP-Adresse der Schnittstelle, falls nicht automatisch zugewiesen</translation>
    </message>
    <message>
        <source>Subnet Mask of the network interface if not automatically assigned</source>
        <translation>Subnetzmaske der Netzwerkschnittstelle, falls nicht automatisch zugewiesen</translation>
    </message>
    <message>
        <source>Default Gateway of the Local Area Network if not automatically assigned</source>
        <translation>Standardgateway des lokalen Netzwerks, falls nicht automatisch zugewiesen</translation>
    </message>
    <message>
        <source>Domain Name Server of the network if not automatically assigned</source>
        <translation>DNS-Server des Netzwerks, falls nicht automatisch zugewiesen</translation>
    </message>
    <message>
        <source>Maximum Transfer Unit of the IP protocol (0 specifies the default value for the protocol encapsulation)</source>
        <translation>Maximale Übertragungseinheit (MTU) des IP-Protokolls (0 wählt den Standardwert der Protokollkapselung)</translation>
    </message>
    <message>
        <source>User Login name of the PPP authentication (for a connection test server)</source>
        <translation>Benutzername der PPP-Authentifizierung (für einen Verbindungstestserver)</translation>
    </message>
    <message>
        <source>User Password of the PPP authentication (for a connection test server)</source>
        <translation>Benutzerkennwort der PPP-Authentifizierung (für einen Verbindungstestserver)</translation>
    </message>
    <message>
        <source>Zephrix ADSL line suite. Free software for Zephrix ADSL modems.</source>
        <translation>Zephrix-ADSL-Leitungssuite. Freie Software für Zephrix-ADSL-Modems.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Duplicate file name

%s</source>
        <translation>Dateiname bereits vorhanden

%s</translation>
    </message>
    <message>
        <source>Do you really want to delete this configuration file ?

%s</source>
        <translation>Möchten Sie diese Konfigurationsdatei wirklich löschen?

%s</translation>
    </message>
    <message>
        <source>Do you want to save the modifications to the Configuration file ?

%s</source>
        <translation>Möchten Sie die Änderungen in der Konfigurationsdatei speichern?

%s</translation>
    </message>
    <message>
        <source>ADSL configuration Files (*.ins)|*.ins|All Files (*.*)|*.*||</source>
        <translation>ADSL-Konfigurationsdateien (*.ins)|*.ins|Alle Dateien (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Import an ADSL configuration file</source>
        <translation>ADSL-Konfigurationsdatei importieren</translation>
    </message>
    <message>
        <source>Invalid PVC Name or illegal character in PVC name</source>
        <translation>Ungültiger PVC-Name oder unzulässiges Zeichen im PVC-Namen</translation>
    </message>
    <message>
        <source>Duplicate PVC Name

%s</source>
        <translation>PVC-Name bereits vorhanden

%s</translation>
    </message>
    <message>
        <source>Do you want to remove this PVC from the configuration ?

%s</source>
        <translation>Möchten Sie diese PVC aus der Konfiguration entfernen?

%s</translation>
    </message>
    <message>
        <source>The configuration file could not be saved. Your modifications are kept.

%s</source>
        <translation>Die Konfigurationsdatei konnte nicht gespeichert werden. Ihre Änderungen bleiben erhalten.

%s</translation>
    </message>
    <message>
        <source>The configuration file could not be deleted.

%s</source>
        <translation>Die Konfigurationsdatei konnte nicht gelöscht werden.

%s</translation>
    </message>
    <message>
        <source>The configuration file could not be imported.

%s</source>
        <translation>Die Konfigurationsdatei konnte nicht importiert werden.

%s</translation>
    </message>
    <message>
        <source>The configuration file could not be exported.

%s</source>
        <translation>Die Konfigurationsdatei konnte nicht exportiert werden.

%s</translation>
    </message>
    <message>
        <source>This configuration file is not in the configuration folder. Do you want to import it?

%s</source>
        <translation>Diese Konfigurationsdatei liegt nicht im Konfigurationsordner. Möchten Sie sie importieren?

%s</translation>
    </message>
    <message>
        <source>This file is not a configuration file that can be opened.

%s</source>
        <translation>Diese Datei ist keine Konfigurationsdatei, die geöffnet werden kann.

%s</translation>
    </message>
    <message>
        <source>ADSL Profile Editor</source>
        <translation>ADSL-Profileditor</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Bitte geben Sie eine positive ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>About the ADSL Profile Editor</source>
        <translation>Info über den ADSL-Profileditor</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
</context>
<context>
    <name>DescriptionDialog</name>
    <message>
        <source>Modify the Profile Description</source>
        <translation>Profilbeschreibung ändern</translation>
    </message>
    <message>
        <source>Configuration File:</source>
        <translation>Konfigurationsdatei:</translation>
    </message>
    <message>
        <source>&amp;Profile Description:</source>
        <translation>&amp;Profilbeschreibung:</translation>
    </message>
    <message>
        <source>Profile Description:</source>
        <translation>Profilbeschreibung:</translation>
    </message>
</context>
<context>
    <name>NewFileDialog</name>
    <message>
        <source>New Configuration File</source>
        <translation>Neue Konfigurationsdatei</translation>
    </message>
    <message>
        <source>&amp;File Name:</source>
        <translation>&amp;Dateiname:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>&amp;Profile Description:</source>
        <translation>&amp;Profilbeschreibung:</translation>
    </message>
    <message>
        <source>Profile Description:</source>
        <translation>Profilbeschreibung:</translation>
    </message>
</context>
<context>
    <name>ProfilePage</name>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Configuration File</source>
        <translation>Konfigurationsdatei</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Profile Description</source>
        <translation>Profilbeschreibung</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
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
        <source>A&amp;dd...</source>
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
        <source>A&amp;utomatic IP Address Assignment (DHCP or PPP)</source>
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
</TS>
