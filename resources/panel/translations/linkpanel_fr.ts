<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>LinkPanelStrings</name>
    <message>
        <source>ADSL modem information</source>
        <translation>Informations sur le modem ADSL</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>INCONNU</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Défaillance inconnue</translation>
    </message>
    <message>
        <source>No hardware detected</source>
        <translation>Aucun matériel détecté</translation>
    </message>
    <message>
        <source>Uncompatible Line Conditions</source>
        <translation>Conditions de ligne incompatibles</translation>
    </message>
    <message>
        <source>No Lock Possible</source>
        <translation>Verrouillage impossible</translation>
    </message>
    <message>
        <source>Protocol Error</source>
        <translation>Erreur de protocole</translation>
    </message>
    <message>
        <source>Message Error</source>
        <translation>Erreur de message</translation>
    </message>
    <message>
        <source>Spurious ATU Detected</source>
        <translation>ATU parasite détectée</translation>
    </message>
    <message>
        <source>Requested Bit Rate Too High</source>
        <translation>Débit demandé trop élevé</translation>
    </message>
    <message>
        <source>Interleaved Profile Required for LITE</source>
        <translation>Profil entrelacé requis pour LITE</translation>
    </message>
    <message>
        <source>Forced Silence</source>
        <translation>Silence forcé</translation>
    </message>
    <message>
        <source>Unselectable Operation Mode</source>
        <translation>Mode de fonctionnement non sélectionnable</translation>
    </message>
    <message>
        <source>State Refused By Golden</source>
        <translation>État refusé par Golden</translation>
    </message>
    <message>
        <source>Activation Timeout</source>
        <translation>Délai d'activation dépassé</translation>
    </message>
    <message>
        <source>Initialization Timeout</source>
        <translation>Délai d'initialisation dépassé</translation>
    </message>
    <message>
        <source>Bringing Down Line due to persistent faults</source>
        <translation>Ligne coupée en raison de défauts persistants</translation>
    </message>
    <message>
        <source>You need the system administration privileges to modify the ADSL modem configuration.</source>
        <translation>Vous devez disposer des privilèges d'administration du système pour modifier la configuration du modem ADSL.</translation>
    </message>
    <message>
        <source>PCI hardware failure</source>
        <translation>Défaillance matérielle PCI</translation>
    </message>
    <message>
        <source>USB hardware failure</source>
        <translation>Défaillance matérielle USB</translation>
    </message>
    <message>
        <source>USB bandwidth unavailable</source>
        <translation>Bande passante USB indisponible</translation>
    </message>
    <message>
        <source>State of the modem line activation</source>
        <translation>État de l'activation de la ligne du modem</translation>
    </message>
    <message>
        <source>State of the remote modem line activation</source>
        <translation>État de l'activation de la ligne du modem distant</translation>
    </message>
    <message>
        <source>Diagnostic of the last failure in line activation</source>
        <translation>Diagnostic du dernier échec d'activation de la ligne</translation>
    </message>
    <message>
        <source>Manually starts the line activation</source>
        <translation>Démarre manuellement l'activation de la ligne</translation>
    </message>
    <message>
        <source>Manually stops the line activation</source>
        <translation>Arrête manuellement l'activation de la ligne</translation>
    </message>
    <message>
        <source>Near End Fast Channel Actual Bitrate in Kbps</source>
        <translation>Débit actuel du canal rapide, extrémité proche, en Kbit/s</translation>
    </message>
    <message>
        <source>Far End Fast Channel Actual Bitrate in Kbps</source>
        <translation>Débit actuel du canal rapide, extrémité distante, en Kbit/s</translation>
    </message>
    <message>
        <source>Near End Interleaved Channel Actual Bitrate in Kbps</source>
        <translation>Débit actuel du canal entrelacé, extrémité proche, en Kbit/s</translation>
    </message>
    <message>
        <source>Far End Interleaved Channel Actual Bitrate in kbps</source>
        <translation>Débit actuel du canal entrelacé, extrémité distante, en Kbit/s</translation>
    </message>
    <message>
        <source>Near End Fast Channel Forward Error Correction counter</source>
        <translation>Compteur de corrections d'erreurs directes du canal rapide, extrémité proche</translation>
    </message>
    <message>
        <source>Near End Fast Channel Cyclic Redundancy Check error counter</source>
        <translation>Compteur d'erreurs de contrôle de redondance cyclique du canal rapide, extrémité proche</translation>
    </message>
    <message>
        <source>Near End Fast Channel ATM cell Header Error Correction counter</source>
        <translation>Compteur de corrections d'erreurs d'en-tête de cellule ATM du canal rapide, extrémité proche</translation>
    </message>
    <message>
        <source>Far End Fast Channel Forward Error Correction counter</source>
        <translation>Compteur de corrections d'erreurs directes du canal rapide, extrémité distante</translation>
    </message>
    <message>
        <source>Far End Fast Channel Cyclic Redundancy Check error counter</source>
        <translation>Compteur d'erreurs de contrôle de redondance cyclique du canal rapide, extrémité distante</translation>
    </message>
    <message>
        <source>Far End Fast Channel ATM cell Header Error Correction counter</source>
        <translation>Compteur de corrections d'erreurs d'en-tête de cellule ATM du canal rapide, extrémité distante</translation>
    </message>
    <message>
        <source>Near End Interleaved Channel Forward Error Correction counter</source>
        <translation>Compteur de corrections d'erreurs directes du canal entrelacé, extrémité proche</translation>
    </message>
    <message>
        <source>Near End Interleaved Channel Cyclic Redundancy Check error counter</source>
        <translation>Compteur d'erreurs de contrôle de redondance cyclique du canal entrelacé, extrémité proche</translation>
    </message>
    <message>
        <source>Near End Interleaved Channel ATM cell Header Error Correction counter</source>
        <translation>Compteur de corrections d'erreurs d'en-tête de cellule ATM du canal entrelacé, extrémité proche</translation>
    </message>
    <message>
        <source>Far End Interleaved Channel Forward Error Correction counter</source>
        <translation>Compteur de corrections d'erreurs directes du canal entrelacé, extrémité distante</translation>
    </message>
    <message>
        <source>Far End Interleaved Channel Cyclic Redundancy Check error counter</source>
        <translation>Compteur d'erreurs de contrôle de redondance cyclique du canal entrelacé, extrémité distante</translation>
    </message>
    <message>
        <source>Far End Interleaved Channel ATM cell Header Error Correction counter</source>
        <translation>Compteur de corrections d'erreurs d'en-tête de cellule ATM du canal entrelacé, extrémité distante</translation>
    </message>
    <message>
        <source>Near End Loss of Cell Delineation defect detected (Fast + Interleaved Channel)</source>
        <translation>Défaut de perte de délimitation de cellule détecté à l'extrémité proche (canal rapide + entrelacé)</translation>
    </message>
    <message>
        <source>Near End Loss of Margin defect detected</source>
        <translation>Défaut de perte de marge détecté à l'extrémité proche</translation>
    </message>
    <message>
        <source>Near End Loss of Frame defect detected</source>
        <translation>Défaut de perte de trame détecté à l'extrémité proche</translation>
    </message>
    <message>
        <source>Near End Loss of Power defect detected</source>
        <translation>Défaut de perte d'alimentation détecté à l'extrémité proche</translation>
    </message>
    <message>
        <source>Near End Loss of Signal defect detected</source>
        <translation>Défaut de perte de signal détecté à l'extrémité proche</translation>
    </message>
    <message>
        <source>Far End Loss of Cell Delineation defect detected (Fast + Interleaved Channel)</source>
        <translation>Défaut de perte de délimitation de cellule détecté à l'extrémité distante (canal rapide + entrelacé)</translation>
    </message>
    <message>
        <source>Far End Loss of Margin defect detected</source>
        <translation>Défaut de perte de marge détecté à l'extrémité distante</translation>
    </message>
    <message>
        <source>Far End Loss of Frame defect detected</source>
        <translation>Défaut de perte de trame détecté à l'extrémité distante</translation>
    </message>
    <message>
        <source>Far End Loss of Power defect detected</source>
        <translation>Défaut de perte d'alimentation détecté à l'extrémité distante</translation>
    </message>
    <message>
        <source>Far End Loss of Signal defect detected</source>
        <translation>Défaut de perte de signal détecté à l'extrémité distante</translation>
    </message>
    <message>
        <source>Dying Gasp Message received from the CPE</source>
        <translation>Message « dying gasp » reçu de l'équipement terminal (CPE)</translation>
    </message>
    <message>
        <source>Selected line modulation (ANSI / G.dmt / G.Lite)</source>
        <translation>Modulation de ligne choisie (ANSI / G.dmt / G.Lite)</translation>
    </message>
    <message>
        <source>Downstream Capacity Occupation (percent)</source>
        <translation>Occupation de la capacité dans le sens descendant (pour cent)</translation>
    </message>
    <message>
        <source>Downstream Noise Margin (dB)</source>
        <translation>Marge de bruit dans le sens descendant (dB)</translation>
    </message>
    <message>
        <source>Downstream Attenuation (dB)</source>
        <translation>Atténuation dans le sens descendant (dB)</translation>
    </message>
    <message>
        <source>Downstream Output Power (dBm)</source>
        <translation>Puissance d'émission dans le sens descendant (dBm)</translation>
    </message>
    <message>
        <source>Upstream Capacity Occupation (percent)</source>
        <translation>Occupation de la capacité dans le sens montant (pour cent)</translation>
    </message>
    <message>
        <source>Upstream Noise Margin (dB)</source>
        <translation>Marge de bruit dans le sens montant (dB)</translation>
    </message>
    <message>
        <source>Upstream Attenuation (dB)</source>
        <translation>Atténuation dans le sens montant (dB)</translation>
    </message>
    <message>
        <source>Upstream Output Power (dBm)</source>
        <translation>Puissance d'émission dans le sens montant (dBm)</translation>
    </message>
    <message>
        <source>Type of the Subscriber's Telephone Service (POTS/ISDN).</source>
        <translation>Type du service téléphonique de l'abonné (POTS/ISDN).</translation>
    </message>
    <message>
        <source>Time elapsed since the last ADSL link up</source>
        <translation>Temps écoulé depuis le dernier établissement de la liaison ADSL</translation>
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
        <translation>Copyright (c) Ovrin. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Far End ADSL modem Vendor Identification Code</source>
        <translation>Code d'identification du fabricant du modem ADSL distant</translation>
    </message>
    <message>
        <source>Far End ADSL modem Vendor Country Code</source>
        <translation>Code pays du fabricant du modem ADSL distant</translation>
    </message>
    <message>
        <source>Far End ADSL modem ITU Revision Number</source>
        <translation>Numéro de révision UIT du modem ADSL distant</translation>
    </message>
    <message>
        <source>Far End ADSL modem Vendor Specific Information</source>
        <translation>Informations propres au fabricant du modem ADSL distant</translation>
    </message>
    <message>
        <source>Send OAM-F5 loopback cells to test ATM Virtual Circuit connectivity</source>
        <translation>Envoyer des cellules de bouclage OAM-F5 pour tester la connectivité du circuit virtuel ATM</translation>
    </message>
    <message>
        <source>Virtual Path Identifier Field of the OAM cell</source>
        <translation>Champ identificateur de conduit virtuel (VPI) de la cellule OAM</translation>
    </message>
    <message>
        <source>Virtual Channel Identifier Field of the OAM cell</source>
        <translation>Champ identificateur de voie virtuelle (VCI) de la cellule OAM</translation>
    </message>
    <message>
        <source>Counter of received OAM-F5 Continuity Check cells</source>
        <translation>Compteur des cellules OAM-F5 de contrôle de continuité reçues</translation>
    </message>
    <message>
        <source>Counter of received OAM-F5 Remote Defect Indication cells</source>
        <translation>Compteur des cellules OAM-F5 d'indication de défaut distant reçues</translation>
    </message>
    <message>
        <source>Counter of received OAM-F5 Alarm Indication Signal cells</source>
        <translation>Compteur des cellules OAM-F5 de signal d'indication d'alarme reçues</translation>
    </message>
    <message>
        <source>Counter of received OAM-F5 far-end loopback cells</source>
        <translation>Compteur des cellules OAM-F5 de bouclage extrémité distante reçues</translation>
    </message>
    <message>
        <source>Counter of received OAM-F5 near-end loopback cells</source>
        <translation>Compteur des cellules OAM-F5 de bouclage extrémité locale reçues</translation>
    </message>
    <message>
        <source>Reset to zero the Receive Counters</source>
        <translation>Remettre à zéro les compteurs de réception</translation>
    </message>
