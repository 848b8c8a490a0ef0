<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>viewer::CMainFrame</name>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Take a new snapshot of the line</source>
        <translation>Eine neue Momentaufnahme der Leitung erstellen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Ein vorhandenes Dokument öffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>Das aktive Dokument schließen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Das aktive Dokument speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Das aktive Dokument unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Das aktive Dokument drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Seiten&amp;ansicht</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Ganze Seiten anzeigen</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Drucker und Druckoptionen ändern</translation>
    </message>
    <message>
        <source>Sen&amp;d...</source>
        <translation>Sen&amp;den...</translation>
    </message>
    <message>
        <source>Send the active document through electronic mail</source>
        <translation>Das aktive Dokument per E-Mail senden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Die Anwendung beenden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Die Auswahl kopieren und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Symbolleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Status&amp;leiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Carrier &amp;Load</source>
        <translation>Träger&amp;belegung</translation>
    </message>
    <message>
        <source>Open a new Carrier Load Window</source>
        <translation>Ein neues Fenster der Trägerbelegung öffnen</translation>
    </message>
    <message>
        <source>&amp;Power</source>
        <translation>&amp;Leistung</translation>
    </message>
    <message>
        <source>Open a new Power Window</source>
        <translation>Ein neues Leistungsfenster öffnen</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Bericht</translation>
    </message>
    <message>
        <source>Open a new Report Window</source>
        <translation>Ein neues Berichtsfenster öffnen</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Über&amp;lappend</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Fenster überlappend anordnen</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Fenster ohne Überlappung anordnen</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window</source>
        <translation>Symbole am unteren Fensterrand anordnen</translation>
    </message>
    <message>
        <source>&amp;About LINESCOPE...</source>
        <translation>&amp;Info über LINESCOPE...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen</translation>
    </message>
    <message>
        <source>Report Window</source>
        <translation>Berichtsfenster</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>No new document: %1</source>
        <translation>Kein neues Dokument: %1</translation>
    </message>
    <message>
        <source>Cannot open the document %1.
%2</source>
        <translation>Das Dokument %1 kann nicht geöffnet werden.
%2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cannot save the document %1.
%2</source>
        <translation>Das Dokument %1 kann nicht gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Das Dokument konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Seitenansicht - %1</translation>
    </message>
    <message>
        <source>No mail program could be started.</source>
        <translation>Es konnte kein E-Mail-Programm gestartet werden.</translation>
    </message>
    <message>
        <source>LINESCOPE %1 shows the operational data of the ADSL line.</source>
        <translation>LINESCOPE %1 zeigt die Betriebsdaten der ADSL-Leitung.</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Verlauf...</translation>
    </message>
    <message>
        <source>Show what the recorder kept of the line over the last hour, day, week or month</source>
        <translation>Zeigen, was die Aufzeichnung von der Leitung in der letzten Stunde, am letzten Tag, in der letzten Woche oder im letzten Monat festgehalten hat</translation>
    </message>
</context>
<context>
    <name>viewer::StringTable</name>
    <message>
        <source>(X=kHz, Y=dB)</source>
        <translation>(X=kHz, Y=dB)</translation>
    </message>
    <message>
        <source>ADSL Modem Line Operational Data</source>
        <translation>Betriebsdaten der ADSL-Modemleitung</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Leitung</translation>
    </message>
    <message>
        <source>ADSL Modem Operational Data (*.cht)</source>
        <translation>ADSL-Modem-Betriebsdaten (*.cht)</translation>
    </message>
    <message>
        <source>ADSL Modem Operational Data (*.txt)</source>
        <translation>ADSL-Modem-Betriebsdaten (*.txt)</translation>
    </message>
    <message>
        <source> - Power</source>
        <translation> - Leistung</translation>
    </message>
    <message>
        <source> - Carrier Load</source>
        <translation> - Trägerbelegung</translation>
    </message>
    <message>
        <source> - Report</source>
        <translation> - Bericht</translation>
    </message>
    <message>
        <source>Echo + Noise</source>
        <translation>Echo + Rauschen</translation>
    </message>
    <message>
        <source>Receive Path</source>
        <translation>Empfangspfad</translation>
    </message>
    <message>
        <source>Signal/Noise</source>
        <translation>Signal/Rauschen</translation>
    </message>
    <message>
        <source>(X=kHz, Y=dBm)</source>
        <translation>(X=kHz, Y=dBm)</translation>
    </message>
    <message>
        <source>Upstream</source>
        <translation>Aufwärts</translation>
    </message>
    <message>
        <source>Downstream</source>
        <translation>Abwärts</translation>
    </message>
    <message>
        <source>(X=kHz, Y=bits)</source>
        <translation>(X=kHz, Y=Bit)</translation>
    </message>
