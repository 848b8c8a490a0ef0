<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>riredur::StatusTray</name>
    <message>
        <source>ADSL modem</source>
        <translation>Modem ADSL</translation>
    </message>
    <message>
        <source>No modem detected</source>
        <translation>Aucun modem détecté</translation>
    </message>
    <message>
        <source>Line connected</source>
        <translation>Ligne connectée</translation>
    </message>
    <message>
        <source>Line training</source>
        <translation>Ligne en cours de synchronisation</translation>
    </message>
    <message>
        <source>Line down</source>
        <translation>Ligne coupée</translation>
    </message>
    <message>
        <source>State: %1</source>
        <translation>État : %1</translation>
    </message>
    <message>
        <source>Downstream: %1 kbps</source>
        <translation>Réception : %1 kbit/s</translation>
    </message>
    <message>
        <source>Upstream: %1 kbps</source>
        <translation>Émission : %1 kbit/s</translation>
    </message>
    <message>
        <source>Time connected: %1</source>
        <translation>Durée de connexion : %1</translation>
    </message>
    <message>
        <source>Open control panel</source>
        <translation>Ouvrir le panneau de configuration</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
</TS>
