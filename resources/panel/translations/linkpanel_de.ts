<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>LinkPanelStrings</name>
    <message>
        <source>ADSL modem information</source>
        <translation>ADSL-Modeminformation</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>UNBEKANNT</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>No hardware detected</source>
        <translation>Keine Hardware gefunden</translation>
    </message>
    <message>
        <source>Uncompatible Line Conditions</source>
        <translation>Inkompatible Leitungsbedingungen</translation>
    </message>
    <message>
        <source>No Lock Possible</source>
        <translation>Keine Synchronisation möglich</translation>
    </message>
    <message>
        <source>Protocol Error</source>
        <translation>Protokollfehler</translation>
    </message>
    <message>
        <source>Message Error</source>
        <translation>Nachrichtenfehler</translation>
    </message>
    <message>
        <source>Spurious ATU Detected</source>
        <translation>Störende ATU erkannt</translation>
    </message>
    <message>
        <source>Requested Bit Rate Too High</source>
        <translation>Angeforderte Bitrate zu hoch</translation>
    </message>
    <message>
        <source>Interleaved Profile Required for LITE</source>
        <translation>Interleaved-Profil für LITE erforderlich</translation>
    </message>
    <message>
        <source>Forced Silence</source>
        <translation>Erzwungene Ruhe</translation>
    </message>
    <message>
        <source>Unselectable Operation Mode</source>
        <translation>Betriebsart nicht wählbar</translation>
    </message>
    <message>
        <source>State Refused By Golden</source>
        <translation>Zustand von Golden abgelehnt</translation>
    </message>
    <message>
        <source>Activation Timeout</source>
        <translation>Zeitüberschreitung bei der Aktivierung</translation>
    </message>
    <message>
        <source>Initialization Timeout</source>
        <translation>Zeitüberschreitung bei der Initialisierung</translation>
    </message>
    <message>
        <source>Bringing Down Line due to persistent faults</source>
        <translation>Leitung wegen anhaltender Fehler abgebaut</translation>
    </message>
    <message>
        <source>You need the system administration privileges to modify the ADSL modem configuration.</source>
        <translation>Sie benötigen Administratorrechte, um die Konfiguration des ADSL-Modems zu ändern.</translation>
    </message>
    <message>
        <source>PCI hardware failure</source>
        <translation>PCI-Hardwarefehler</translation>
    </message>
    <message>
        <source>USB hardware failure</source>
        <translation>USB-Hardwarefehler</translation>
    </message>
    <message>
        <source>USB bandwidth unavailable</source>
        <translation>USB-Bandbreite nicht verfügbar</translation>
    </message>
    <message>
        <source>State of the modem line activation</source>
        <translation>Zustand der Leitungsaktivierung des Modems</translation>
    </message>
    <message>
        <source>State of the remote modem line activation</source>
        <translation>Zustand der Leitungsaktivierung des Gegenmodems</translation>
    </message>
    <message>
        <source>Diagnostic of the last failure in line activation</source>
        <translation>Diagnose des letzten Fehlers bei der Leitungsaktivierung</translation>
    </message>
    <message>
        <source>Manually starts the line activation</source>
        <translation>Startet die Leitungsaktivierung von Hand</translation>
    </message>
    <message>
        <source>Manually stops the line activation</source>
        <translation>Beendet die Leitungsaktivierung von Hand</translation>
    </message>
    <message>
        <source>Near End Fast Channel Actual Bitrate in Kbps</source>
        <translation>Aktuelle Bitrate des schnellen Kanals am nahen Ende in Kbit/s</translation>
    </message>
    <message>
        <source>Far End Fast Channel Actual Bitrate in Kbps</source>
        <translation>Aktuelle Bitrate des schnellen Kanals am fernen Ende in Kbit/s</translation>
    </message>
    <message>
        <source>Near End Interleaved Channel Actual Bitrate in Kbps</source>
        <translation>Aktuelle Bitrate des verschachtelten Kanals am nahen Ende in Kbit/s</translation>
    </message>
    <message>
        <source>Far End Interleaved Channel Actual Bitrate in kbps</source>
        <translation>Aktuelle Bitrate des verschachtelten Kanals am fernen Ende in Kbit/s</translation>
    </message>
    <message>
        <source>Near End Fast Channel Forward Error Correction counter</source>
        <translation>Zähler der Vorwärtsfehlerkorrekturen des schnellen Kanals am nahen Ende</translation>
    </message>
    <message>
        <source>Near End Fast Channel Cyclic Redundancy Check error counter</source>
        <translation>Zähler der CRC-Fehler (zyklische Redundanzprüfung) des schnellen Kanals am nahen Ende</translation>
    </message>
    <message>
        <source>Near End Fast Channel ATM cell Header Error Correction counter</source>
        <translation>Zähler der Fehlerkorrekturen im ATM-Zellkopf des schnellen Kanals am nahen Ende</translation>
    </message>
    <message>
        <source>Far End Fast Channel Forward Error Correction counter</source>
        <translation>Zähler der Vorwärtsfehlerkorrekturen des schnellen Kanals am fernen Ende</translation>
    </message>
    <message>
        <source>Far End Fast Channel Cyclic Redundancy Check error counter</source>
        <translation>Zähler der CRC-Fehler (zyklische Redundanzprüfung) des schnellen Kanals am fernen Ende</translation>
    </message>
    <message>
        <source>Far End Fast Channel ATM cell Header Error Correction counter</source>
        <translation>Zähler der Fehlerkorrekturen im ATM-Zellkopf des schnellen Kanals am fernen Ende</translation>
    </message>
    <message>
        <source>Near End Interleaved Channel Forward Error Correction counter</source>
        <translation>Zähler der Vorwärtsfehlerkorrekturen des verschachtelten Kanals am nahen Ende</translation>
    </message>
    <message>
        <source>Near End Interleaved Channel Cyclic Redundancy Check error counter</source>
        <translation>Zähler der CRC-Fehler (zyklische Redundanzprüfung) des verschachtelten Kanals am nahen Ende</translation>
    </message>
    <message>
        <source>Near End Interleaved Channel ATM cell Header Error Correction counter</source>
        <translation>Zähler der Fehlerkorrekturen im ATM-Zellkopf des verschachtelten Kanals am nahen Ende</translation>
    </message>
    <message>
        <source>Far End Interleaved Channel Forward Error Correction counter</source>
        <translation>Zähler der Vorwärtsfehlerkorrekturen des verschachtelten Kanals am fernen Ende</translation>
    </message>
    <message>
        <source>Far End Interleaved Channel Cyclic Redundancy Check error counter</source>
        <translation>Zähler der CRC-Fehler (zyklische Redundanzprüfung) des verschachtelten Kanals am fernen Ende</translation>
    </message>
    <message>
        <source>Far End Interleaved Channel ATM cell Header Error Correction counter</source>
        <translation>Zähler der Fehlerkorrekturen im ATM-Zellkopf des verschachtelten Kanals am fernen Ende</translation>
    </message>
    <message>
        <source>Near End Loss of Cell Delineation defect detected (Fast + Interleaved Channel)</source>
        <translation>Defekt „Verlust der Zellabgrenzung“ am nahen Ende erkannt (schneller + verschachtelter Kanal)</translation>
    </message>
    <message>
        <source>Near End Loss of Margin defect detected</source>
        <translation>Defekt „Verlust der Störabstandsreserve“ am nahen Ende erkannt</translation>
    </message>
    <message>
        <source>Near End Loss of Frame defect detected</source>
        <translation>Defekt „Rahmenverlust“ am nahen Ende erkannt</translation>
    </message>
    <message>
        <source>Near End Loss of Power defect detected</source>
        <translation>Defekt „Spannungsverlust“ am nahen Ende erkannt</translation>
    </message>
    <message>
        <source>Near End Loss of Signal defect detected</source>
        <translation>Defekt „Signalverlust“ am nahen Ende erkannt</translation>
    </message>
    <message>
        <source>Far End Loss of Cell Delineation defect detected (Fast + Interleaved Channel)</source>
        <translation>Defekt „Verlust der Zellabgrenzung“ am fernen Ende erkannt (schneller + verschachtelter Kanal)</translation>
    </message>
    <message>
        <source>Far End Loss of Margin defect detected</source>
        <translation>Defekt „Verlust der Störabstandsreserve“ am fernen Ende erkannt</translation>
    </message>
    <message>
        <source>Far End Loss of Frame defect detected</source>
        <translation>Defekt „Rahmenverlust“ am fernen Ende erkannt</translation>
    </message>
    <message>
        <source>Far End Loss of Power defect detected</source>
        <translation>Defekt „Spannungsverlust“ am fernen Ende erkannt</translation>
    </message>
    <message>
        <source>Far End Loss of Signal defect detected</source>
        <translation>Defekt „Signalverlust“ am fernen Ende erkannt</translation>
    </message>
    <message>
        <source>Dying Gasp Message received from the CPE</source>
        <translation>Dying-Gasp-Meldung vom Endgerät (CPE) empfangen</translation>
    </message>
    <message>
        <source>Selected line modulation (ANSI / G.dmt / G.Lite)</source>
        <translation>Gewählte Leitungsmodulation (ANSI / G.dmt / G.Lite)</translation>
    </message>
    <message>
        <source>Downstream Capacity Occupation (percent)</source>
        <translation>Kapazitätsauslastung downstream (Prozent)</translation>
    </message>
    <message>
        <source>Downstream Noise Margin (dB)</source>
        <translation>Störabstandsreserve downstream (dB)</translation>
    </message>
    <message>
        <source>Downstream Attenuation (dB)</source>
        <translation>Dämpfung downstream (dB)</translation>
    </message>
    <message>
        <source>Downstream Output Power (dBm)</source>
        <translation>Sendeleistung downstream (dBm)</translation>
    </message>
    <message>
        <source>Upstream Capacity Occupation (percent)</source>
        <translation>Kapazitätsauslastung upstream (Prozent)</translation>
    </message>
    <message>
        <source>Upstream Noise Margin (dB)</source>
        <translation>Störabstandsreserve upstream (dB)</translation>
    </message>
    <message>
        <source>Upstream Attenuation (dB)</source>
        <translation>Dämpfung upstream (dB)</translation>
    </message>
    <message>
        <source>Upstream Output Power (dBm)</source>
        <translation>Sendeleistung upstream (dBm)</translation>
    </message>
    <message>
        <source>Type of the Subscriber's Telephone Service (POTS/ISDN).</source>
        <translation>Art des Telefondienstes des Teilnehmers (POTS/ISDN).</translation>
    </message>
    <message>
        <source>Time elapsed since the last ADSL link up</source>
        <translation>Zeit seit dem letzten ADSL-Verbindungsaufbau</translation>
    </message>
    <message>
        <source>Zephrix ADSL PCI/USB</source>
        <translation>Zephrix ADSL PCI/USB</translation>
    </message>
    <message>
        <source>Ovrin</source>
        <translation>Ovrin</translation>
    </message>
    <message>
        <source>Copyright (c) Ovrin. All rights reserved.</source>
        <translation>Copyright (c) Ovrin. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Far End ADSL modem Vendor Identification Code</source>
        <translation>Herstellerkennung des ADSL-Modems der Gegenstelle</translation>
    </message>
    <message>
        <source>Far End ADSL modem Vendor Country Code</source>
        <translation>Länderkennung des Herstellers des ADSL-Modems der Gegenstelle</translation>
    </message>
    <message>
        <source>Far End ADSL modem ITU Revision Number</source>
        <translation>ITU-Revisionsnummer des ADSL-Modems der Gegenstelle</translation>
    </message>
    <message>
        <source>Far End ADSL modem Vendor Specific Information</source>
        <translation>Herstellerspezifische Angaben des ADSL-Modems der Gegenstelle</translation>
    </message>
    <message>
        <source>Send OAM-F5 loopback cells to test ATM Virtual Circuit connectivity</source>
        <translation>OAM-F5-Loopback-Zellen senden, um die Verbindung des virtuellen ATM-Kanals zu prüfen</translation>
    </message>
    <message>
        <source>Virtual Path Identifier Field of the OAM cell</source>
        <translation>Feld Virtual Path Identifier (VPI) der OAM-Zelle</translation>
    </message>
    <message>
        <source>Virtual Channel Identifier Field of the OAM cell</source>
        <translation>Feld Virtual Channel Identifier (VCI) der OAM-Zelle</translation>
    </message>
    <message>
        <source>Counter of received OAM-F5 Continuity Check cells</source>
        <translation>Zähler der empfangenen OAM-F5-Durchgangsprüfungszellen</translation>
    </message>
    <message>
        <source>Counter of received OAM-F5 Remote Defect Indication cells</source>
        <translation>Zähler der empfangenen OAM-F5-Zellen mit Fehlermeldung der Gegenstelle</translation>
    </message>
    <message>
        <source>Counter of received OAM-F5 Alarm Indication Signal cells</source>
        <translation>Zähler der empfangenen OAM-F5-Alarmanzeigesignal-Zellen</translation>
    </message>
    <message>
        <source>Counter of received OAM-F5 far-end loopback cells</source>
        <translation>Zähler der empfangenen OAM-F5-Loopback-Zellen vom fernen Ende</translation>
    </message>
    <message>
        <source>Counter of received OAM-F5 near-end loopback cells</source>
        <translation>Zähler der empfangenen OAM-F5-Loopback-Zellen vom nahen Ende</translation>
    </message>
    <message>
        <source>Reset to zero the Receive Counters</source>
        <translation>Empfangszähler auf null zurücksetzen</translation>
    </message>