</context>
<context>
    <name>LinkPanelStrings</name>
    <message>
        <source>Name of the installed ADSL Profile</source>
        <translation>Nom du profil ADSL installé</translation>
    </message>
    <message>
        <source>Reinstall the configuration parameters for the selected ADSL Profile</source>
        <translation>Réinstaller les paramètres de configuration du profil ADSL sélectionné</translation>
    </message>
</context>
<context>
    <name>linkpanel::CSetupPage</name>
    <message>
        <source>Installed Profile</source>
        <translation>Profil installé</translation>
    </message>
    <message>
        <source>Reinstallation</source>
        <translation>Réinstallation</translation>
    </message>
    <message>
        <source>If you want to install a different configuration, select a profile in the list above and press the &lt;Reinstall&gt; button.</source>
        <translation>Si vous souhaitez installer une autre configuration, sélectionnez un profil dans la liste ci-dessus et cliquez sur le bouton &lt;Réinstaller&gt;.</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>Réinstaller</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Display the ADSL status icon in the taskbar</source>
        <translation>Afficher l'icône d'état ADSL dans la barre des tâches</translation>
    </message>
    <message>
        <source>Display the control panel window always on top</source>
        <translation>Toujours afficher la fenêtre du panneau de configuration au premier plan</translation>
    </message>
