<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ProfileKitStrings</name>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Select a configuration file for displaying or editing</source>
        <translation>Sélectionnez un fichier de configuration à afficher ou à modifier</translation>
    </message>
    <message>
        <source>Name and description of the ADSL Profile defined in the selected configuration file</source>
        <translation>Nom et description du profil ADSL défini dans le fichier de configuration sélectionné</translation>
    </message>
    <message>
        <source>Create a new configuration file</source>
        <translation>Créer un nouveau fichier de configuration</translation>
    </message>
    <message>
        <source>Delete the selected configuration file</source>
        <translation>Supprimer le fichier de configuration sélectionné</translation>
    </message>
    <message>
        <source>Modify the Profile Description of the selected configuration file</source>
        <translation>Modifier la description du profil du fichier de configuration sélectionné</translation>
    </message>
    <message>
        <source>Import a configuration file from an external directory</source>
        <translation>Importer un fichier de configuration depuis un répertoire externe</translation>
    </message>
    <message>
        <source>Export the selected configuration file to an external directory</source>
        <translation>Exporter le fichier de configuration sélectionné vers un répertoire externe</translation>
    </message>
    <message>
        <source>Enter the name of the new configuration file to create</source>
        <translation>Entrez le nom du nouveau fichier de configuration à créer</translation>
    </message>
    <message>
        <source>You may enter your modifications on the current text</source>
        <translation>Vous pouvez modifier le texte actuel</translation>
    </message>
    <message>
        <source>Selected configuration file</source>
        <translation>Fichier de configuration sélectionné</translation>
    </message>
    <message>
        <source>Full-rate ADSL (recommendations G.992.1 and T1.413 issue 2)</source>
        <translation>ADSL plein débit (recommandations G.992.1 et T1.413 version 2)</translation>
    </message>
    <message>
        <source>G.lite ADSL (recommendation G.992.2)</source>
        <translation>ADSL G.lite (recommandation G.992.2)</translation>
    </message>
    <message>
        <source>Forced ANSI/ETSI (recommendation T1.413 issue 2 or ETSI TS101388)</source>
        <translation>ANSI/ETSI forcé (recommandation T1.413 version 2 ou ETSI TS101388)</translation>
    </message>
    <message>
        <source>Forced G.dmt (recommendations G.992.1 or G.992.1 Annex B)</source>
        <translation>G.dmt forcé (recommandations G.992.1 ou G.992.1 annexe B)</translation>
    </message>
    <message>
        <source>Select a Permanent Virtual Circuit to configure</source>
        <translation>Sélectionnez un circuit virtuel permanent à configurer</translation>
    </message>
    <message>
        <source>Add an ATM Permanent Virtual Circuit to the configuration</source>
        <translation>Ajouter un circuit virtuel permanent ATM à la configuration</translation>
    </message>
    <message>
        <source>Rename the selected Permanent Virtual Circuit</source>
        <translation>Renommer le circuit virtuel permanent sélectionné</translation>
    </message>
    <message>
        <source>Remove the selected Permanent Virtual Circuit</source>
        <translation>Supprimer le circuit virtuel permanent sélectionné</translation>
    </message>
    <message>
        <source>Parameter Virtual Path Identifier of the selected Permanent Virtual Circuit</source>
        <translation>Paramètre identificateur de conduit virtuel (VPI) du circuit virtuel permanent sélectionné</translation>
    </message>
    <message>
        <source>Parameter Virtual Channel Identifier of the selected Permanent Virtual Circuit</source>
        <translation>Paramètre identificateur de canal virtuel (VCI) du circuit virtuel permanent sélectionné</translation>
    </message>
    <message>
        <source>Name of the ATM Permanent Virtual Circuit to add of rename</source>
        <translation>Nom du circuit virtuel permanent ATM à ajouter ou à renommer</translation>
    </message>
    <message>
        <source>PPP over ATM VC multiplexed according to RFC2364 + RFC2684 specifications</source>
        <translation>PPP sur ATM multiplexé VC selon les spécifications RFC2364 + RFC2684</translation>
    </message>
    <message>
        <source>PPP over Bridged Ethernet with LLC/SNAP header according to RFC2516 + RFC2684 specifications</source>
        <translation>PPP sur Ethernet ponté avec en-tête LLC/SNAP selon les spécifications RFC2516 + RFC2684</translation>
    </message>
    <message>
        <source>Bridged Ethernet encapsulation with LLC/SNAP header according to RFC2684 specification</source>
        <translation>Encapsulation Ethernet pontée avec en-tête LLC/SNAP selon la spécification RFC2684</translation>
    </message>
    <message>
        <source>Routed IP protocol with LLC/SNAP header according to RFC2684 specification</source>
        <translation>Protocole IP routé avec en-tête LLC/SNAP selon la spécification RFC2684</translation>
    </message>
    <message>
        <source>PPP over ATM with LLC/NLPID header according to RFC2364 + RFC2684 specifications</source>
        <translation>PPP sur ATM avec en-tête LLC/NLPID selon les spécifications RFC2364 + RFC2684</translation>
    </message>
    <message>
        <source>PPP over Bridged Ethernet VC multiplexed according RFC2516 + RFC2684 specifications</source>
        <translation>PPP sur Ethernet ponté multiplexé VC selon les spécifications RFC2516 + RFC2684</translation>
    </message>
    <message>
        <source>Bridged Ethernet VC Multiplexed according to RFC2684 encapsulation</source>
        <translation>Ethernet ponté multiplexé VC selon l'encapsulation RFC2684</translation>
    </message>
    <message>
        <source>Routed IP protocol with no header (VC multiplexed) according to RFC2684 specification</source>
        <translation>Protocole IP routé sans en-tête (multiplexé VC) selon la spécification RFC2684</translation>
    </message>
    <message>
        <source>Classical IP over ATM protocol according to RFC1577 specification</source>
        <translation>Protocole Classical IP over ATM selon la spécification RFC1577</translation>
    </message>
    <message>
        <source>Name of the Selected Permanent Virtual Circuit</source>
        <translation>Nom du circuit virtuel permanent sélectionné</translation>
    </message>
    <message>
        <source>Checked if the IP address is assigned at connection time by the DHCP protocol or the PPP negociation</source>
        <translation>Coché si l'adresse IP est attribuée à la connexion par le protocole DHCP ou la négociation PPP</translation>
    </message>
    <message>
        <source>Static IP address of the interface if not automatically assigned</source>
        <translation>Adresse IP statique de l'interface si elle n'est pas attribuée automatiquement</translation>
    </message>
    <message>
        <source>Subnet Mask of the network interface if not automatically assigned</source>
        <translation>Masque de sous-réseau de l'interface réseau s'il n'est pas attribué automatiquement</translation>
    </message>
    <message>
        <source>Default Gateway of the Local Area Network if not automatically assigned</source>
        <translation>Passerelle par défaut du réseau local si elle n'est pas attribuée automatiquement</translation>
    </message>
    <message>
        <source>Domain Name Server of the network if not automatically assigned</source>
        <translation>Serveur DNS du réseau s'il n'est pas attribué automatiquement</translation>
    </message>
    <message>
        <source>Maximum Transfer Unit of the IP protocol (0 specifies the default value for the protocol encapsulation)</source>
        <translation>Unité de transfert maximale (MTU) du protocole IP (0 indique la valeur par défaut de l'encapsulation)</translation>
    </message>
    <message>
        <source>User Login name of the PPP authentication (for a connection test server)</source>
        <translation>Nom d'utilisateur de l'authentification PPP (pour un serveur de test de connexion)</translation>
    </message>
    <message>
        <source>User Password of the PPP authentication (for a connection test server)</source>
        <translation>Mot de passe de l'authentification PPP (pour un serveur de test de connexion)</translation>
    </message>
    <message>
        <source>Zephrix ADSL line suite. Free software for Zephrix ADSL modems.</source>
        <translation>Suite de ligne ADSL Zephrix. Logiciel libre pour les modems ADSL Zephrix.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Duplicate file name

%s</source>
        <translation>Nom de fichier en double

%s</translation>
    </message>
    <message>
        <source>Do you really want to delete this configuration file ?

%s</source>
        <translation>Voulez-vous vraiment supprimer ce fichier de configuration ?

%s</translation>
    </message>
    <message>
        <source>Do you want to save the modifications to the Configuration file ?

%s</source>
        <translation>Voulez-vous enregistrer les modifications dans le fichier de configuration ?

%s</translation>
    </message>
    <message>
        <source>ADSL configuration Files (*.ins)|*.ins|All Files (*.*)|*.*||</source>
        <translation>Fichiers de configuration ADSL (*.ins)|*.ins|Tous les fichiers (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Import an ADSL configuration file</source>
        <translation>Importer un fichier de configuration ADSL</translation>
    </message>
    <message>
        <source>Invalid PVC Name or illegal character in PVC name</source>
        <translation>Nom de PVC non valide ou caractère interdit dans le nom de PVC</translation>
    </message>
    <message>
        <source>Duplicate PVC Name

%s</source>
        <translation>Nom de PVC en double

%s</translation>
    </message>
    <message>
        <source>Do you want to remove this PVC from the configuration ?

%s</source>
        <translation>Voulez-vous retirer ce PVC de la configuration ?

%s</translation>
    </message>
    <message>
        <source>The configuration file could not be saved. Your modifications are kept.

%s</source>
        <translation>Le fichier de configuration n'a pas pu être enregistré. Vos modifications sont conservées.

%s</translation>
    </message>
    <message>
        <source>The configuration file could not be deleted.

%s</source>
        <translation>Le fichier de configuration n'a pas pu être supprimé.

%s</translation>
    </message>
    <message>
        <source>The configuration file could not be imported.

%s</source>
        <translation>Le fichier de configuration n'a pas pu être importé.

%s</translation>
    </message>
    <message>
        <source>The configuration file could not be exported.

%s</source>
        <translation>Le fichier de configuration n'a pas pu être exporté.

%s</translation>
    </message>
    <message>
        <source>This configuration file is not in the configuration folder. Do you want to import it?

%s</source>
        <translation>Ce fichier de configuration ne se trouve pas dans le dossier de configuration. Voulez-vous l'importer ?

%s</translation>
    </message>
    <message>
        <source>This file is not a configuration file that can be opened.

%s</source>
        <translation>Ce fichier n'est pas un fichier de configuration qui peut être ouvert.

%s</translation>
    </message>
    <message>
        <source>ADSL Profile Editor</source>
        <translation>Éditeur de profils ADSL</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Veuillez entrer un entier positif.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez entrer un entier compris entre %1 et %2.</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>About the ADSL Profile Editor</source>
        <translation>À propos de l'éditeur de profils ADSL</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
</context>
<context>
    <name>DescriptionDialog</name>
    <message>
        <source>Modify the Profile Description</source>
        <translation>Modifier la description du profil</translation>
    </message>
    <message>
        <source>Configuration File:</source>
        <translation>Fichier de configuration :</translation>
    </message>
    <message>
        <source>&amp;Profile Description:</source>
        <translation>&amp;Description du profil :</translation>
    </message>
    <message>
        <source>Profile Description:</source>
        <translation>Description du profil :</translation>
    </message>
</context>
<context>
    <name>NewFileDialog</name>
    <message>
        <source>New Configuration File</source>
        <translation>Nouveau fichier de configuration</translation>
    </message>
    <message>
        <source>&amp;File Name:</source>
        <translation>&amp;Nom du fichier :</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>&amp;Profile Description:</source>
        <translation>&amp;Description du profil :</translation>
    </message>
    <message>
        <source>Profile Description:</source>
        <translation>Description du profil :</translation>
    </message>
</context>
<context>
    <name>ProfilePage</name>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Configuration File</source>
        <translation>Fichier de configuration</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Supprimer...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Profile Description</source>
        <translation>Description du profil</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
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
        <source>A&amp;dd...</source>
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
        <source>A&amp;utomatic IP Address Assignment (DHCP or PPP)</source>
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
        <translation>Pa&amp;sserelle par défaut :</translation>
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
</TS>