</context>
<context>
    <name>LinkPanelStrings</name>
    <message>
        <source>Name of the installed ADSL Profile</source>
        <translation>Name des installierten ADSL-Profils</translation>
    </message>
    <message>
        <source>Reinstall the configuration parameters for the selected ADSL Profile</source>
        <translation>Konfigurationsparameter des ausgewählten ADSL-Profils neu installieren</translation>
    </message>
</context>
<context>
    <name>linkpanel::CSetupPage</name>
    <message>
        <source>Installed Profile</source>
        <translation>Installiertes Profil</translation>
    </message>
    <message>
        <source>Reinstallation</source>
        <translation>Neuinstallation</translation>
    </message>
    <message>
        <source>If you want to install a different configuration, select a profile in the list above and press the &lt;Reinstall&gt; button.</source>
        <translation>Wenn Sie eine andere Konfiguration installieren möchten, wählen Sie oben in der Liste ein Profil aus und klicken Sie auf die Schaltfläche &lt;Neu installieren&gt;.</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>Neu installieren</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Display the ADSL status icon in the taskbar</source>
        <translation>ADSL-Statussymbol in der Taskleiste anzeigen</translation>
    </message>
    <message>
        <source>Display the control panel window always on top</source>
        <translation>Fenster der Systemsteuerung immer im Vordergrund anzeigen</translation>
    </message>