</context>
<context>
    <name>linkpanel::CSetupPage</name>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>cannot execute %1</source>
        <translation>impossible d'exécuter %1</translation>
    </message>
</context>
<context>
    <name>linkpanel::CWaitDialog</name>
    <message>
        <source>ADSL Modem Setup</source>
        <translation>Configuration du modem ADSL</translation>
    </message>
    <message>
        <source>Please wait while the system is updating the configuration.</source>
        <translation>Veuillez patienter pendant que le système met à jour la configuration.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
</context>
<context>
    <name>linkpanel::CStatePage</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Line state</source>
        <translation>État de la ligne</translation>
    </message>
    <message>
        <source>Modem state:</source>
        <translation>État du modem :</translation>
    </message>
    <message>
        <source>Remote report:</source>
        <translation>Rapport distant :</translation>
    </message>
    <message>
        <source>Last failure:</source>
        <translation>Dernier échec :</translation>
    </message>
    <message>
        <source>Time connected:</source>
        <translation>Durée de connexion :</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Actual bit rate (Kbps)</source>
        <translation>Débit actuel (Kbit/s)</translation>
    </message>
    <message>
        <source>Near End Fast Channel:</source>
        <translation>Canal rapide, extrémité proche :</translation>
    </message>
    <message>
        <source>Far End Fast Channel:</source>
        <translation>Canal rapide, extrémité distante :</translation>
    </message>
    <message>
        <source>Near End Interleaved Channel:</source>
        <translation>Canal entrelacé, extrémité proche :</translation>
    </message>
    <message>
        <source>Far End Interleaved Channel:</source>
        <translation>Canal entrelacé, extrémité distante :</translation>
    </message>
    <message>
        <source>Modem state</source>
        <translation>État du modem</translation>
    </message>
    <message>
        <source>Remote report</source>
        <translation>Rapport distant</translation>
    </message>
    <message>
        <source>Last failure</source>
        <translation>Dernier échec</translation>
    </message>
    <message>
        <source>Time connected</source>
        <translation>Durée de connexion</translation>
    </message>
    <message>
        <source>Near End Fast Channel</source>
        <translation>Canal rapide, extrémité proche</translation>
    </message>
    <message>
        <source>Far End Fast Channel</source>
        <translation>Canal rapide, extrémité distante</translation>
    </message>
    <message>
        <source>Near End Interleaved Channel</source>
        <translation>Canal entrelacé, extrémité proche</translation>
    </message>
    <message>
        <source>Far End Interleaved Channel</source>
        <translation>Canal entrelacé, extrémité distante</translation>
    </message>
