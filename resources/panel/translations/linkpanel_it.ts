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
        <source>Near End Fast Channel Forward Error Correction counter</source>
        <translation>Contatore delle correzioni degli errori in avanti del canale veloce, estremità vicina</translation>
    </message>
    <message>
        <source>Near End Fast Channel Cyclic Redundancy Check error counter</source>
        <translation>Contatore degli errori del controllo di ridondanza ciclico del canale veloce, estremità vicina</translation>
    </message>
    <message>
        <source>Near End Fast Channel ATM cell Header Error Correction counter</source>
        <translation>Contatore delle correzioni degli errori nell'intestazione delle celle ATM del canale veloce, estremità vicina</translation>
    </message>
    <message>
        <source>Far End Fast Channel Forward Error Correction counter</source>
        <translation>Contatore delle correzioni degli errori in avanti del canale veloce, estremità remota</translation>
    </message>
    <message>
        <source>Far End Fast Channel Cyclic Redundancy Check error counter</source>
        <translation>Contatore degli errori del controllo di ridondanza ciclico del canale veloce, estremità remota</translation>
    </message>
    <message>
        <source>Far End Fast Channel ATM cell Header Error Correction counter</source>
        <translation>Contatore delle correzioni degli errori nell'intestazione delle celle ATM del canale veloce, estremità remota</translation>
    </message>
    <message>
        <source>Near End Interleaved Channel Forward Error Correction counter</source>
        <translation>Contatore delle correzioni degli errori in avanti del canale interleaved, estremità vicina</translation>
    </message>
    <message>
        <source>Near End Interleaved Channel Cyclic Redundancy Check error counter</source>
        <translation>Contatore degli errori del controllo di ridondanza ciclico del canale interleaved, estremità vicina</translation>
    </message>
    <message>
        <source>Near End Interleaved Channel ATM cell Header Error Correction counter</source>
        <translation>Contatore delle correzioni degli errori nell'intestazione delle celle ATM del canale interleaved, estremità vicina</translation>
    </message>
    <message>
        <source>Far End Interleaved Channel Forward Error Correction counter</source>
        <translation>Contatore delle correzioni degli errori in avanti del canale interleaved, estremità remota</translation>
    </message>
    <message>
        <source>Far End Interleaved Channel Cyclic Redundancy Check error counter</source>
        <translation>Contatore degli errori del controllo di ridondanza ciclico del canale interleaved, estremità remota</translation>
    </message>
    <message>
        <source>Far End Interleaved Channel ATM cell Header Error Correction counter</source>
        <translation>Contatore delle correzioni degli errori nell'intestazione delle celle ATM del canale interleaved, estremità remota</translation>
    </message>
    <message>
        <source>Near End Loss of Cell Delineation defect detected (Fast + Interleaved Channel)</source>
        <translation>Rilevato difetto di perdita della delimitazione di cella all'estremità vicina (canale veloce + interleaved)</translation>
    </message>
    <message>
        <source>Near End Loss of Margin defect detected</source>
        <translation>Rilevato difetto di perdita di margine all'estremità vicina</translation>
    </message>
    <message>
        <source>Near End Loss of Frame defect detected</source>
        <translation>Rilevato difetto di perdita di trama all'estremità vicina</translation>
    </message>
    <message>
        <source>Near End Loss of Power defect detected</source>
        <translation>Rilevato difetto di perdita di alimentazione all'estremità vicina</translation>
    </message>
    <message>
        <source>Near End Loss of Signal defect detected</source>
        <translation>Rilevato difetto di perdita di segnale all'estremità vicina</translation>
    </message>
    <message>
        <source>Far End Loss of Cell Delineation defect detected (Fast + Interleaved Channel)</source>
        <translation>Rilevato difetto di perdita della delimitazione di cella all'estremità remota (canale veloce + interleaved)</translation>
    </message>
    <message>
        <source>Far End Loss of Margin defect detected</source>
        <translation>Rilevato difetto di perdita di margine all'estremità remota</translation>
    </message>
    <message>
        <source>Far End Loss of Frame defect detected</source>
        <translation>Rilevato difetto di perdita di trama all'estremità remota</translation>
    </message>
    <message>
        <source>Far End Loss of Power defect detected</source>
        <translation>Rilevato difetto di perdita di alimentazione all'estremità remota</translation>
    </message>
    <message>
        <source>Far End Loss of Signal defect detected</source>
        <translation>Rilevato difetto di perdita di segnale all'estremità remota</translation>
    </message>
    <message>
        <source>Dying Gasp Message received from the CPE</source>
        <translation>Messaggio di dying gasp ricevuto dall'apparato d'utente (CPE)</translation>
    </message>
    <message>
        <source>Selected line modulation (ANSI / G.dmt / G.Lite)</source>
        <translation>Modulazione di linea selezionata (ANSI / G.dmt / G.Lite)</translation>
    </message>
    <message>
        <source>Downstream Capacity Occupation (percent)</source>
        <translation>Occupazione della capacità in downstream (percento)</translation>
    </message>
    <message>
        <source>Downstream Noise Margin (dB)</source>
        <translation>Margine di rumore in downstream (dB)</translation>
    </message>
    <message>
        <source>Downstream Attenuation (dB)</source>
        <translation>Attenuazione in downstream (dB)</translation>
    </message>
    <message>
        <source>Downstream Output Power (dBm)</source>
        <translation>Potenza di uscita in downstream (dBm)</translation>
    </message>
    <message>
        <source>Upstream Capacity Occupation (percent)</source>
        <translation>Occupazione della capacità in upstream (percento)</translation>
    </message>
    <message>
        <source>Upstream Noise Margin (dB)</source>
        <translation>Margine di rumore in upstream (dB)</translation>
    </message>
    <message>
        <source>Upstream Attenuation (dB)</source>
        <translation>Attenuazione in upstream (dB)</translation>
    </message>
    <message>
        <source>Upstream Output Power (dBm)</source>
        <translation>Potenza di uscita in upstream (dBm)</translation>
    </message>
    <message>
        <source>Type of the Subscriber's Telephone Service (POTS/ISDN).</source>
        <translation>Tipo del servizio telefonico dell'abbonato (POTS/ISDN).</translation>
    </message>
    <message>
        <source>Time elapsed since the last ADSL link up</source>
        <translation>Tempo trascorso dall'ultima attivazione del collegamento ADSL</translation>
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
        <translation>Copyright (c) Ovrin. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Far End ADSL modem Vendor Identification Code</source>
        <translation>Codice di identificazione del produttore del modem ADSL remoto</translation>
    </message>
    <message>
        <source>Far End ADSL modem Vendor Country Code</source>
        <translation>Codice paese del produttore del modem ADSL remoto</translation>
    </message>
    <message>
        <source>Far End ADSL modem ITU Revision Number</source>
        <translation>Numero di revisione ITU del modem ADSL remoto</translation>
    </message>
    <message>
        <source>Far End ADSL modem Vendor Specific Information</source>
        <translation>Informazioni specifiche del produttore del modem ADSL remoto</translation>
    </message>
    <message>
        <source>Send OAM-F5 loopback cells to test ATM Virtual Circuit connectivity</source>
        <translation>Invia celle di loopback OAM-F5 per verificare la connettività del circuito virtuale ATM</translation>
    </message>
    <message>
        <source>Virtual Path Identifier Field of the OAM cell</source>
        <translation>Campo identificatore del percorso virtuale (VPI) della cella OAM</translation>
    </message>
    <message>
        <source>Virtual Channel Identifier Field of the OAM cell</source>
        <translation>Campo identificatore del canale virtuale (VCI) della cella OAM</translation>
    </message>
    <message>
        <source>Counter of received OAM-F5 Continuity Check cells</source>
        <translation>Contatore delle celle OAM-F5 di verifica di continuità ricevute</translation>
    </message>
    <message>
        <source>Counter of received OAM-F5 Remote Defect Indication cells</source>
        <translation>Contatore delle celle OAM-F5 di indicazione di difetto remoto ricevute</translation>
    </message>
    <message>
        <source>Counter of received OAM-F5 Alarm Indication Signal cells</source>
        <translation>Contatore delle celle OAM-F5 di segnale di indicazione di allarme ricevute</translation>
    </message>
    <message>
        <source>Counter of received OAM-F5 far-end loopback cells</source>
        <translation>Contatore delle celle OAM-F5 di loopback dell'estremità remota ricevute</translation>
    </message>
    <message>
        <source>Counter of received OAM-F5 near-end loopback cells</source>
        <translation>Contatore delle celle OAM-F5 di loopback dell'estremità locale ricevute</translation>
    </message>
    <message>
        <source>Reset to zero the Receive Counters</source>
        <translation>Azzera i contatori di ricezione</translation>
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
    <name>linkpanel::CSetupPage</name>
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
    <name>linkpanel::CWaitDialog</name>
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
    <message>
        <source>Modem state</source>
        <translation>Stato del modem</translation>
    </message>
    <message>
        <source>Remote report</source>
        <translation>Rapporto remoto</translation>
    </message>
    <message>
        <source>Last failure</source>
        <translation>Ultimo errore</translation>
    </message>
    <message>
        <source>Time connected</source>
        <translation>Tempo di connessione</translation>
    </message>
    <message>
        <source>Near End Fast Channel</source>
        <translation>Canale veloce, estremità vicina</translation>
    </message>
    <message>
        <source>Far End Fast Channel</source>
        <translation>Canale veloce, estremità remota</translation>
    </message>
    <message>
        <source>Near End Interleaved Channel</source>
        <translation>Canale interleaved, estremità vicina</translation>
    </message>
    <message>
        <source>Far End Interleaved Channel</source>
        <translation>Canale interleaved, estremità remota</translation>
    </message>