</context>
<context>
    <name>linkpanel::CSetupPage</name>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>cannot execute %1</source>
        <translation>kann nicht ausgeführt werden: %1</translation>
    </message>
</context>
<context>
    <name>linkpanel::CWaitDialog</name>
    <message>
        <source>ADSL Modem Setup</source>
        <translation>ADSL-Modem-Einrichtung</translation>
    </message>
    <message>
        <source>Please wait while the system is updating the configuration.</source>
        <translation>Bitte warten Sie, während das System die Konfiguration aktualisiert.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig stellen</translation>
    </message>
</context>
<context>
    <name>linkpanel::CStatePage</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Line state</source>
        <translation>Leitungszustand</translation>
    </message>
    <message>
        <source>Modem state:</source>
        <translation>Modemzustand:</translation>
    </message>
    <message>
        <source>Remote report:</source>
        <translation>Meldung der Gegenstelle:</translation>
    </message>
    <message>
        <source>Last failure:</source>
        <translation>Letzter Fehler:</translation>
    </message>
    <message>
        <source>Time connected:</source>
        <translation>Verbindungsdauer:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Actual bit rate (Kbps)</source>
        <translation>Aktuelle Bitrate (Kbit/s)</translation>
    </message>
    <message>
        <source>Near End Fast Channel:</source>
        <translation>Schneller Kanal, nahes Ende:</translation>
    </message>
    <message>
        <source>Far End Fast Channel:</source>
        <translation>Schneller Kanal, fernes Ende:</translation>
    </message>
    <message>
        <source>Near End Interleaved Channel:</source>
        <translation>Verschachtelter Kanal, nahes Ende:</translation>
    </message>
    <message>
        <source>Far End Interleaved Channel:</source>
        <translation>Verschachtelter Kanal, fernes Ende:</translation>
    </message>
    <message>
        <source>Modem state</source>
        <translation>Modemzustand</translation>
    </message>
    <message>
        <source>Remote report</source>
        <translation>Meldung der Gegenstelle</translation>
    </message>
    <message>
        <source>Last failure</source>
        <translation>Letzter Fehler</translation>
    </message>
    <message>
        <source>Time connected</source>
        <translation>Verbindungsdauer</translation>
    </message>
    <message>
        <source>Near End Fast Channel</source>
        <translation>Schneller Kanal, nahes Ende</translation>
    </message>
    <message>
        <source>Far End Fast Channel</source>
        <translation>Schneller Kanal, fernes Ende</translation>
    </message>
    <message>
        <source>Near End Interleaved Channel</source>
        <translation>Verschachtelter Kanal, nahes Ende</translation>
    </message>
    <message>
        <source>Far End Interleaved Channel</source>
        <translation>Verschachtelter Kanal, fernes Ende</translation>
    </message>
