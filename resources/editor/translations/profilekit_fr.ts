<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AdslPage</name>
    <message>
        <source>Modulation</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>Preferred Line Modulation</source>
        <translation>Modulation de ligne préférée</translation>
    </message>
    <message>
        <source>Full-rate ADSL (G.992.1, T1.413 issue 2)</source>
        <translation>ADSL plein débit (G.992.1, T1.413 version 2)</translation>
    </message>
    <message>
        <source>G.lite ADSL (G.992.2)</source>
        <translation>ADSL G.lite (G.992.2)</translation>
    </message>
    <message>
        <source>Forced ANSI/ETSI (T1.413 issue 2/TS101388)</source>
        <translation>ANSI/ETSI forcé (T1.413 version 2/TS101388)</translation>
    </message>
    <message>
        <source>Forced G.dmt (G.992.1/G.992.1 Annex B)</source>
        <translation>G.dmt forcé (G.992.1/G.992.1 annexe B)</translation>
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
        <translation>Circuits virtuels permanents</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Renommer...</translation>
    </message>
    <message>
        <source>Re&amp;move...</source>
        <translation>&amp;Supprimer...</translation>
    </message>
    <message>
        <source>Virtual Circuit Identification</source>
        <translation>Identification du circuit virtuel</translation>
    </message>
    <message>
        <source>Virtual &amp;Path Identifier (VPI):</source>
        <translation>Identificateur de &amp;conduit virtuel (VPI) :</translation>
    </message>
    <message>
        <source>Virtual &amp;Channel Identifier (VCI):</source>
        <translation>Identificateur de ca&amp;nal virtuel (VCI) :</translation>
    </message>
</context>
<context>
    <name>CircuitNameDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add or Rename a Permanent Virtual Circuit</source>
        <translation>Ajouter ou renommer un circuit virtuel permanent</translation>
    </message>
    <message>
        <source>PVC &amp;Name:</source>
        <translation>&amp;Nom du PVC :</translation>
    </message>
</context>
<context>
    <name>EncapsPage</name>
    <message>
        <source>Encapsulation</source>
        <translation>Encapsulation</translation>
    </message>
    <message>
        <source>Selected Virtual Circuit</source>
        <translation>Circuit virtuel sélectionné</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Protocol Encapsulation</source>
        <translation>Encapsulation du protocole</translation>
    </message>
    <message>
        <source>PPP over ATM (PPPoA) VC multiplexed</source>
        <translation>PPP sur ATM (PPPoA) multiplexé VC</translation>
    </message>
    <message>
        <source>PPP over Ethernet (PPPoE) with LLC/SNAP header</source>
        <translation>PPP sur Ethernet (PPPoE) avec en-tête LLC/SNAP</translation>
    </message>
    <message>
        <source>Bridged Ethernet with LLC/SNAP header</source>
        <translation>Ethernet ponté avec en-tête LLC/SNAP</translation>
    </message>
    <message>
        <source>Routed IP with LLC/SNAP header</source>
        <translation>IP routé avec en-tête LLC/SNAP</translation>
    </message>
    <message>
        <source>Uncommon encapsulation (do not use unless specified)</source>
        <translation>Encapsulation peu courante (à n'utiliser que si elle est indiquée)</translation>
    </message>
    <message>
        <source>PPP over ATM with LLC/NLPID header</source>
        <translation>PPP sur ATM avec en-tête LLC/NLPID</translation>
    </message>
    <message>
        <source>PPP over Ethernet VC multiplexed</source>
        <translation>PPP sur Ethernet multiplexé VC</translation>
    </message>
    <message>
        <source>Bridged Ethernet VC multiplexed</source>
        <translation>Ethernet ponté multiplexé VC</translation>
    </message>
    <message>
        <source>Routed IP VC multiplexed</source>
        <translation>IP routé multiplexé VC</translation>
    </message>
    <message>
        <source>Classical IP over ATM (CLIPoA)</source>
        <translation>IP classique sur ATM (CLIPoA)</translation>
    </message>
</context>
<context>
    <name>NetworkPage</name>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Network Parameters</source>
        <translation>Paramètres réseau</translation>
    </message>
    <message>
        <source>Virtual Circuit:</source>
        <translation>Circuit virtuel :</translation>
    </message>
    <message>
        <source>&amp;Automatic IP Address Assignment (DHCP or PPP)</source>
        <translation>Attribution &amp;automatique de l'adresse IP (DHCP ou PPP)</translation>
    </message>
    <message>
        <source>&amp;IP Address:</source>
        <translation>Adresse &amp;IP :</translation>
    </message>
    <message>
        <source>&amp;Subnet Mask:</source>
        <translation>&amp;Masque de sous-réseau :</translation>
    </message>
    <message>
        <source>Default &amp;Gateway:</source>
        <translation>&amp;Passerelle par défaut :</translation>
    </message>
    <message>
        <source>Preferred &amp;DNS Server:</source>
        <translation>Serveur &amp;DNS préféré :</translation>
    </message>
    <message>
        <source>A&amp;lternate DNS Server:</source>
        <translation>Serveur DNS a&amp;uxiliaire :</translation>
    </message>
    <message>
        <source>Maximum &amp;Transfer Unit (default is used if 0):</source>
        <translation>Unité de &amp;transmission maximale (MTU, 0 = valeur par défaut) :</translation>
    </message>
    <message>
        <source>User L&amp;ogin (test only):</source>
        <translation>Identi&amp;fiant (test uniquement) :</translation>
    </message>
    <message>
        <source>User Pass&amp;word (test only):</source>
        <translation>Mot de pass&amp;e (test uniquement) :</translation>
    </message>
    <message>
        <source>&amp;Create a shortcut to the connection on the desktop</source>
        <translation>&amp;Créer un raccourci vers la connexion sur le bureau</translation>
    </message>
</context>
<context>
    <name>ProfileKitStrings</name>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Veuillez entrer un entier positif.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez entrer un entier compris entre %1 et %2.</translation>
    </message>
</context>
</TS>
