<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>riredur::StatusTray</name>
    <message>
        <source>ADSL modem</source>
        <translation>Modem ADSL</translation>
    </message>
    <message>
        <source>No modem detected</source>
        <translation>Nessun modem rilevato</translation>
    </message>
    <message>
        <source>Line connected</source>
        <translation>Linea connessa</translation>
    </message>
    <message>
        <source>Line training</source>
        <translation>Linea in sincronizzazione</translation>
    </message>
    <message>
        <source>Line down</source>
        <translation>Linea non attiva</translation>
    </message>
    <message>
        <source>State: %1</source>
        <translation>Stato: %1</translation>
    </message>
    <message>
        <source>Downstream: %1 kbps</source>
        <translation>Ricezione: %1 kbit/s</translation>
    </message>
    <message>
        <source>Upstream: %1 kbps</source>
        <translation>Trasmissione: %1 kbit/s</translation>
    </message>
    <message>
        <source>Time connected: %1</source>
        <translation>Durata della connessione: %1</translation>
    </message>
    <message>
        <source>Open control panel</source>
        <translation>Apri il pannello di controllo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
</context>
</TS>
