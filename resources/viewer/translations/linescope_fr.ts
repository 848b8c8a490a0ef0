<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>viewer::CMainFrame</name>
    <message>
        <source>CAP</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DEF</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Take a new snapshot of the line</source>
        <translation>Prendre un nouveau relevé de la ligne</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Ouvrir un document existant</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>Fermer le document actif</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Enregistrer le document actif</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Enregistrer le document actif sous un nouveau nom</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Imprimer le document actif</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Afficher des pages entières</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Configuration de l&apos;impression...</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Modifier l&apos;imprimante et les options d&apos;impression</translation>
    </message>
    <message>
        <source>Sen&amp;d...</source>
        <translation>En&amp;voyer...</translation>
    </message>
    <message>
        <source>Send the active document through electronic mail</source>
        <translation>Envoyer le document actif par courrier électronique</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Copier la sélection dans le Presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Afficher ou masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Afficher ou masquer la barre d&apos;état</translation>
    </message>
    <message>
        <source>Carrier &amp;Load</source>
        <translation>&amp;Charge des porteuses</translation>
    </message>
    <message>
        <source>Open a new Carrier Load Window</source>
        <translation>Ouvrir une nouvelle fenêtre de charge des porteuses</translation>
    </message>
    <message>
        <source>&amp;Power</source>
        <translation>&amp;Puissance</translation>
    </message>
    <message>
        <source>Open a new Power Window</source>
        <translation>Ouvrir une nouvelle fenêtre de puissance</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Rapport</translation>
    </message>
    <message>
        <source>Open a new Report Window</source>
        <translation>Ouvrir une nouvelle fenêtre de rapport</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Disposer les fenêtres en cascade</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Disposer les fenêtres en mosaïque</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Réorganiser les icônes</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window</source>
        <translation>Réorganiser les icônes en bas de la fenêtre</translation>
    </message>
    <message>
        <source>&amp;About LINESCOPE...</source>
        <translation>À &amp;propos de LINESCOPE...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Afficher les informations sur le programme, le numéro de version et le copyright</translation>
    </message>
    <message>
        <source>Report Window</source>
        <translation>Fenêtre de rapport</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>No new document: %1</source>
        <translation>Pas de nouveau document : %1</translation>
    </message>
    <message>
        <source>Cannot open the document %1.
%2</source>
        <translation>Impossible d&apos;ouvrir le document %1.
%2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Cannot save the document %1.
%2</source>
        <translation>Impossible d&apos;enregistrer le document %1.
%2</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Le document n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Aperçu avant impression - %1</translation>
    </message>
    <message>
        <source>No mail program could be started.</source>
        <translation>Aucun programme de messagerie n&apos;a pu être lancé.</translation>
    </message>
    <message>
        <source>LINESCOPE %1 shows the operational data of the ADSL line.</source>
        <translation>LINESCOPE %1 affiche les données d&apos;exploitation de la ligne ADSL.</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historique...</translation>
    </message>
    <message>
        <source>Show what the recorder kept of the line over the last hour, day, week or month</source>
        <translation>Afficher ce que l&apos;enregistreur a conservé de la ligne sur la dernière heure, le dernier jour, la dernière semaine ou le dernier mois</translation>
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
        <translation>Données d&apos;exploitation de la ligne du modem ADSL</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>ADSL Modem Operational Data (*.cht)</source>
        <translation>Données d&apos;exploitation du modem ADSL (*.cht)</translation>
    </message>
    <message>
        <source>ADSL Modem Operational Data (*.txt)</source>
        <translation>Données d&apos;exploitation du modem ADSL (*.txt)</translation>
    </message>
    <message>
        <source> - Power</source>
        <translation> - Puissance</translation>
    </message>
    <message>
        <source> - Carrier Load</source>
        <translation> - Charge des porteuses</translation>
    </message>
    <message>
        <source> - Report</source>
        <translation> - Rapport</translation>
    </message>
    <message>
        <source>Echo + Noise</source>
        <translation>Écho + bruit</translation>
    </message>
    <message>
        <source>Receive Path</source>
        <translation>Chemin de réception</translation>
    </message>
    <message>
        <source>Signal/Noise</source>
        <translation>Signal/bruit</translation>
    </message>
    <message>
        <source>(X=kHz, Y=dBm)</source>
        <translation>(X=kHz, Y=dBm)</translation>
    </message>
    <message>
        <source>Upstream</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Downstream</source>
        <translation>Descendant</translation>
    </message>
    <message>
        <source>(X=kHz, Y=bits)</source>
        <translation>(X=kHz, Y=bits)</translation>
    </message>