</context>
<context>
    <name>linkpanel::COperPage</name>
    <message>
        <source>Line</source>
        <translation>Leitung</translation>
    </message>
    <message>
        <source>Operational Data</source>
        <translation>Betriebsdaten</translation>
    </message>
    <message>
        <source>Subscriber line:</source>
        <translation>Teilnehmeranschluss:</translation>
    </message>
    <message>
        <source>Modulation:</source>
        <translation>Modulation:</translation>
    </message>
    <message>
        <source>DownStream</source>
        <translation>Downstream</translation>
    </message>
    <message>
        <source>UpStream</source>
        <translation>Upstream</translation>
    </message>
    <message>
        <source>Capacity Occupation (%):</source>
        <translation>Kapazitätsauslastung (%):</translation>
    </message>
    <message>
        <source>Noise Margin (dB):</source>
        <translation>Störabstandsreserve (dB):</translation>
    </message>
    <message>
        <source>Attenuation (dB):</source>
        <translation>Dämpfung (dB):</translation>
    </message>
    <message>
        <source>Output Power (dBm):</source>
        <translation>Sendeleistung (dBm):</translation>
    </message>
    <message>
        <source>Subscriber line</source>
        <translation>Teilnehmeranschluss</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>Capacity Occupation (%) DownStream</source>
        <translation>Kapazitätsauslastung (%) Downstream</translation>
    </message>
    <message>
        <source>Capacity Occupation (%) UpStream</source>
        <translation>Kapazitätsauslastung (%) Upstream</translation>
    </message>
    <message>
        <source>Noise Margin (dB) DownStream</source>
        <translation>Störabstandsreserve (dB) Downstream</translation>
    </message>
    <message>
        <source>Noise Margin (dB) UpStream</source>
        <translation>Störabstandsreserve (dB) Upstream</translation>
    </message>
    <message>
        <source>Attenuation (dB) DownStream</source>
        <translation>Dämpfung (dB) Downstream</translation>
    </message>
    <message>
        <source>Attenuation (dB) UpStream</source>
        <translation>Dämpfung (dB) Upstream</translation>
    </message>
    <message>
        <source>Output Power (dBm) DownStream</source>
        <translation>Sendeleistung (dBm) Downstream</translation>
    </message>
    <message>
        <source>Output Power (dBm) UpStream</source>
        <translation>Sendeleistung (dBm) Upstream</translation>
    </message>