</context>
<context>
    <name>viewer::Comparison</name>
    <message>
        <source>%1 was taken with %2 and %3 with %4; their carriers are compared one for one.</source>
        <translation>%1 wurde mit %2 aufgenommen und %3 mit %4; ihre Träger werden einzeln gegenübergestellt.</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 abzüglich %2</translation>
    </message>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>&amp;Vergleichen mit...</translation>
    </message>
    <message>
        <source>Draw a second snapshot over this one and chart the differences</source>
        <translation>Eine zweite Momentaufnahme über diese legen und die Unterschiede darstellen</translation>
    </message>
    <message>
        <source>Compare %1 With</source>
        <translation>%1 vergleichen mit</translation>
    </message>
    <message>
        <source>Cannot compare %1 with %2.
%3</source>
        <translation>%1 kann nicht mit %2 verglichen werden.
%3</translation>
    </message>
</context>
<context>
    <name>viewer::CChartDoc</name>
    <message>
        <source>%1 holds no line data, so there is nothing to compare it with.</source>
        <translation>%1 enthält keine Leitungsdaten, daher gibt es nichts zu vergleichen.</translation>
    </message>
    <message>
        <source>%1 holds no line data, so it cannot be compared with %2.</source>
        <translation>%1 enthält keine Leitungsdaten und kann daher nicht mit %2 verglichen werden.</translation>
    </message>
</context>
<context>
    <name>viewer::CHistoryView</name>
    <message>
        <source>Show:</source>
        <translation>Anzeigen:</translation>
    </message>
    <message>
        <source>Last &amp;hour</source>
        <translation>Letzte &amp;Stunde</translation>
    </message>
    <message>
        <source>Last &amp;day</source>
        <translation>Letzter &amp;Tag</translation>
    </message>
    <message>
        <source>Last &amp;week</source>
        <translation>Letzte &amp;Woche</translation>
    </message>
    <message>
        <source>Last &amp;month</source>
        <translation>Letzter &amp;Monat</translation>
    </message>
    <message>
        <source>Show the last hour of the line history</source>
        <translation>Die letzte Stunde des Leitungsverlaufs zeigen</translation>
    </message>
    <message>
        <source>Show the last day of the line history</source>
        <translation>Den letzten Tag des Leitungsverlaufs zeigen</translation>
    </message>
    <message>
        <source>Show the last week of the line history</source>
        <translation>Die letzte Woche des Leitungsverlaufs zeigen</translation>
    </message>
    <message>
        <source>Show the last month of the line history</source>
        <translation>Den letzten Monat des Leitungsverlaufs zeigen</translation>
    </message>
    <message>
        <source>What the line history holds for the range shown</source>
        <translation>Was der Leitungsverlauf für den gezeigten Zeitraum enthält</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Aufgezeichnet</translation>
    </message>
    <message>
        <source>Last Hour</source>
        <translation>Letzte Stunde</translation>
    </message>
    <message>
        <source>Last Day</source>
        <translation>Letzter Tag</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>Line History - %1</source>
        <translation>Leitungsverlauf - %1</translation>
    </message>
    <message>
        <source>Nothing recorded yet in %1: the recorder is started with &quot;adslstat record&quot;.</source>
        <translation>Noch nichts aufgezeichnet in %1: Die Aufzeichnung startet mit „adslstat record“.</translation>
    </message>
    <message>
        <source>The line history %1 cannot be read: %2</source>
        <translation>Der Leitungsverlauf %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 to %2; samples: %3, retrains: %4, failures: %5</source>
        <translation>%1 bis %2; Messungen: %3, Neusynchronisationen: %4, Fehler: %5</translation>
    </message>
    <message>
        <source>Downstream</source>
        <translation>Abwärts</translation>
    </message>
    <message>
        <source>Upstream</source>
        <translation>Aufwärts</translation>
    </message>
    <message>
        <source>Noise margin (dB)</source>
        <translation>Störabstandsreserve (dB)</translation>
    </message>
    <message>
        <source>Attenuation (dB)</source>
        <translation>Dämpfung (dB)</translation>
    </message>
    <message>
        <source>Bit rate (kbps)</source>
        <translation>Bitrate (kbit/s)</translation>
    </message>
    <message>
        <source>CRC errors</source>
        <translation>CRC-Fehler</translation>
    </message>
    <message>
        <source>Retrain</source>
        <translation>Neusynchronisation</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Recorder stopped</source>
        <translation>Aufzeichnung angehalten</translation>
    </message>
    <message>
        <source>Nothing recorded in this range</source>
        <translation>In diesem Zeitraum nichts aufgezeichnet</translation>
    </message>
    <message>
        <source>Line history charts</source>
        <translation>Diagramme des Leitungsverlaufs</translation>
    </message>
</context>
</TS>