</context>
<context>
    <name>linkpanel::COperPage</name>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Operational Data</source>
        <translation>Dati operativi</translation>
    </message>
    <message>
        <source>Subscriber line:</source>
        <translation>Linea dell'abbonato:</translation>
    </message>
    <message>
        <source>Modulation:</source>
        <translation>Modulazione:</translation>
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
        <translation>Occupazione della capacità (%):</translation>
    </message>
    <message>
        <source>Noise Margin (dB):</source>
        <translation>Margine di rumore (dB):</translation>
    </message>
    <message>
        <source>Attenuation (dB):</source>
        <translation>Attenuazione (dB):</translation>
    </message>
    <message>
        <source>Output Power (dBm):</source>
        <translation>Potenza di uscita (dBm):</translation>
    </message>
    <message>
        <source>Subscriber line</source>
        <translation>Linea dell'abbonato</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulazione</translation>
    </message>
    <message>
        <source>Capacity Occupation (%) DownStream</source>
        <translation>Occupazione della capacità (%) downstream</translation>
    </message>
    <message>
        <source>Capacity Occupation (%) UpStream</source>
        <translation>Occupazione della capacità (%) upstream</translation>
    </message>
    <message>
        <source>Noise Margin (dB) DownStream</source>
        <translation>Margine di rumore (dB) downstream</translation>
    </message>
    <message>
        <source>Noise Margin (dB) UpStream</source>
        <translation>Margine di rumore (dB) upstream</translation>
    </message>
    <message>
        <source>Attenuation (dB) DownStream</source>
        <translation>Attenuazione (dB) downstream</translation>
    </message>
    <message>
        <source>Attenuation (dB) UpStream</source>
        <translation>Attenuazione (dB) upstream</translation>
    </message>
    <message>
        <source>Output Power (dBm) DownStream</source>
        <translation>Potenza di uscita (dBm) downstream</translation>
    </message>
    <message>
        <source>Output Power (dBm) UpStream</source>
        <translation>Potenza di uscita (dBm) upstream</translation>
    </message>
