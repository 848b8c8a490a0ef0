<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>viewer::CMainFrame</name>
    <message>
        <source>CAP</source>
        <translation>MAIUSC</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>BLOC SCORR</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>Take a new snapshot of the line</source>
        <translation>Acquisire una nuova istantanea della linea</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Apre un documento esistente</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>Chiude il documento attivo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Salva il documento attivo</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Salva il documento attivo con un nuovo nome</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>S&amp;tampa...</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Stampa il documento attivo</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>A&amp;nteprima di stampa</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Visualizza pagine intere</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Imposta stampante...</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Cambia la stampante e le opzioni di stampa</translation>
    </message>
    <message>
        <source>Sen&amp;d...</source>
        <translation>I&amp;nvia...</translation>
    </message>
    <message>
        <source>Send the active document through electronic mail</source>
        <translation>Invia il documento attivo per posta elettronica</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Chiude l&apos;applicazione</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Copia la selezione negli Appunti</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra degli strumenti</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Mostra o nasconde la barra degli strumenti</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra di s&amp;tato</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Mostra o nasconde la barra di stato</translation>
    </message>
    <message>
        <source>Carrier &amp;Load</source>
        <translation>Carico &amp;portanti</translation>
    </message>
    <message>
        <source>Open a new Carrier Load Window</source>
        <translation>Apre una nuova finestra del carico delle portanti</translation>
    </message>
    <message>
        <source>&amp;Power</source>
        <translation>P&amp;otenza</translation>
    </message>
    <message>
        <source>Open a new Power Window</source>
        <translation>Apre una nuova finestra della potenza</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Rapporto</translation>
    </message>
    <message>
        <source>Open a new Report Window</source>
        <translation>Apre una nuova finestra del rapporto</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Sovrapponi</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Dispone le finestre sovrapposte</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Affianca</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Dispone le finestre affiancate</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>Disponi &amp;icone</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window</source>
        <translation>Dispone le icone nella parte inferiore della finestra</translation>
    </message>
    <message>
        <source>&amp;About LINESCOPE...</source>
        <translation>&amp;Informazioni su LINESCOPE...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Visualizza informazioni sul programma, numero di versione e copyright</translation>
    </message>
    <message>
        <source>Report Window</source>
        <translation>Finestra del rapporto</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Finestra</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nuova finestra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>No new document: %1</source>
        <translation>Nessun nuovo documento: %1</translation>
    </message>
    <message>
        <source>Cannot open the document %1.
%2</source>
        <translation>Impossibile aprire il documento %1.
%2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Cannot save the document %1.
%2</source>
        <translation>Impossibile salvare il documento %1.
%2</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Non è stato possibile stampare il documento.</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Anteprima di stampa - %1</translation>
    </message>
    <message>
        <source>No mail program could be started.</source>
        <translation>Non è stato possibile avviare un programma di posta.</translation>
    </message>
    <message>
        <source>LINESCOPE %1 shows the operational data of the ADSL line.</source>
        <translation>LINESCOPE %1 mostra i dati operativi della linea ADSL.</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Imposta stampante</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>Sto&amp;rico...</translation>
    </message>
    <message>
        <source>Show what the recorder kept of the line over the last hour, day, week or month</source>
        <translation>Mostra ciò che il registratore ha conservato della linea nell&apos;ultima ora, giorno, settimana o mese</translation>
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
        <translation>Dati operativi della linea del modem ADSL</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>ADSL Modem Operational Data (*.cht)</source>
        <translation>Dati operativi del modem ADSL (*.cht)</translation>
    </message>
    <message>
        <source>ADSL Modem Operational Data (*.txt)</source>
        <translation>Dati operativi del modem ADSL (*.txt)</translation>
    </message>
    <message>
        <source> - Power</source>
        <translation> - Potenza</translation>
    </message>
    <message>
        <source> - Carrier Load</source>
        <translation> - Carico delle portanti</translation>
    </message>
    <message>
        <source> - Report</source>
        <translation> - Rapporto</translation>
    </message>
    <message>
        <source>Echo + Noise</source>
        <translation>Eco + rumore</translation>
    </message>
    <message>
        <source>Receive Path</source>
        <translation>Percorso di ricezione</translation>
    </message>
    <message>
        <source>Signal/Noise</source>
        <translation>Segnale/rumore</translation>
    </message>
    <message>
        <source>(X=kHz, Y=dBm)</source>
        <translation>(X=kHz, Y=dBm)</translation>
    </message>
    <message>
        <source>Upstream</source>
        <translation>Salita</translation>
    </message>
    <message>
        <source>Downstream</source>
        <translation>Discesa</translation>
    </message>
    <message>
        <source>(X=kHz, Y=bits)</source>
        <translation>(X=kHz, Y=bit)</translation>
    </message>
