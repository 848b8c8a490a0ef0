<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AdslPage</name>
    <message>
        <source>Modulation</source>
        <translation>Modulación</translation>
    </message>
    <message>
        <source>Preferred Line Modulation</source>
        <translation>Modulación de línea preferida</translation>
    </message>
    <message>
        <source>Full-rate ADSL (G.992.1, T1.413 issue 2)</source>
        <translation>ADSL de velocidad completa (G.992.1, T1.413 edición 2)</translation>
    </message>
    <message>
        <source>G.lite ADSL (G.992.2)</source>
        <translation>ADSL G.lite (G.992.2)</translation>
    </message>
    <message>
        <source>Forced ANSI/ETSI (T1.413 issue 2/TS101388)</source>
        <translation>ANSI/ETSI forzado (T1.413 edición 2/TS101388)</translation>
    </message>
    <message>
        <source>Forced G.dmt (G.992.1/G.992.1 Annex B)</source>
        <translation>G.dmt forzado (G.992.1/G.992.1 anexo B)</translation>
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
        <translation>Circuitos virtuales permanentes</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Añadir...</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Renombrar...</translation>
    </message>
    <message>
        <source>Re&amp;move...</source>
        <translation>&amp;Quitar...</translation>
    </message>
    <message>
        <source>Virtual Circuit Identification</source>
        <translation>Identificación del circuito virtual</translation>
    </message>
    <message>
        <source>Virtual &amp;Path Identifier (VPI):</source>
        <translation>Identificador de &amp;trayecto virtual (VPI):</translation>
    </message>
    <message>
        <source>Virtual &amp;Channel Identifier (VCI):</source>
        <translation>Identificador de &amp;canal virtual (VCI):</translation>
    </message>
</context>
<context>
    <name>CircuitNameDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Add or Rename a Permanent Virtual Circuit</source>
        <translation>Añadir o renombrar un circuito virtual permanente</translation>
    </message>
    <message>
        <source>PVC &amp;Name:</source>
        <translation>&amp;Nombre del PVC:</translation>
    </message>
</context>
<context>
    <name>EncapsPage</name>
    <message>
        <source>Encapsulation</source>
        <translation>Encapsulación</translation>
    </message>
    <message>
        <source>Selected Virtual Circuit</source>
        <translation>Circuito virtual seleccionado</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Protocol Encapsulation</source>
        <translation>Encapsulación del protocolo</translation>
    </message>
    <message>
        <source>PPP over ATM (PPPoA) VC multiplexed</source>
        <translation>PPP sobre ATM (PPPoA) multiplexado por VC</translation>
    </message>
    <message>
        <source>PPP over Ethernet (PPPoE) with LLC/SNAP header</source>
        <translation>PPP sobre Ethernet (PPPoE) con cabecera LLC/SNAP</translation>
    </message>
    <message>
        <source>Bridged Ethernet with LLC/SNAP header</source>
        <translation>Ethernet en puente con cabecera LLC/SNAP</translation>
    </message>
    <message>
        <source>Routed IP with LLC/SNAP header</source>
        <translation>IP enrutado con cabecera LLC/SNAP</translation>
    </message>
    <message>
        <source>Uncommon encapsulation (do not use unless specified)</source>
        <translation>Encapsulación poco común (no usar salvo que se indique)</translation>
    </message>
    <message>
        <source>PPP over ATM with LLC/NLPID header</source>
        <translation>PPP sobre ATM con cabecera LLC/NLPID</translation>
    </message>
    <message>
        <source>PPP over Ethernet VC multiplexed</source>
        <translation>PPP sobre Ethernet multiplexado por VC</translation>
    </message>
    <message>
        <source>Bridged Ethernet VC multiplexed</source>
        <translation>Ethernet en puente multiplexado por VC</translation>
    </message>
    <message>
        <source>Routed IP VC multiplexed</source>
        <translation>IP enrutado multiplexado por VC</translation>
    </message>
    <message>
        <source>Classical IP over ATM (CLIPoA)</source>
        <translation>IP clásico sobre ATM (CLIPoA)</translation>
    </message>
</context>
<context>
    <name>NetworkPage</name>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Network Parameters</source>
        <translation>Parámetros de red</translation>
    </message>
    <message>
        <source>Virtual Circuit:</source>
        <translation>Circuito virtual:</translation>
    </message>
    <message>
        <source>&amp;Automatic IP Address Assignment (DHCP or PPP)</source>
        <translation>Asignación &amp;automática de la dirección IP (DHCP o PPP)</translation>
    </message>
    <message>
        <source>&amp;IP Address:</source>
        <translation>Dirección &amp;IP:</translation>
    </message>
    <message>
        <source>&amp;Subnet Mask:</source>
        <translation>&amp;Máscara de subred:</translation>
    </message>
    <message>
        <source>Default &amp;Gateway:</source>
        <translation>&amp;Puerta de enlace predeterminada:</translation>
    </message>
    <message>
        <source>Preferred &amp;DNS Server:</source>
        <translation>Servidor &amp;DNS preferido:</translation>
    </message>
    <message>
        <source>A&amp;lternate DNS Server:</source>
        <translation>Servidor DNS a&amp;lternativo:</translation>
    </message>
    <message>
        <source>Maximum &amp;Transfer Unit (default is used if 0):</source>
        <translation>Unidad máxima de &amp;transferencia (MTU, 0 = predeterminada):</translation>
    </message>
    <message>
        <source>User L&amp;ogin (test only):</source>
        <translation>Nombre de &amp;usuario (solo prueba):</translation>
    </message>
    <message>
        <source>User Pass&amp;word (test only):</source>
        <translation>Contra&amp;seña (solo prueba):</translation>
    </message>
    <message>
        <source>&amp;Create a shortcut to the connection on the desktop</source>
        <translation>&amp;Crear un acceso directo a la conexión en el escritorio</translation>
    </message>
</context>
<context>
    <name>ProfileKitStrings</name>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Introduzca un número entero positivo.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Introduzca un número entero entre %1 y %2.</translation>
    </message>
</context>
</TS>