</context>
<context>
    <name>linkpanel::CErrorPage</name>
    <message>
        <source>Errors</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Fast Channel Error Counters</source>
        <translation>Contatori di errore del canale veloce</translation>
    </message>
    <message>
        <source>Interleaved Channel Error Counters</source>
        <translation>Contatori di errore del canale interleaved</translation>
    </message>
    <message>
        <source>Near End</source>
        <translation>Estremità vicina</translation>
    </message>
    <message>
        <source>Far End</source>
        <translation>Estremità remota</translation>
    </message>
    <message>
        <source>Forward Error Correction (FEC):</source>
        <translation>Correzione degli errori in avanti (FEC):</translation>
    </message>
    <message>
        <source>Cyclic redundancy Check (CRC):</source>
        <translation>Controllo di ridondanza ciclico (CRC):</translation>
    </message>
    <message>
        <source>Cell Header Error Check (HEC): </source>
        <translation>Controllo errori dell'intestazione di cella (HEC): </translation>
    </message>
    <message>
        <source>Fast Channel Forward Error Correction (FEC) Near End</source>
        <translation>Canale veloce Correzione degli errori in avanti (FEC) estremità vicina</translation>
    </message>
    <message>
        <source>Fast Channel Forward Error Correction (FEC) Far End</source>
        <translation>Canale veloce Correzione degli errori in avanti (FEC) estremità remota</translation>
    </message>
    <message>
        <source>Fast Channel Cyclic redundancy Check (CRC) Near End</source>
        <translation>Canale veloce Controllo di ridondanza ciclico (CRC) estremità vicina</translation>
    </message>
    <message>
        <source>Fast Channel Cyclic redundancy Check (CRC) Far End</source>
        <translation>Canale veloce Controllo di ridondanza ciclico (CRC) estremità remota</translation>
    </message>
    <message>
        <source>Fast Channel Cell Header Error Check (HEC) Near End</source>
        <translation>Canale veloce Controllo errori dell'intestazione di cella (HEC) estremità vicina</translation>
    </message>
    <message>
        <source>Fast Channel Cell Header Error Check (HEC) Far End</source>
        <translation>Canale veloce Controllo errori dell'intestazione di cella (HEC) estremità remota</translation>
    </message>
    <message>
        <source>Interleaved Channel Forward Error Correction (FEC) Near End</source>
        <translation>Canale interleaved Correzione degli errori in avanti (FEC) estremità vicina</translation>
    </message>
    <message>
        <source>Interleaved Channel Forward Error Correction (FEC) Far End</source>
        <translation>Canale interleaved Correzione degli errori in avanti (FEC) estremità remota</translation>
    </message>
    <message>
        <source>Interleaved Channel Cyclic redundancy Check (CRC) Near End</source>
        <translation>Canale interleaved Controllo di ridondanza ciclico (CRC) estremità vicina</translation>
    </message>
    <message>
        <source>Interleaved Channel Cyclic redundancy Check (CRC) Far End</source>
        <translation>Canale interleaved Controllo di ridondanza ciclico (CRC) estremità remota</translation>
    </message>
    <message>
        <source>Interleaved Channel Cell Header Error Check (HEC) Near End</source>
        <translation>Canale interleaved Controllo errori dell'intestazione di cella (HEC) estremità vicina</translation>
    </message>
    <message>
        <source>Interleaved Channel Cell Header Error Check (HEC) Far End</source>
        <translation>Canale interleaved Controllo errori dell'intestazione di cella (HEC) estremità remota</translation>
    </message>