</context>
<context>
    <name>linkpanel::COperPage</name>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Operational Data</source>
        <translation>Données de fonctionnement</translation>
    </message>
    <message>
        <source>Subscriber line:</source>
        <translation>Ligne d'abonné :</translation>
    </message>
    <message>
        <source>Modulation:</source>
        <translation>Modulation :</translation>
    </message>
    <message>
        <source>DownStream</source>
        <translation>Descendant</translation>
    </message>
    <message>
        <source>UpStream</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Capacity Occupation (%):</source>
        <translation>Occupation de la capacité (%) :</translation>
    </message>
    <message>
        <source>Noise Margin (dB):</source>
        <translation>Marge de bruit (dB) :</translation>
    </message>
    <message>
        <source>Attenuation (dB):</source>
        <translation>Atténuation (dB) :</translation>
    </message>
    <message>
        <source>Output Power (dBm):</source>
        <translation>Puissance d'émission (dBm) :</translation>
    </message>
    <message>
        <source>Subscriber line</source>
        <translation>Ligne d'abonné</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>Capacity Occupation (%) DownStream</source>
        <translation>Occupation de la capacité (%) descendant</translation>
    </message>
    <message>
        <source>Capacity Occupation (%) UpStream</source>
        <translation>Occupation de la capacité (%) montant</translation>
    </message>
    <message>
        <source>Noise Margin (dB) DownStream</source>
        <translation>Marge de bruit (dB) descendant</translation>
    </message>
    <message>
        <source>Noise Margin (dB) UpStream</source>
        <translation>Marge de bruit (dB) montant</translation>
    </message>
    <message>
        <source>Attenuation (dB) DownStream</source>
        <translation>Atténuation (dB) descendant</translation>
    </message>
    <message>
        <source>Attenuation (dB) UpStream</source>
        <translation>Atténuation (dB) montant</translation>
    </message>
    <message>
        <source>Output Power (dBm) DownStream</source>
        <translation>Puissance d'émission (dBm) descendant</translation>
    </message>
    <message>
        <source>Output Power (dBm) UpStream</source>
        <translation>Puissance d'émission (dBm) montant</translation>
    </message>
