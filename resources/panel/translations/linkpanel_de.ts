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
        <source>Time elapsed since the last ADSL link up</source>
        <translation>Zeit seit dem letzten ADSL-Verbindungsaufbau</translation>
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
    <name>CSetupPage</name>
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
    <name>CWaitDialog</name>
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
</context>
<context>
    <name>linkpanel::CPropSheet</name>
    <message>
        <source>Line</source>
        <translation>Leitung</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Defects</source>
        <translation>Defekte</translation>
    </message>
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
</TS>
