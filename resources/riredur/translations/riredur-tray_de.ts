<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>riredur::StatusTray</name>
    <message>
        <source>ADSL modem</source>
        <translation>ADSL-Modem</translation>
    </message>
    <message>
        <source>No modem detected</source>
        <translation>Kein Modem gefunden</translation>
    </message>
    <message>
        <source>Line connected</source>
        <translation>Leitung verbunden</translation>
    </message>
    <message>
        <source>Line training</source>
        <translation>Leitung wird synchronisiert</translation>
    </message>
    <message>
        <source>Line down</source>
        <translation>Leitung getrennt</translation>
    </message>
    <message>
        <source>State: %1</source>
        <translation>Zustand: %1</translation>
    </message>
    <message>
        <source>Downstream: %1 kbps</source>
        <translation>Empfangsrichtung: %1 kbit/s</translation>
    </message>
    <message>
        <source>Upstream: %1 kbps</source>
        <translation>Senderichtung: %1 kbit/s</translation>
    </message>
    <message>
        <source>Time connected: %1</source>
        <translation>Verbindungsdauer: %1</translation>
    </message>
    <message>
        <source>Open control panel</source>
        <translation>Systemsteuerung öffnen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
</TS>