</context>
<context>
    <name>linkpanel::CErrorPage</name>
    <message>
        <source>Errors</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Fast Channel Error Counters</source>
        <translation>Compteurs d'erreurs du canal rapide</translation>
    </message>
    <message>
        <source>Interleaved Channel Error Counters</source>
        <translation>Compteurs d'erreurs du canal entrelacé</translation>
    </message>
    <message>
        <source>Near End</source>
        <translation>Extrémité proche</translation>
    </message>
    <message>
        <source>Far End</source>
        <translation>Extrémité distante</translation>
    </message>
    <message>
        <source>Forward Error Correction (FEC):</source>
        <translation>Correction d'erreurs directe (FEC) :</translation>
    </message>
    <message>
        <source>Cyclic redundancy Check (CRC):</source>
        <translation>Contrôle de redondance cyclique (CRC) :</translation>
    </message>
    <message>
        <source>Cell Header Error Check (HEC): </source>
        <translation>Contrôle d'erreur d'en-tête de cellule (HEC) : </translation>
    </message>
    <message>
        <source>Fast Channel Forward Error Correction (FEC) Near End</source>
        <translation>Canal rapide Correction d'erreurs directe (FEC) extrémité proche</translation>
    </message>
    <message>
        <source>Fast Channel Forward Error Correction (FEC) Far End</source>
        <translation>Canal rapide Correction d'erreurs directe (FEC) extrémité distante</translation>
    </message>
    <message>
        <source>Fast Channel Cyclic redundancy Check (CRC) Near End</source>
        <translation>Canal rapide Contrôle de redondance cyclique (CRC) extrémité proche</translation>
    </message>
    <message>
        <source>Fast Channel Cyclic redundancy Check (CRC) Far End</source>
        <translation>Canal rapide Contrôle de redondance cyclique (CRC) extrémité distante</translation>
    </message>
    <message>
        <source>Fast Channel Cell Header Error Check (HEC) Near End</source>
        <translation>Canal rapide Contrôle d'erreur d'en-tête de cellule (HEC) extrémité proche</translation>
    </message>
    <message>
        <source>Fast Channel Cell Header Error Check (HEC) Far End</source>
        <translation>Canal rapide Contrôle d'erreur d'en-tête de cellule (HEC) extrémité distante</translation>
    </message>
    <message>
        <source>Interleaved Channel Forward Error Correction (FEC) Near End</source>
        <translation>Canal entrelacé Correction d'erreurs directe (FEC) extrémité proche</translation>
    </message>
    <message>
        <source>Interleaved Channel Forward Error Correction (FEC) Far End</source>
        <translation>Canal entrelacé Correction d'erreurs directe (FEC) extrémité distante</translation>
    </message>
    <message>
        <source>Interleaved Channel Cyclic redundancy Check (CRC) Near End</source>
        <translation>Canal entrelacé Contrôle de redondance cyclique (CRC) extrémité proche</translation>
    </message>
    <message>
        <source>Interleaved Channel Cyclic redundancy Check (CRC) Far End</source>
        <translation>Canal entrelacé Contrôle de redondance cyclique (CRC) extrémité distante</translation>
    </message>
    <message>
        <source>Interleaved Channel Cell Header Error Check (HEC) Near End</source>
        <translation>Canal entrelacé Contrôle d'erreur d'en-tête de cellule (HEC) extrémité proche</translation>
    </message>
    <message>
        <source>Interleaved Channel Cell Header Error Check (HEC) Far End</source>
        <translation>Canal entrelacé Contrôle d'erreur d'en-tête de cellule (HEC) extrémité distante</translation>
    </message>
