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
</TS>
