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
        <source>Time elapsed since the last ADSL link up</source>
        <translation>Temps écoulé depuis le dernier établissement de la liaison ADSL</translation>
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
    <name>CSetupPage</name>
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
    <name>CWaitDialog</name>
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
</context>
<context>
    <name>linkpanel::CPropSheet</name>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Defects</source>
        <translation>Défauts</translation>
    </message>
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
</TS>