</context>
<context>
    <name>viewer::Comparison</name>
    <message>
        <source>%1 was taken with %2 and %3 with %4; their carriers are compared one for one.</source>
        <translation>%1 a été pris en %2 et %3 en %4 ; leurs porteuses sont comparées une à une.</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 moins %2</translation>
    </message>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>Co&amp;mparer avec...</translation>
    </message>
    <message>
        <source>Draw a second snapshot over this one and chart the differences</source>
        <translation>Superposer un second instantané à celui-ci et tracer les différences</translation>
    </message>
    <message>
        <source>Compare %1 With</source>
        <translation>Comparer %1 avec</translation>
    </message>
    <message>
        <source>Cannot compare %1 with %2.
%3</source>
        <translation>Impossible de comparer %1 avec %2.
%3</translation>
    </message>
</context>
<context>
    <name>viewer::CChartDoc</name>
    <message>
        <source>%1 holds no line data, so there is nothing to compare it with.</source>
        <translation>%1 ne contient aucune donnée de ligne : il n&apos;y a rien à comparer.</translation>
    </message>
    <message>
        <source>%1 holds no line data, so it cannot be compared with %2.</source>
        <translation>%1 ne contient aucune donnée de ligne et ne peut donc pas être comparé avec %2.</translation>
    </message>
</context>
<context>
    <name>viewer::CHistoryView</name>
    <message>
        <source>Show:</source>
        <translation>Afficher :</translation>
    </message>
    <message>
        <source>Last &amp;hour</source>
        <translation>Dernière &amp;heure</translation>
    </message>
    <message>
        <source>Last &amp;day</source>
        <translation>Dernier &amp;jour</translation>
    </message>
    <message>
        <source>Last &amp;week</source>
        <translation>Dernière &amp;semaine</translation>
    </message>
    <message>
        <source>Last &amp;month</source>
        <translation>Dernier &amp;mois</translation>
    </message>
    <message>
        <source>Show the last hour of the line history</source>
        <translation>Afficher la dernière heure de l&apos;historique de la ligne</translation>
    </message>
    <message>
        <source>Show the last day of the line history</source>
        <translation>Afficher le dernier jour de l&apos;historique de la ligne</translation>
    </message>
    <message>
        <source>Show the last week of the line history</source>
        <translation>Afficher la dernière semaine de l&apos;historique de la ligne</translation>
    </message>
    <message>
        <source>Show the last month of the line history</source>
        <translation>Afficher le dernier mois de l&apos;historique de la ligne</translation>
    </message>
    <message>
        <source>What the line history holds for the range shown</source>
        <translation>Ce que l&apos;historique de la ligne contient pour la période affichée</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Last Hour</source>
        <translation>Dernière heure</translation>
    </message>
    <message>
        <source>Last Day</source>
        <translation>Dernier jour</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Dernière semaine</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Dernier mois</translation>
    </message>
    <message>
        <source>Line History - %1</source>
        <translation>Historique de la ligne - %1</translation>
    </message>
    <message>
        <source>Nothing recorded yet in %1: the recorder is started with &quot;adslstat record&quot;.</source>
        <translation>Rien n&apos;est encore enregistré dans %1 : l&apos;enregistreur se lance avec « adslstat record ».</translation>
    </message>
    <message>
        <source>The line history %1 cannot be read: %2</source>
        <translation>L&apos;historique de la ligne %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1 to %2; samples: %3, retrains: %4, failures: %5</source>
        <translation>%1 à %2 ; mesures : %3, resynchronisations : %4, échecs : %5</translation>
    </message>
    <message>
        <source>Downstream</source>
        <translation>Descendant</translation>
    </message>
    <message>
        <source>Upstream</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Noise margin (dB)</source>
        <translation>Marge de bruit (dB)</translation>
    </message>
    <message>
        <source>Attenuation (dB)</source>
        <translation>Atténuation (dB)</translation>
    </message>
    <message>
        <source>Bit rate (kbps)</source>
        <translation>Débit (kbit/s)</translation>
    </message>
    <message>
        <source>CRC errors</source>
        <translation>Erreurs CRC</translation>
    </message>
    <message>
        <source>Retrain</source>
        <translation>Resynchronisation</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Recorder stopped</source>
        <translation>Enregistreur arrêté</translation>
    </message>
    <message>
        <source>Nothing recorded in this range</source>
        <translation>Rien d&apos;enregistré sur cette période</translation>
    </message>
    <message>
        <source>Line history charts</source>
        <translation>Graphiques de l&apos;historique de la ligne</translation>
    </message>
</context>
</TS>