</context>
<context>
    <name>linkpanel::CErrorPage</name>
    <message>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Fast Channel Error Counters</source>
        <translation>Fehlerzähler des schnellen Kanals</translation>
    </message>
    <message>
        <source>Interleaved Channel Error Counters</source>
        <translation>Fehlerzähler des verschachtelten Kanals</translation>
    </message>
    <message>
        <source>Near End</source>
        <translation>Nahes Ende</translation>
    </message>
    <message>
        <source>Far End</source>
        <translation>Fernes Ende</translation>
    </message>
    <message>
        <source>Forward Error Correction (FEC):</source>
        <translation>Vorwärtsfehlerkorrektur (FEC):</translation>
    </message>
    <message>
        <source>Cyclic redundancy Check (CRC):</source>
        <translation>Zyklische Redundanzprüfung (CRC):</translation>
    </message>
    <message>
        <source>Cell Header Error Check (HEC): </source>
        <translation>Zellkopf-Fehlerprüfung (HEC): </translation>
    </message>
    <message>
        <source>Fast Channel Forward Error Correction (FEC) Near End</source>
        <translation>Schneller Kanal Vorwärtsfehlerkorrektur (FEC) nahes Ende</translation>
    </message>
    <message>
        <source>Fast Channel Forward Error Correction (FEC) Far End</source>
        <translation>Schneller Kanal Vorwärtsfehlerkorrektur (FEC) fernes Ende</translation>
    </message>
    <message>
        <source>Fast Channel Cyclic redundancy Check (CRC) Near End</source>
        <translation>Schneller Kanal Zyklische Redundanzprüfung (CRC) nahes Ende</translation>
    </message>
    <message>
        <source>Fast Channel Cyclic redundancy Check (CRC) Far End</source>
        <translation>Schneller Kanal Zyklische Redundanzprüfung (CRC) fernes Ende</translation>
    </message>
    <message>
        <source>Fast Channel Cell Header Error Check (HEC) Near End</source>
        <translation>Schneller Kanal Zellkopf-Fehlerprüfung (HEC) nahes Ende</translation>
    </message>
    <message>
        <source>Fast Channel Cell Header Error Check (HEC) Far End</source>
        <translation>Schneller Kanal Zellkopf-Fehlerprüfung (HEC) fernes Ende</translation>
    </message>
    <message>
        <source>Interleaved Channel Forward Error Correction (FEC) Near End</source>
        <translation>Verschachtelter Kanal Vorwärtsfehlerkorrektur (FEC) nahes Ende</translation>
    </message>
    <message>
        <source>Interleaved Channel Forward Error Correction (FEC) Far End</source>
        <translation>Verschachtelter Kanal Vorwärtsfehlerkorrektur (FEC) fernes Ende</translation>
    </message>
    <message>
        <source>Interleaved Channel Cyclic redundancy Check (CRC) Near End</source>
        <translation>Verschachtelter Kanal Zyklische Redundanzprüfung (CRC) nahes Ende</translation>
    </message>
    <message>
        <source>Interleaved Channel Cyclic redundancy Check (CRC) Far End</source>
        <translation>Verschachtelter Kanal Zyklische Redundanzprüfung (CRC) fernes Ende</translation>
    </message>
    <message>
        <source>Interleaved Channel Cell Header Error Check (HEC) Near End</source>
        <translation>Verschachtelter Kanal Zellkopf-Fehlerprüfung (HEC) nahes Ende</translation>
    </message>
    <message>
        <source>Interleaved Channel Cell Header Error Check (HEC) Far End</source>
        <translation>Verschachtelter Kanal Zellkopf-Fehlerprüfung (HEC) fernes Ende</translation>
    </message>