</context>
<context>
    <name>viewer::Comparison</name>
    <message>
        <source>%1 was taken with %2 and %3 with %4; their carriers are compared one for one.</source>
        <translation>%1 è stato rilevato con %2 e %3 con %4; le loro portanti sono confrontate una per una.</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 meno %2</translation>
    </message>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>Co&amp;nfronta con...</translation>
    </message>
    <message>
        <source>Draw a second snapshot over this one and chart the differences</source>
        <translation>Sovrapporre una seconda istantanea a questa e tracciare le differenze</translation>
    </message>
    <message>
        <source>Compare %1 With</source>
        <translation>Confronta %1 con</translation>
    </message>
    <message>
        <source>Cannot compare %1 with %2.
%3</source>
        <translation>Impossibile confrontare %1 con %2.
%3</translation>
    </message>
</context>
<context>
    <name>viewer::CChartDoc</name>
    <message>
        <source>%1 holds no line data, so there is nothing to compare it with.</source>
        <translation>%1 non contiene dati di linea, quindi non c&apos;è nulla da confrontare.</translation>
    </message>
    <message>
        <source>%1 holds no line data, so it cannot be compared with %2.</source>
        <translation>%1 non contiene dati di linea e quindi non può essere confrontato con %2.</translation>
    </message>
</context>
<context>
    <name>viewer::CHistoryView</name>
    <message>
        <source>Show:</source>
        <translation>Mostra:</translation>
    </message>
    <message>
        <source>Last &amp;hour</source>
        <translation>Ultima &amp;ora</translation>
    </message>
    <message>
        <source>Last &amp;day</source>
        <translation>Ultimo &amp;giorno</translation>
    </message>
    <message>
        <source>Last &amp;week</source>
        <translation>Ultima &amp;settimana</translation>
    </message>
    <message>
        <source>Last &amp;month</source>
        <translation>Ultimo &amp;mese</translation>
    </message>
    <message>
        <source>Show the last hour of the line history</source>
        <translation>Mostra l&apos;ultima ora dello storico della linea</translation>
    </message>
    <message>
        <source>Show the last day of the line history</source>
        <translation>Mostra l&apos;ultimo giorno dello storico della linea</translation>
    </message>
    <message>
        <source>Show the last week of the line history</source>
        <translation>Mostra l&apos;ultima settimana dello storico della linea</translation>
    </message>
    <message>
        <source>Show the last month of the line history</source>
        <translation>Mostra l&apos;ultimo mese dello storico della linea</translation>
    </message>
    <message>
        <source>What the line history holds for the range shown</source>
        <translation>Che cosa contiene lo storico della linea per il periodo mostrato</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Registrato</translation>
    </message>
    <message>
        <source>Last Hour</source>
        <translation>Ultima ora</translation>
    </message>
    <message>
        <source>Last Day</source>
        <translation>Ultimo giorno</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Ultima settimana</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Ultimo mese</translation>
    </message>
    <message>
        <source>Line History - %1</source>
        <translation>Storico della linea - %1</translation>
    </message>
    <message>
        <source>Nothing recorded yet in %1: the recorder is started with &quot;adslstat record&quot;.</source>
        <translation>Ancora nulla registrato in %1: il registratore si avvia con «adslstat record».</translation>
    </message>
    <message>
        <source>The line history %1 cannot be read: %2</source>
        <translation>Lo storico della linea %1 non può essere letto: %2</translation>
    </message>
    <message>
        <source>%1 to %2; samples: %3, retrains: %4, failures: %5</source>
        <translation>da %1 a %2; campioni: %3, risincronizzazioni: %4, errori: %5</translation>
    </message>
    <message>
        <source>Downstream</source>
        <translation>Discendente</translation>
    </message>
    <message>
        <source>Upstream</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Noise margin (dB)</source>
        <translation>Margine di rumore (dB)</translation>
    </message>
    <message>
        <source>Attenuation (dB)</source>
        <translation>Attenuazione (dB)</translation>
    </message>
    <message>
        <source>Bit rate (kbps)</source>
        <translation>Velocità (kbit/s)</translation>
    </message>
    <message>
        <source>CRC errors</source>
        <translation>Errori CRC</translation>
    </message>
    <message>
        <source>Retrain</source>
        <translation>Risincronizzazione</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Recorder stopped</source>
        <translation>Registratore fermo</translation>
    </message>
    <message>
        <source>Nothing recorded in this range</source>
        <translation>Nulla registrato in questo periodo</translation>
    </message>
    <message>
        <source>Line history charts</source>
        <translation>Grafici dello storico della linea</translation>
    </message>
</context>
</TS>
