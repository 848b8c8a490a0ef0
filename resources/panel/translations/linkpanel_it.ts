<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>LinkPanelStrings</name>
    <message>
        <source>ADSL modem information</source>
        <translation>Informazioni sul modem ADSL</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>SCONOSCIUTO</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Guasto sconosciuto</translation>
    </message>
    <message>
        <source>No hardware detected</source>
        <translation>Nessun hardware rilevato</translation>
    </message>
    <message>
        <source>Uncompatible Line Conditions</source>
        <translation>Condizioni di linea incompatibili</translation>
    </message>
    <message>
        <source>No Lock Possible</source>
        <translation>Aggancio impossibile</translation>
    </message>
    <message>
        <source>Protocol Error</source>
        <translation>Errore di protocollo</translation>
    </message>
    <message>
        <source>Message Error</source>
        <translation>Errore di messaggio</translation>
    </message>
    <message>
        <source>Spurious ATU Detected</source>
        <translation>Rilevata ATU spuria</translation>
    </message>
    <message>
        <source>Requested Bit Rate Too High</source>
        <translation>Velocità richiesta troppo alta</translation>
    </message>
    <message>
        <source>Interleaved Profile Required for LITE</source>
        <translation>Profilo interleaved richiesto per LITE</translation>
    </message>
    <message>
        <source>Forced Silence</source>
        <translation>Silenzio forzato</translation>
    </message>
    <message>
        <source>Unselectable Operation Mode</source>
        <translation>Modalità operativa non selezionabile</translation>
    </message>
    <message>
        <source>State Refused By Golden</source>
        <translation>Stato rifiutato da Golden</translation>
    </message>
    <message>
        <source>Activation Timeout</source>
        <translation>Timeout di attivazione</translation>
    </message>
    <message>
        <source>Initialization Timeout</source>
        <translation>Timeout di inizializzazione</translation>
    </message>
    <message>
        <source>Bringing Down Line due to persistent faults</source>
        <translation>Linea disattivata per guasti persistenti</translation>
    </message>
    <message>
        <source>You need the system administration privileges to modify the ADSL modem configuration.</source>
        <translation>Sono necessari i privilegi di amministrazione del sistema per modificare la configurazione del modem ADSL.</translation>
    </message>
    <message>
        <source>PCI hardware failure</source>
        <translation>Guasto hardware PCI</translation>
    </message>
    <message>
        <source>USB hardware failure</source>
        <translation>Guasto hardware USB</translation>
    </message>
    <message>
        <source>USB bandwidth unavailable</source>
        <translation>Larghezza di banda USB non disponibile</translation>
    </message>
    <message>
        <source>State of the modem line activation</source>
        <translation>Stato dell'attivazione della linea del modem</translation>
    </message>
    <message>
        <source>State of the remote modem line activation</source>
        <translation>Stato dell'attivazione della linea del modem remoto</translation>
    </message>
    <message>
        <source>Diagnostic of the last failure in line activation</source>
        <translation>Diagnostica dell'ultimo errore nell'attivazione della linea</translation>
    </message>
    <message>
        <source>Manually starts the line activation</source>
        <translation>Avvia manualmente l'attivazione della linea</translation>
    </message>
    <message>
        <source>Manually stops the line activation</source>
        <translation>Arresta manualmente l'attivazione della linea</translation>
    </message>
    <message>
        <source>Near End Fast Channel Actual Bitrate in Kbps</source>
        <translation>Velocità attuale del canale veloce, estremità vicina, in Kbps</translation>
    </message>
    <message>
        <source>Far End Fast Channel Actual Bitrate in Kbps</source>
        <translation>Velocità attuale del canale veloce, estremità remota, in Kbps</translation>
    </message>
    <message>
        <source>Near End Interleaved Channel Actual Bitrate in Kbps</source>
        <translation>Velocità attuale del canale interleaved, estremità vicina, in Kbps</translation>
    </message>
    <message>
        <source>Far End Interleaved Channel Actual Bitrate in kbps</source>
        <translation>Velocità attuale del canale interleaved, estremità remota, in Kbps</translation>
    </message>
    <message>
        <source>Time elapsed since the last ADSL link up</source>
        <translation>Tempo trascorso dall'ultima attivazione del collegamento ADSL</translation>
    </message>
</context>
<context>
    <name>LinkPanelStrings</name>
    <message>
        <source>Name of the installed ADSL Profile</source>
        <translation>Nome del profilo ADSL installato</translation>
    </message>
    <message>
        <source>Reinstall the configuration parameters for the selected ADSL Profile</source>
        <translation>Reinstalla i parametri di configurazione del profilo ADSL selezionato</translation>
    </message>
</context>
<context>
    <name>CSetupPage</name>
    <message>
        <source>Installed Profile</source>
        <translation>Profilo installato</translation>
    </message>
    <message>
        <source>Reinstallation</source>
        <translation>Reinstallazione</translation>
    </message>
    <message>
        <source>If you want to install a different configuration, select a profile in the list above and press the &lt;Reinstall&gt; button.</source>
        <translation>Se si desidera installare una configurazione diversa, selezionare un profilo nell'elenco qui sopra e premere il pulsante &lt;Reinstalla&gt;.</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>Reinstalla</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Display the ADSL status icon in the taskbar</source>
        <translation>Visualizza l'icona di stato ADSL nella barra delle applicazioni</translation>
    </message>
    <message>
        <source>Display the control panel window always on top</source>
        <translation>Visualizza la finestra del pannello di controllo sempre in primo piano</translation>
    </message>
</context>
<context>
    <name>linkpanel::CSetupPage</name>
    <message>
        <source>Setup</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>cannot execute %1</source>
        <translation>impossibile eseguire %1</translation>
    </message>
</context>
<context>
    <name>CWaitDialog</name>
    <message>
        <source>ADSL Modem Setup</source>
        <translation>Configurazione del modem ADSL</translation>
    </message>
    <message>
        <source>Please wait while the system is updating the configuration.</source>
        <translation>Attendere mentre il sistema aggiorna la configurazione.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>linkpanel::CStatePage</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Line state</source>
        <translation>Stato della linea</translation>
    </message>
    <message>
        <source>Modem state:</source>
        <translation>Stato del modem:</translation>
    </message>
    <message>
        <source>Remote report:</source>
        <translation>Rapporto remoto:</translation>
    </message>
    <message>
        <source>Last failure:</source>
        <translation>Ultimo errore:</translation>
    </message>
    <message>
        <source>Time connected:</source>
        <translation>Tempo di connessione:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Actual bit rate (Kbps)</source>
        <translation>Velocità attuale (Kbps)</translation>
    </message>
    <message>
        <source>Near End Fast Channel:</source>
        <translation>Canale veloce, estremità vicina:</translation>
    </message>
    <message>
        <source>Far End Fast Channel:</source>
        <translation>Canale veloce, estremità remota:</translation>
    </message>
    <message>
        <source>Near End Interleaved Channel:</source>
        <translation>Canale interleaved, estremità vicina:</translation>
    </message>
    <message>
        <source>Far End Interleaved Channel:</source>
        <translation>Canale interleaved, estremità remota:</translation>
    </message>
</context>
<context>
    <name>linkpanel::CPropSheet</name>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Defects</source>
        <translation>Difetti</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
</context>
</TS>