</context>
<context>
    <name>linkpanel::CDefectPage</name>
    <message>
        <source>Defects</source>
        <translation>Difetti</translation>
    </message>
    <message>
        <source>Near End Defects detected</source>
        <translation>Difetti rilevati all'estremità vicina</translation>
    </message>
    <message>
        <source>Far End Defects detected</source>
        <translation>Difetti rilevati all'estremità remota</translation>
    </message>
    <message>
        <source>Loss of Cell Delineation (LoCD)</source>
        <translation>Perdita della delimitazione di cella (LoCD)</translation>
    </message>
    <message>
        <source>Loss of Margin (LoM)</source>
        <translation>Perdita di margine (LoM)</translation>
    </message>
    <message>
        <source>Loss of Frame (LoF)</source>
        <translation>Perdita di trama (LoF)</translation>
    </message>
    <message>
        <source>Loss of Power (LoP)</source>
        <translation>Perdita di alimentazione (LoP)</translation>
    </message>
    <message>
        <source>Loss of Signal (LoS)</source>
        <translation>Perdita di segnale (LoS)</translation>
    </message>
    <message>
        <source>Loss of Cell Delineation  (LoCD)</source>
        <translation>Perdita della delimitazione di cella (LoCD)</translation>
    </message>
    <message>
        <source>Dying Gasp message received</source>
        <translation>Messaggio di dying gasp ricevuto</translation>
    </message>
    <message>
        <source>Near End Loss of Cell Delineation (LoCD)</source>
        <translation>Estremità vicina Perdita della delimitazione di cella (LoCD)</translation>
    </message>
    <message>
        <source>Near End Loss of Margin (LoM)</source>
        <translation>Estremità vicina Perdita di margine (LoM)</translation>
    </message>
    <message>
        <source>Near End Loss of Frame (LoF)</source>
        <translation>Estremità vicina Perdita di trama (LoF)</translation>
    </message>
    <message>
        <source>Near End Loss of Power (LoP)</source>
        <translation>Estremità vicina Perdita di alimentazione (LoP)</translation>
    </message>
    <message>
        <source>Near End Loss of Signal (LoS)</source>
        <translation>Estremità vicina Perdita di segnale (LoS)</translation>
    </message>
    <message>
        <source>Far End Loss of Cell Delineation (LoCD)</source>
        <translation>Estremità remota Perdita della delimitazione di cella (LoCD)</translation>
    </message>
    <message>
        <source>Far End Loss of Margin (LoM)</source>
        <translation>Estremità remota Perdita di margine (LoM)</translation>
    </message>
    <message>
        <source>Far End Loss of Frame (LoF)</source>
        <translation>Estremità remota Perdita di trama (LoF)</translation>
    </message>
    <message>
        <source>Far End Loss of Power (LoP)</source>
        <translation>Estremità remota Perdita di alimentazione (LoP)</translation>
    </message>
    <message>
        <source>Far End Loss of Signal (LoS)</source>
        <translation>Estremità remota Perdita di segnale (LoS)</translation>
    </message>
    <message>
        <source>Far End Dying Gasp message received</source>
        <translation>Estremità remota Messaggio di dying gasp ricevuto</translation>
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
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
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
        <translation>Indicatori di manutenzione ATM (OAM-F5)</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Generate loopback cells (OAM-F5 Far-end LB cells)</source>
        <translation>Genera celle di loopback (celle LB OAM-F5 dell'estremità remota)</translation>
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
        <translation>Azzera contatori</translation>
    </message>
    <message>
        <source>Receive counters</source>
        <translation>Contatori di ricezione</translation>
    </message>
    <message>
        <source>Continuity Check cells (CC):</source>
        <translation>Celle di verifica di continuità (CC):</translation>
    </message>
    <message>
        <source>Continuity Check cells (CC)</source>
        <translation>Celle di verifica di continuità (CC)</translation>
    </message>
    <message>
        <source>Remote Defect Indication cells (RDI):</source>
        <translation>Celle di indicazione di difetto remoto (RDI):</translation>
    </message>
    <message>
        <source>Remote Defect Indication cells (RDI)</source>
        <translation>Celle di indicazione di difetto remoto (RDI)</translation>
    </message>
    <message>
        <source>Alarm Indication Signal cells (AIS):</source>
        <translation>Celle di segnale di indicazione di allarme (AIS):</translation>
    </message>
    <message>
        <source>Alarm Indication Signal cells (AIS)</source>
        <translation>Celle di segnale di indicazione di allarme (AIS)</translation>
    </message>
    <message>
        <source>Far-end loopback cells (LB):</source>
        <translation>Celle di loopback dell'estremità remota (LB):</translation>
    </message>
    <message>
        <source>Far-end loopback cells (LB)</source>
        <translation>Celle di loopback dell'estremità remota (LB)</translation>
    </message>
    <message>
        <source>Near-end loopback cells (LB):</source>
        <translation>Celle di loopback dell'estremità locale (LB):</translation>
    </message>
    <message>
        <source>Near-end loopback cells (LB)</source>
        <translation>Celle di loopback dell'estremità locale (LB)</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Immettere un numero intero positivo.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Immettere un numero intero compreso tra %1 e %2.</translation>
    </message>
</context>
<context>
    <name>linkpanel::CInfoPage</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>ADSL Package Information</source>
        <translation>Informazioni sul pacchetto ADSL</translation>
    </message>
    <message>
        <source>Far End Modem Identification</source>
        <translation>Identificazione del modem remoto</translation>
    </message>
    <message>
        <source>Package Name:</source>
        <translation>Nome del pacchetto:</translation>
    </message>
    <message>
        <source>Package Name</source>
        <translation>Nome del pacchetto</translation>
    </message>
    <message>
        <source>Package Version:</source>
        <translation>Versione del pacchetto:</translation>
    </message>
    <message>
        <source>Package Version</source>
        <translation>Versione del pacchetto</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versione del firmware:</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versione del firmware</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Produttore:</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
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
        <translation>Codice produttore:</translation>
    </message>
    <message>
        <source>Vendor Code</source>
        <translation>Codice produttore</translation>
    </message>
    <message>
        <source>Vendor Country Code:</source>
        <translation>Codice paese del produttore:</translation>
    </message>
    <message>
        <source>Vendor Country Code</source>
        <translation>Codice paese del produttore</translation>
    </message>
    <message>
        <source>ITU Revision Number:</source>
        <translation>Numero di revisione ITU:</translation>
    </message>
    <message>
        <source>ITU Revision Number</source>
        <translation>Numero di revisione ITU</translation>
    </message>
    <message>
        <source>Vendor Specific Info:</source>
        <translation>Informazioni del produttore:</translation>
    </message>
    <message>
        <source>Vendor Specific Info</source>
        <translation>Informazioni del produttore</translation>
    </message>
</context>
</TS>