</context>
<context>
    <name>linkpanel::CDefectPage</name>
    <message>
        <source>Defects</source>
        <translation>Défauts</translation>
    </message>
    <message>
        <source>Near End Defects detected</source>
        <translation>Défauts détectés à l'extrémité proche</translation>
    </message>
    <message>
        <source>Far End Defects detected</source>
        <translation>Défauts détectés à l'extrémité distante</translation>
    </message>
    <message>
        <source>Loss of Cell Delineation (LoCD)</source>
        <translation>Perte de délimitation de cellule (LoCD)</translation>
    </message>
    <message>
        <source>Loss of Margin (LoM)</source>
        <translation>Perte de marge (LoM)</translation>
    </message>
    <message>
        <source>Loss of Frame (LoF)</source>
        <translation>Perte de trame (LoF)</translation>
    </message>
    <message>
        <source>Loss of Power (LoP)</source>
        <translation>Perte d'alimentation (LoP)</translation>
    </message>
    <message>
        <source>Loss of Signal (LoS)</source>
        <translation>Perte de signal (LoS)</translation>
    </message>
    <message>
        <source>Loss of Cell Delineation  (LoCD)</source>
        <translation>Perte de délimitation de cellule (LoCD)</translation>
    </message>
    <message>
        <source>Dying Gasp message received</source>
        <translation>Message « dying gasp » reçu</translation>
    </message>
    <message>
        <source>Near End Loss of Cell Delineation (LoCD)</source>
        <translation>Extrémité proche Perte de délimitation de cellule (LoCD)</translation>
    </message>
    <message>
        <source>Near End Loss of Margin (LoM)</source>
        <translation>Extrémité proche Perte de marge (LoM)</translation>
    </message>
    <message>
        <source>Near End Loss of Frame (LoF)</source>
        <translation>Extrémité proche Perte de trame (LoF)</translation>
    </message>
    <message>
        <source>Near End Loss of Power (LoP)</source>
        <translation>Extrémité proche Perte d'alimentation (LoP)</translation>
    </message>
    <message>
        <source>Near End Loss of Signal (LoS)</source>
        <translation>Extrémité proche Perte de signal (LoS)</translation>
    </message>
    <message>
        <source>Far End Loss of Cell Delineation (LoCD)</source>
        <translation>Extrémité distante Perte de délimitation de cellule (LoCD)</translation>
    </message>
    <message>
        <source>Far End Loss of Margin (LoM)</source>
        <translation>Extrémité distante Perte de marge (LoM)</translation>
    </message>
    <message>
        <source>Far End Loss of Frame (LoF)</source>
        <translation>Extrémité distante Perte de trame (LoF)</translation>
    </message>
    <message>
        <source>Far End Loss of Power (LoP)</source>
        <translation>Extrémité distante Perte d'alimentation (LoP)</translation>
    </message>
    <message>
        <source>Far End Loss of Signal (LoS)</source>
        <translation>Extrémité distante Perte de signal (LoS)</translation>
    </message>
    <message>
        <source>Far End Dying Gasp message received</source>
        <translation>Extrémité distante Message « dying gasp » reçu</translation>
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
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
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
        <translation>Indicateurs de maintenance ATM (OAM-F5)</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Generate loopback cells (OAM-F5 Far-end LB cells)</source>
        <translation>Générer des cellules de bouclage (cellules LB OAM-F5 extrémité distante)</translation>
    </message>
    <message>
        <source>VPI:</source>
        <translation>VPI :</translation>
    </message>
    <message>
        <source>VPI</source>
        <translation>VPI</translation>
    </message>
    <message>
        <source>VCI:</source>
        <translation>VCI :</translation>
    </message>
    <message>
        <source>VCI</source>
        <translation>VCI</translation>
    </message>
    <message>
        <source>Reset Counters</source>
        <translation>Remettre à zéro</translation>
    </message>
    <message>
        <source>Receive counters</source>
        <translation>Compteurs de réception</translation>
    </message>
    <message>
        <source>Continuity Check cells (CC):</source>
        <translation>Cellules de contrôle de continuité (CC) :</translation>
    </message>
    <message>
        <source>Continuity Check cells (CC)</source>
        <translation>Cellules de contrôle de continuité (CC)</translation>
    </message>
    <message>
        <source>Remote Defect Indication cells (RDI):</source>
        <translation>Cellules d'indication de défaut distant (RDI) :</translation>
    </message>
    <message>
        <source>Remote Defect Indication cells (RDI)</source>
        <translation>Cellules d'indication de défaut distant (RDI)</translation>
    </message>
    <message>
        <source>Alarm Indication Signal cells (AIS):</source>
        <translation>Cellules de signal d'indication d'alarme (AIS) :</translation>
    </message>
    <message>
        <source>Alarm Indication Signal cells (AIS)</source>
        <translation>Cellules de signal d'indication d'alarme (AIS)</translation>
    </message>
    <message>
        <source>Far-end loopback cells (LB):</source>
        <translation>Cellules de bouclage extrémité distante (LB) :</translation>
    </message>
    <message>
        <source>Far-end loopback cells (LB)</source>
        <translation>Cellules de bouclage extrémité distante (LB)</translation>
    </message>
    <message>
        <source>Near-end loopback cells (LB):</source>
        <translation>Cellules de bouclage extrémité locale (LB) :</translation>
    </message>
    <message>
        <source>Near-end loopback cells (LB)</source>
        <translation>Cellules de bouclage extrémité locale (LB)</translation>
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
    <name>linkpanel::CInfoPage</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>ADSL Package Information</source>
        <translation>Informations sur le logiciel ADSL</translation>
    </message>
    <message>
        <source>Far End Modem Identification</source>
        <translation>Identification du modem distant</translation>
    </message>
    <message>
        <source>Package Name:</source>
        <translation>Nom du logiciel :</translation>
    </message>
    <message>
        <source>Package Name</source>
        <translation>Nom du logiciel</translation>
    </message>
    <message>
        <source>Package Version:</source>
        <translation>Version du logiciel :</translation>
    </message>
    <message>
        <source>Package Version</source>
        <translation>Version du logiciel</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Version du micrologiciel :</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright :</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Vendor Code:</source>
        <translation>Code fabricant :</translation>
    </message>
    <message>
        <source>Vendor Code</source>
        <translation>Code fabricant</translation>
    </message>
    <message>
        <source>Vendor Country Code:</source>
        <translation>Code pays du fabricant :</translation>
    </message>
    <message>
        <source>Vendor Country Code</source>
        <translation>Code pays du fabricant</translation>
    </message>
    <message>
        <source>ITU Revision Number:</source>
        <translation>Numéro de révision UIT :</translation>
    </message>
    <message>
        <source>ITU Revision Number</source>
        <translation>Numéro de révision UIT</translation>
    </message>
    <message>
        <source>Vendor Specific Info:</source>
        <translation>Informations du fabricant :</translation>
    </message>
    <message>
        <source>Vendor Specific Info</source>
        <translation>Informations du fabricant</translation>
    </message>
</context>
</TS>
