<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ProfileKitStrings</name>
    <message>
        <source>&amp;About...</source>
        <translation>In&amp;formazioni...</translation>
    </message>
    <message>
        <source>Select a configuration file for displaying or editing</source>
        <translation>Selezionare un file di configurazione da visualizzare o modificare</translation>
    </message>
    <message>
        <source>Name and description of the ADSL Profile defined in the selected configuration file</source>
        <translation>Nome e descrizione del profilo ADSL definito nel file di configurazione selezionato</translation>
    </message>
    <message>
        <source>Create a new configuration file</source>
        <translation>Creare un nuovo file di configurazione</translation>
    </message>
    <message>
        <source>Delete the selected configuration file</source>
        <translation>Eliminare il file di configurazione selezionato</translation>
    </message>
    <message>
        <source>Modify the Profile Description of the selected configuration file</source>
        <translation>Modificare la descrizione del profilo del file di configurazione selezionato</translation>
    </message>
    <message>
        <source>Import a configuration file from an external directory</source>
        <translation>Importare un file di configurazione da una cartella esterna</translation>
    </message>
    <message>
        <source>Export the selected configuration file to an external directory</source>
        <translation>Esportare il file di configurazione selezionato in una cartella esterna</translation>
    </message>
    <message>
        <source>Enter the name of the new configuration file to create</source>
        <translation>Immettere il nome del nuovo file di configurazione da creare</translation>
    </message>
    <message>
        <source>You may enter your modifications on the current text</source>
        <translation>È possibile modificare il testo attuale</translation>
    </message>
    <message>
        <source>Selected configuration file</source>
        <translation>File di configurazione selezionato</translation>
    </message>
    <message>
        <source>Full-rate ADSL (recommendations G.992.1 and T1.413 issue 2)</source>
        <translation>ADSL a piena velocità (raccomandazioni G.992.1 e T1.413 versione 2)</translation>
    </message>
    <message>
        <source>G.lite ADSL (recommendation G.992.2)</source>
        <translation>ADSL G.lite (raccomandazione G.992.2)</translation>
    </message>
    <message>
        <source>Forced ANSI/ETSI (recommendation T1.413 issue 2 or ETSI TS101388)</source>
        <translation>ANSI/ETSI forzato (raccomandazione T1.413 versione 2 o ETSI TS101388)</translation>
    </message>
    <message>
        <source>Forced G.dmt (recommendations G.992.1 or G.992.1 Annex B)</source>
        <translation>G.dmt forzato (raccomandazioni G.992.1 o G.992.1 allegato B)</translation>
    </message>
    <message>
        <source>Select a Permanent Virtual Circuit to configure</source>
        <translation>Selezionare un circuito virtuale permanente da configurare</translation>
    </message>
    <message>
        <source>Add an ATM Permanent Virtual Circuit to the configuration</source>
        <translation>Aggiungere un circuito virtuale permanente ATM alla configurazione</translation>
    </message>
    <message>
        <source>Rename the selected Permanent Virtual Circuit</source>
        <translation>Rinominare il circuito virtuale permanente selezionato</translation>
    </message>
    <message>
        <source>Remove the selected Permanent Virtual Circuit</source>
        <translation>Rimuovere il circuito virtuale permanente selezionato</translation>
    </message>
    <message>
        <source>Parameter Virtual Path Identifier of the selected Permanent Virtual Circuit</source>
        <translation>Parametro identificatore di percorso virtuale (VPI) del circuito virtuale permanente selezionato</translation>
    </message>
    <message>
        <source>Parameter Virtual Channel Identifier of the selected Permanent Virtual Circuit</source>
        <translation>Parametro identificatore di canale virtuale (VCI) del circuito virtuale permanente selezionato</translation>
    </message>
    <message>
        <source>Name of the ATM Permanent Virtual Circuit to add of rename</source>
        <translation>Nome del circuito virtuale permanente ATM da aggiungere o rinominare</translation>
    </message>
    <message>
        <source>PPP over ATM VC multiplexed according to RFC2364 + RFC2684 specifications</source>
        <translation>PPP su ATM multiplexato VC secondo le specifiche RFC2364 + RFC2684</translation>
    </message>
    <message>
        <source>PPP over Bridged Ethernet with LLC/SNAP header according to RFC2516 + RFC2684 specifications</source>
        <translation>PPP su Ethernet con bridge con intestazione LLC/SNAP secondo le specifiche RFC2516 + RFC2684</translation>
    </message>
    <message>
        <source>Bridged Ethernet encapsulation with LLC/SNAP header according to RFC2684 specification</source>
        <translation>Incapsulamento Ethernet con bridge con intestazione LLC/SNAP secondo la specifica RFC2684</translation>
    </message>
    <message>
        <source>Routed IP protocol with LLC/SNAP header according to RFC2684 specification</source>
        <translation>Protocollo IP instradato con intestazione LLC/SNAP secondo la specifica RFC2684</translation>
    </message>
    <message>
        <source>PPP over ATM with LLC/NLPID header according to RFC2364 + RFC2684 specifications</source>
        <translation>PPP su ATM con intestazione LLC/NLPID secondo le specifiche RFC2364 + RFC2684</translation>
    </message>
    <message>
        <source>PPP over Bridged Ethernet VC multiplexed according RFC2516 + RFC2684 specifications</source>
        <translation>PPP su Ethernet con bridge multiplexato VC secondo le specifiche RFC2516 + RFC2684</translation>
    </message>
    <message>
        <source>Bridged Ethernet VC Multiplexed according to RFC2684 encapsulation</source>
        <translation>Ethernet con bridge multiplexato VC secondo l'incapsulamento RFC2684</translation>
    </message>
    <message>
        <source>Routed IP protocol with no header (VC multiplexed) according to RFC2684 specification</source>
        <translation>Protocollo IP instradato senza intestazione (multiplexato VC) secondo la specifica RFC2684</translation>
    </message>
    <message>
        <source>Classical IP over ATM protocol according to RFC1577 specification</source>
        <translation>Protocollo Classical IP over ATM secondo la specifica RFC1577</translation>
    </message>
    <message>
        <source>Name of the Selected Permanent Virtual Circuit</source>
        <translation>Nome del circuito virtuale permanente selezionato</translation>
    </message>
    <message>
        <source>Checked if the IP address is assigned at connection time by the DHCP protocol or the PPP negociation</source>
        <translation>Selezionato se l'indirizzo IP viene assegnato alla connessione dal protocollo DHCP o dalla negoziazione PPP</translation>
    </message>
    <message>
        <source>Static IP address of the interface if not automatically assigned</source>
        <translation>Indirizzo IP statico dell'interfaccia se non assegnato automaticamente</translation>
    </message>
    <message>
        <source>Subnet Mask of the network interface if not automatically assigned</source>
        <translation>Subnet mask dell'interfaccia di rete se non assegnata automaticamente</translation>
    </message>
    <message>
        <source>Default Gateway of the Local Area Network if not automatically assigned</source>
        <translation>Gateway predefinito della rete locale se non assegnato automaticamente</translation>
    </message>
    <message>
        <source>Domain Name Server of the network if not automatically assigned</source>
        <translation>Server DNS della rete se non assegnato automaticamente</translation>
    </message>
    <message>
        <source>Maximum Transfer Unit of the IP protocol (0 specifies the default value for the protocol encapsulation)</source>
        <translation>Unità di trasferimento massima (MTU) del protocollo IP (0 indica il valore predefinito dell'incapsulamento)</translation>
    </message>
    <message>
        <source>User Login name of the PPP authentication (for a connection test server)</source>
        <translation>Nome utente dell'autenticazione PPP (per un server di prova della connessione)</translation>
    </message>
    <message>
        <source>User Password of the PPP authentication (for a connection test server)</source>
        <translation>Password dell'autenticazione PPP (per un server di prova della connessione)</translation>
    </message>
    <message>
        <source>Zephrix ADSL line suite. Free software for Zephrix ADSL modems.</source>
        <translation>Suite di linea ADSL Zephrix. Software libero per i modem ADSL Zephrix.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nome file non valido</translation>
    </message>
    <message>
        <source>Duplicate file name

%s</source>
        <translation>Nome file duplicato

%s</translation>
    </message>
    <message>
        <source>Do you really want to delete this configuration file ?

%s</source>
        <translation>Eliminare veramente questo file di configurazione?

%s</translation>
    </message>
    <message>
        <source>Do you want to save the modifications to the Configuration file ?

%s</source>
        <translation>Salvare le modifiche nel file di configurazione?

%s</translation>
    </message>
    <message>
        <source>ADSL configuration Files (*.ins)|*.ins|All Files (*.*)|*.*||</source>
        <translation>File di configurazione ADSL (*.ins)|*.ins|Tutti i file (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Import an ADSL configuration file</source>
        <translation>Importa un file di configurazione ADSL</translation>
    </message>
    <message>
        <source>Invalid PVC Name or illegal character in PVC name</source>
        <translation>Nome PVC non valido o carattere non consentito nel nome PVC</translation>
    </message>
    <message>
        <source>Duplicate PVC Name

%s</source>
        <translation>Nome PVC duplicato

%s</translation>
    </message>
    <message>
        <source>Do you want to remove this PVC from the configuration ?

%s</source>
        <translation>Rimuovere questo PVC dalla configurazione?

%s</translation>
    </message>
    <message>
        <source>The configuration file could not be saved. Your modifications are kept.

%s</source>
        <translation>Impossibile salvare il file di configurazione. Le modifiche vengono mantenute.

%s</translation>
    </message>
    <message>
        <source>The configuration file could not be deleted.

%s</source>
        <translation>Impossibile eliminare il file di configurazione.

%s</translation>
    </message>
    <message>
        <source>The configuration file could not be imported.

%s</source>
        <translation>Impossibile importare il file di configurazione.

%s</translation>
    </message>
    <message>
        <source>The configuration file could not be exported.

%s</source>
        <translation>Impossibile esportare il file di configurazione.

%s</translation>
    </message>
    <message>
        <source>This configuration file is not in the configuration folder. Do you want to import it?

%s</source>
        <translation>Questo file di configurazione non si trova nella cartella di configurazione. Importarlo?

%s</translation>
    </message>
    <message>
        <source>This file is not a configuration file that can be opened.

%s</source>
        <translation>Questo file non è un file di configurazione che si possa aprire.

%s</translation>
    </message>
    <message>
        <source>ADSL Profile Editor</source>
        <translation>Editor di profili ADSL</translation>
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
    <name>AboutBox</name>
    <message>
        <source>About the ADSL Profile Editor</source>
        <translation>Informazioni sull'editor di profili ADSL</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
</context>
<context>
    <name>DescriptionDialog</name>
    <message>
        <source>Modify the Profile Description</source>
        <translation>Modifica la descrizione del profilo</translation>
    </message>
    <message>
        <source>Configuration File:</source>
        <translation>File di configurazione:</translation>
    </message>
    <message>
        <source>&amp;Profile Description:</source>
        <translation>&amp;Descrizione del profilo:</translation>
    </message>
    <message>
        <source>Profile Description:</source>
        <translation>Descrizione del profilo:</translation>
    </message>
</context>
<context>
    <name>NewFileDialog</name>
    <message>
        <source>New Configuration File</source>
        <translation>Nuovo file di configurazione</translation>
    </message>
    <message>
        <source>&amp;File Name:</source>
        <translation>&amp;Nome file:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>&amp;Profile Description:</source>
        <translation>&amp;Descrizione del profilo:</translation>
    </message>
    <message>
        <source>Profile Description:</source>
        <translation>Descrizione del profilo:</translation>
    </message>
</context>
<context>
    <name>ProfilePage</name>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Configuration File</source>
        <translation>File di configurazione</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuovo...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifica...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Elimina...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>Es&amp;porta...</translation>
    </message>
    <message>
        <source>Profile Description</source>
        <translation>Descrizione del profilo</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>AdslPage</name>
    <message>
        <source>Modulation</source>
        <translation>Modulazione</translation>
    </message>
    <message>
        <source>Preferred Line Modulation</source>
        <translation>Modulazione di linea preferita</translation>
    </message>
    <message>
        <source>Full-rate ADSL (G.992.1, T1.413 issue 2)</source>
        <translation>ADSL a piena velocità (G.992.1, T1.413 versione 2)</translation>
    </message>
    <message>
        <source>G.lite ADSL (G.992.2)</source>
        <translation>ADSL G.lite (G.992.2)</translation>
    </message>
    <message>
        <source>Forced ANSI/ETSI (T1.413 issue 2/TS101388)</source>
        <translation>ANSI/ETSI forzato (T1.413 versione 2/TS101388)</translation>
    </message>
    <message>
        <source>Forced G.dmt (G.992.1/G.992.1 Annex B)</source>
        <translation>G.dmt forzato (G.992.1/G.992.1 allegato B)</translation>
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
        <translation>Circuiti virtuali permanenti</translation>
    </message>
    <message>
        <source>A&amp;dd...</source>
        <translation>&amp;Aggiungi...</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Rinomina...</translation>
    </message>
    <message>
        <source>Re&amp;move...</source>
        <translation>Ri&amp;muovi...</translation>
    </message>
    <message>
        <source>Virtual Circuit Identification</source>
        <translation>Identificazione del circuito virtuale</translation>
    </message>
    <message>
        <source>Virtual &amp;Path Identifier (VPI):</source>
        <translation>Identificatore di &amp;percorso virtuale (VPI):</translation>
    </message>
    <message>
        <source>Virtual &amp;Channel Identifier (VCI):</source>
        <translation>Identificatore di &amp;canale virtuale (VCI):</translation>
    </message>
</context>
<context>
    <name>CircuitNameDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add or Rename a Permanent Virtual Circuit</source>
        <translation>Aggiungi o rinomina un circuito virtuale permanente</translation>
    </message>
    <message>
        <source>PVC &amp;Name:</source>
        <translation>&amp;Nome PVC:</translation>
    </message>
</context>
<context>
    <name>EncapsPage</name>
    <message>
        <source>Encapsulation</source>
        <translation>Incapsulamento</translation>
    </message>
    <message>
        <source>Selected Virtual Circuit</source>
        <translation>Circuito virtuale selezionato</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Protocol Encapsulation</source>
        <translation>Incapsulamento del protocollo</translation>
    </message>
    <message>
        <source>PPP over ATM (PPPoA) VC multiplexed</source>
        <translation>PPP su ATM (PPPoA) multiplexato VC</translation>
    </message>
    <message>
        <source>PPP over Ethernet (PPPoE) with LLC/SNAP header</source>
        <translation>PPP su Ethernet (PPPoE) con intestazione LLC/SNAP</translation>
    </message>
    <message>
        <source>Bridged Ethernet with LLC/SNAP header</source>
        <translation>Ethernet in bridge con intestazione LLC/SNAP</translation>
    </message>
    <message>
        <source>Routed IP with LLC/SNAP header</source>
        <translation>IP instradato con intestazione LLC/SNAP</translation>
    </message>
    <message>
        <source>Uncommon encapsulation (do not use unless specified)</source>
        <translation>Incapsulamento poco comune (da usare solo se indicato)</translation>
    </message>
    <message>
        <source>PPP over ATM with LLC/NLPID header</source>
        <translation>PPP su ATM con intestazione LLC/NLPID</translation>
    </message>
    <message>
        <source>PPP over Ethernet VC multiplexed</source>
        <translation>PPP su Ethernet multiplexato VC</translation>
    </message>
    <message>
        <source>Bridged Ethernet VC multiplexed</source>
        <translation>Ethernet in bridge multiplexato VC</translation>
    </message>
    <message>
        <source>Routed IP VC multiplexed</source>
        <translation>IP instradato multiplexato VC</translation>
    </message>
    <message>
        <source>Classical IP over ATM (CLIPoA)</source>
        <translation>IP classico su ATM (CLIPoA)</translation>
    </message>
</context>
<context>
    <name>NetworkPage</name>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Network Parameters</source>
        <translation>Parametri di rete</translation>
    </message>
    <message>
        <source>Virtual Circuit:</source>
        <translation>Circuito virtuale:</translation>
    </message>
    <message>
        <source>A&amp;utomatic IP Address Assignment (DHCP or PPP)</source>
        <translation>Assegnazione &amp;automatica dell'indirizzo IP (DHCP o PPP)</translation>
    </message>
    <message>
        <source>&amp;IP Address:</source>
        <translation>Indirizzo &amp;IP:</translation>
    </message>
    <message>
        <source>&amp;Subnet Mask:</source>
        <translation>&amp;Subnet mask:</translation>
    </message>
    <message>
        <source>Default &amp;Gateway:</source>
        <translation>&amp;Gateway predefinito:</translation>
    </message>
    <message>
        <source>Preferred &amp;DNS Server:</source>
        <translation>Server &amp;DNS preferito:</translation>
    </message>
    <message>
        <source>A&amp;lternate DNS Server:</source>
        <translation>Server DNS a&amp;lternativo:</translation>
    </message>
    <message>
        <source>Maximum &amp;Transfer Unit (default is used if 0):</source>
        <translation>Unità di &amp;trasmissione massima (MTU, 0 = predefinita):</translation>
    </message>
    <message>
        <source>User L&amp;ogin (test only):</source>
        <translation>Nome &amp;utente (solo test):</translation>
    </message>
    <message>
        <source>User Pass&amp;word (test only):</source>
        <translation>Pass&amp;word (solo test):</translation>
    </message>
    <message>
        <source>&amp;Create a shortcut to the connection on the desktop</source>
        <translation>&amp;Crea un collegamento alla connessione sul desktop</translation>
    </message>
</context>
</TS>