</context>
<context>
    <name>linkpanel::CDefectPage</name>
    <message>
        <source>Defects</source>
        <translation>Defekte</translation>
    </message>
    <message>
        <source>Near End Defects detected</source>
        <translation>Erkannte Defekte am nahen Ende</translation>
    </message>
    <message>
        <source>Far End Defects detected</source>
        <translation>Erkannte Defekte am fernen Ende</translation>
    </message>
    <message>
        <source>Loss of Cell Delineation (LoCD)</source>
        <translation>Verlust der Zellabgrenzung (LoCD)</translation>
    </message>
    <message>
        <source>Loss of Margin (LoM)</source>
        <translation>Verlust der Störabstandsreserve (LoM)</translation>
    </message>
    <message>
        <source>Loss of Frame (LoF)</source>
        <translation>Rahmenverlust (LoF)</translation>
    </message>
    <message>
        <source>Loss of Power (LoP)</source>
        <translation>Spannungsverlust (LoP)</translation>
    </message>
    <message>
        <source>Loss of Signal (LoS)</source>
        <translation>Signalverlust (LoS)</translation>
    </message>
    <message>
        <source>Loss of Cell Delineation  (LoCD)</source>
        <translation>Verlust der Zellabgrenzung (LoCD)</translation>
    </message>
    <message>
        <source>Dying Gasp message received</source>
        <translation>Dying-Gasp-Meldung empfangen</translation>
    </message>
    <message>
        <source>Near End Loss of Cell Delineation (LoCD)</source>
        <translation>Nahes Ende Verlust der Zellabgrenzung (LoCD)</translation>
    </message>
    <message>
        <source>Near End Loss of Margin (LoM)</source>
        <translation>Nahes Ende Verlust der Störabstandsreserve (LoM)</translation>
    </message>
    <message>
        <source>Near End Loss of Frame (LoF)</source>
        <translation>Nahes Ende Rahmenverlust (LoF)</translation>
    </message>
    <message>
        <source>Near End Loss of Power (LoP)</source>
        <translation>Nahes Ende Spannungsverlust (LoP)</translation>
    </message>
    <message>
        <source>Near End Loss of Signal (LoS)</source>
        <translation>Nahes Ende Signalverlust (LoS)</translation>
    </message>
    <message>
        <source>Far End Loss of Cell Delineation (LoCD)</source>
        <translation>Fernes Ende Verlust der Zellabgrenzung (LoCD)</translation>
    </message>
    <message>
        <source>Far End Loss of Margin (LoM)</source>
        <translation>Fernes Ende Verlust der Störabstandsreserve (LoM)</translation>
    </message>
    <message>
        <source>Far End Loss of Frame (LoF)</source>
        <translation>Fernes Ende Rahmenverlust (LoF)</translation>
    </message>
    <message>
        <source>Far End Loss of Power (LoP)</source>
        <translation>Fernes Ende Spannungsverlust (LoP)</translation>
    </message>
    <message>
        <source>Far End Loss of Signal (LoS)</source>
        <translation>Fernes Ende Signalverlust (LoS)</translation>
    </message>
    <message>
        <source>Far End Dying Gasp message received</source>
        <translation>Fernes Ende Dying-Gasp-Meldung empfangen</translation>
    </message>
