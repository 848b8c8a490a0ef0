<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <source>&amp;Add...</source>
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
        <source>&amp;Automatic IP Address Assignment (DHCP or PPP)</source>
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
<context>
    <name>ProfileKitStrings</name>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Immettere un numero intero positivo.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Immettere un numero intero compreso tra %1 e %2.</translation>
    </message>
</context>
</TS>