</context>
<context>
    <name>linkpanel::CPropSheet</name>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>linkpanel::CTestPage</name>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>ATM maintenance indicators (OAM-F5)</source>
        <translation>ATM-Wartungsanzeigen (OAM-F5)</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Generate loopback cells (OAM-F5 Far-end LB cells)</source>
        <translation>Loopback-Zellen erzeugen (OAM-F5-LB-Zellen zum fernen Ende)</translation>
    </message>
    <message>
        <source>VPI:</source>
        <translation>VPI:</translation>
    </message>
    <message>
        <source>VPI</source>
        <translation>VPI</translation>
    </message>
    <message>
        <source>VCI:</source>
        <translation>VCI:</translation>
    </message>
    <message>
        <source>VCI</source>
        <translation>VCI</translation>
    </message>
    <message>
        <source>Reset Counters</source>
        <translation>Zähler zurücksetzen</translation>
    </message>
    <message>
        <source>Receive counters</source>
        <translation>Empfangszähler</translation>
    </message>
    <message>
        <source>Continuity Check cells (CC):</source>
        <translation>Durchgangsprüfungszellen (CC):</translation>
    </message>
    <message>
        <source>Continuity Check cells (CC)</source>
        <translation>Durchgangsprüfungszellen (CC)</translation>
    </message>
    <message>
        <source>Remote Defect Indication cells (RDI):</source>
        <translation>Zellen mit Fehlermeldung der Gegenstelle (RDI):</translation>
    </message>
    <message>
        <source>Remote Defect Indication cells (RDI)</source>
        <translation>Zellen mit Fehlermeldung der Gegenstelle (RDI)</translation>
    </message>
    <message>
        <source>Alarm Indication Signal cells (AIS):</source>
        <translation>Alarmanzeigesignal-Zellen (AIS):</translation>
    </message>
    <message>
        <source>Alarm Indication Signal cells (AIS)</source>
        <translation>Alarmanzeigesignal-Zellen (AIS)</translation>
    </message>
    <message>
        <source>Far-end loopback cells (LB):</source>
        <translation>Loopback-Zellen vom fernen Ende (LB):</translation>
    </message>
    <message>
        <source>Far-end loopback cells (LB)</source>
        <translation>Loopback-Zellen vom fernen Ende (LB)</translation>
    </message>
    <message>
        <source>Near-end loopback cells (LB):</source>
        <translation>Loopback-Zellen vom nahen Ende (LB):</translation>
    </message>
    <message>
        <source>Near-end loopback cells (LB)</source>
        <translation>Loopback-Zellen vom nahen Ende (LB)</translation>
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
    <name>linkpanel::CInfoPage</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>ADSL Package Information</source>
        <translation>ADSL-Paketinformationen</translation>
    </message>
    <message>
        <source>Far End Modem Identification</source>
        <translation>Kennung des Modems der Gegenstelle</translation>
    </message>
    <message>
        <source>Package Name:</source>
        <translation>Paketname:</translation>
    </message>
    <message>
        <source>Package Name</source>
        <translation>Paketname</translation>
    </message>
    <message>
        <source>Package Version:</source>
        <translation>Paketversion:</translation>
    </message>
    <message>
        <source>Package Version</source>
        <translation>Paketversion</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Vendor Code:</source>
        <translation>Herstellercode:</translation>
    </message>
    <message>
        <source>Vendor Code</source>
        <translation>Herstellercode</translation>
    </message>
    <message>
        <source>Vendor Country Code:</source>
        <translation>Länderkennung des Herstellers:</translation>
    </message>
    <message>
        <source>Vendor Country Code</source>
        <translation>Länderkennung des Herstellers</translation>
    </message>
    <message>
        <source>ITU Revision Number:</source>
        <translation>ITU-Revisionsnummer:</translation>
    </message>
    <message>
        <source>ITU Revision Number</source>
        <translation>ITU-Revisionsnummer</translation>
    </message>
    <message>
        <source>Vendor Specific Info:</source>
        <translation>Herstellerspezifische Angaben:</translation>
    </message>
    <message>
        <source>Vendor Specific Info</source>
        <translation>Herstellerspezifische Angaben</translation>
    </message>
</context>
</TS>
