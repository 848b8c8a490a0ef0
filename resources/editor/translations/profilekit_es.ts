<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ProfileKitStrings</name>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Select a configuration file for displaying or editing</source>
        <translation>Seleccione un archivo de configuración para mostrarlo o editarlo</translation>
    </message>
    <message>
        <source>Name and description of the ADSL Profile defined in the selected configuration file</source>
        <translation>Nombre y descripción del perfil ADSL definido en el archivo de configuración seleccionado</translation>
    </message>
    <message>
        <source>Create a new configuration file</source>
        <translation>Crear un nuevo archivo de configuración</translation>
    </message>
    <message>
        <source>Delete the selected configuration file</source>
        <translation>Eliminar el archivo de configuración seleccionado</translation>
    </message>
    <message>
        <source>Modify the Profile Description of the selected configuration file</source>
        <translation>Modificar la descripción del perfil del archivo de configuración seleccionado</translation>
    </message>
    <message>
        <source>Import a configuration file from an external directory</source>
        <translation>Importar un archivo de configuración desde un directorio externo</translation>
    </message>
    <message>
        <source>Export the selected configuration file to an external directory</source>
        <translation>Exportar el archivo de configuración seleccionado a un directorio externo</translation>
    </message>
    <message>
        <source>Enter the name of the new configuration file to create</source>
        <translation>Introduzca el nombre del nuevo archivo de configuración que desea crear</translation>
    </message>
    <message>
        <source>You may enter your modifications on the current text</source>
        <translation>Puede modificar el texto actual</translation>
    </message>
    <message>
        <source>Selected configuration file</source>
        <translation>Archivo de configuración seleccionado</translation>
    </message>
    <message>
        <source>Full-rate ADSL (recommendations G.992.1 and T1.413 issue 2)</source>
        <translation>ADSL de velocidad completa (recomendaciones G.992.1 y T1.413 versión 2)</translation>
    </message>
    <message>
        <source>G.lite ADSL (recommendation G.992.2)</source>
        <translation>ADSL G.lite (recomendación G.992.2)</translation>
    </message>
    <message>
        <source>Forced ANSI/ETSI (recommendation T1.413 issue 2 or ETSI TS101388)</source>
        <translation>ANSI/ETSI forzado (recomendación T1.413 versión 2 o ETSI TS101388)</translation>
    </message>
    <message>
        <source>Forced G.dmt (recommendations G.992.1 or G.992.1 Annex B)</source>
        <translation>G.dmt forzado (recomendaciones G.992.1 o G.992.1 anexo B)</translation>
    </message>
    <message>
        <source>Select a Permanent Virtual Circuit to configure</source>
        <translation>Seleccione un circuito virtual permanente para configurarlo</translation>
    </message>
    <message>
        <source>Add an ATM Permanent Virtual Circuit to the configuration</source>
        <translation>Añadir un circuito virtual permanente ATM a la configuración</translation>
    </message>
    <message>
        <source>Rename the selected Permanent Virtual Circuit</source>
        <translation>Cambiar el nombre del circuito virtual permanente seleccionado</translation>
    </message>
    <message>
        <source>Remove the selected Permanent Virtual Circuit</source>
        <translation>Quitar el circuito virtual permanente seleccionado</translation>
    </message>
    <message>
        <source>Parameter Virtual Path Identifier of the selected Permanent Virtual Circuit</source>
        <translation>Parámetro identificador de trayecto virtual (VPI) del circuito virtual permanente seleccionado</translation>
    </message>
    <message>
        <source>Parameter Virtual Channel Identifier of the selected Permanent Virtual Circuit</source>
        <translation>Parámetro identificador de canal virtual (VCI) del circuito virtual permanente seleccionado</translation>
    </message>
    <message>
        <source>Name of the ATM Permanent Virtual Circuit to add of rename</source>
        <translation>Nombre del circuito virtual permanente ATM que se va a añadir o renombrar</translation>
    </message>
    <message>
        <source>PPP over ATM VC multiplexed according to RFC2364 + RFC2684 specifications</source>
        <translation>PPP sobre ATM multiplexado por VC según las especificaciones RFC2364 + RFC2684</translation>
    </message>
    <message>
        <source>PPP over Bridged Ethernet with LLC/SNAP header according to RFC2516 + RFC2684 specifications</source>
        <translation>PPP sobre Ethernet con puente con encabezado LLC/SNAP según las especificaciones RFC2516 + RFC2684</translation>
    </message>
    <message>
        <source>Bridged Ethernet encapsulation with LLC/SNAP header according to RFC2684 specification</source>
        <translation>Encapsulación Ethernet con puente con encabezado LLC/SNAP según la especificación RFC2684</translation>
    </message>
    <message>
        <source>Routed IP protocol with LLC/SNAP header according to RFC2684 specification</source>
        <translation>Protocolo IP enrutado con encabezado LLC/SNAP según la especificación RFC2684</translation>
    </message>
    <message>
        <source>PPP over ATM with LLC/NLPID header according to RFC2364 + RFC2684 specifications</source>
        <translation>PPP sobre ATM con encabezado LLC/NLPID según las especificaciones RFC2364 + RFC2684</translation>
    </message>
    <message>
        <source>PPP over Bridged Ethernet VC multiplexed according RFC2516 + RFC2684 specifications</source>
        <translation>PPP sobre Ethernet con puente multiplexado por VC según las especificaciones RFC2516 + RFC2684</translation>
    </message>
    <message>
        <source>Bridged Ethernet VC Multiplexed according to RFC2684 encapsulation</source>
        <translation>Ethernet con puente multiplexado por VC según la encapsulación RFC2684</translation>
    </message>
    <message>
        <source>Routed IP protocol with no header (VC multiplexed) according to RFC2684 specification</source>
        <translation>Protocolo IP enrutado sin encabezado (multiplexado por VC) según la especificación RFC2684</translation>
    </message>
    <message>
        <source>Classical IP over ATM protocol according to RFC1577 specification</source>
        <translation>Protocolo Classical IP over ATM según la especificación RFC1577</translation>
    </message>
    <message>
        <source>Name of the Selected Permanent Virtual Circuit</source>
        <translation>Nombre del circuito virtual permanente seleccionado</translation>
    </message>
    <message>
        <source>Checked if the IP address is assigned at connection time by the DHCP protocol or the PPP negociation</source>
        <translation>Marcado si la dirección IP se asigna al conectar mediante el protocolo DHCP o la negociación PPP</translation>
    </message>
    <message>
        <source>Static IP address of the interface if not automatically assigned</source>
        <translation>Dirección IP estática de la interfaz si no se asigna automáticamente</translation>
    </message>
    <message>
        <source>Subnet Mask of the network interface if not automatically assigned</source>
        <translation>Máscara de subred de la interfaz de red si no se asigna automáticamente</translation>
    </message>
    <message>
        <source>Default Gateway of the Local Area Network if not automatically assigned</source>
        <translation>Puerta de enlace predeterminada de la red local si no se asigna automáticamente</translation>
    </message>
    <message>
        <source>Domain Name Server of the network if not automatically assigned</source>
        <translation>Servidor DNS de la red si no se asigna automáticamente</translation>
    </message>
    <message>
        <source>Maximum Transfer Unit of the IP protocol (0 specifies the default value for the protocol encapsulation)</source>
        <translation>Unidad máxima de transferencia (MTU) del protocolo IP (0 indica el valor predeterminado de la encapsulación)</translation>
    </message>
    <message>
        <source>User Login name of the PPP authentication (for a connection test server)</source>
        <translation>Nombre de usuario de la autenticación PPP (para un servidor de prueba de conexión)</translation>
    </message>
    <message>
        <source>User Password of the PPP authentication (for a connection test server)</source>
        <translation>Contraseña de la autenticación PPP (para un servidor de prueba de conexión)</translation>
    </message>
    <message>
        <source>Zephrix ADSL line suite. Free software for Zephrix ADSL modems.</source>
        <translation>Suite de línea ADSL Zephrix. Software libre para los módems ADSL Zephrix.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Duplicate file name

%s</source>
        <translation>Nombre de archivo duplicado

%s</translation>
    </message>
    <message>
        <source>Do you really want to delete this configuration file ?

%s</source>
        <translation>¿Desea realmente eliminar este archivo de configuración?

%s</translation>
    </message>
    <message>
        <source>Do you want to save the modifications to the Configuration file ?

%s</source>
        <translation>¿Desea guardar las modificaciones en el archivo de configuración?

%s</translation>
    </message>
    <message>
        <source>ADSL configuration Files (*.ins)|*.ins|All Files (*.*)|*.*||</source>
        <translation>Archivos de configuración ADSL (*.ins)|*.ins|Todos los archivos (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Import an ADSL configuration file</source>
        <translation>Importar un archivo de configuración ADSL</translation>
    </message>
    <message>
        <source>Invalid PVC Name or illegal character in PVC name</source>
        <translation>Nombre de PVC no válido o carácter no permitido en el nombre de PVC</translation>
    </message>
    <message>
        <source>Duplicate PVC Name

%s</source>
        <translation>Nombre de PVC duplicado

%s</translation>
    </message>
    <message>
        <source>Do you want to remove this PVC from the configuration ?

%s</source>
        <translation>¿Desea quitar este PVC de la configuración?

%s</translation>
    </message>
    <message>
        <source>The configuration file could not be saved. Your modifications are kept.

%s</source>
        <translation>No se pudo guardar el archivo de configuración. Se conservan sus modificaciones.

%s</translation>
    </message>
    <message>
        <source>The configuration file could not be deleted.

%s</source>
        <translation>No se pudo eliminar el archivo de configuración.

%s</translation>
    </message>
    <message>
        <source>The configuration file could not be imported.

%s</source>
        <translation>No se pudo importar el archivo de configuración.

%s</translation>
    </message>
    <message>
        <source>The configuration file could not be exported.

%s</source>
        <translation>No se pudo exportar el archivo de configuración.

%s</translation>
    </message>
    <message>
        <source>This configuration file is not in the configuration folder. Do you want to import it?

%s</source>
        <translation>Este archivo de configuración no está en la carpeta de configuración. ¿Desea importarlo?

%s</translation>
    </message>
    <message>
        <source>This file is not a configuration file that can be opened.

%s</source>
        <translation>Este archivo no es un archivo de configuración que se pueda abrir.

%s</translation>
    </message>
    <message>
        <source>ADSL Profile Editor</source>
        <translation>Editor de perfiles ADSL</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Introduzca un número entero positivo.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Introduzca un número entero entre %1 y %2.</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>About the ADSL Profile Editor</source>
        <translation>Acerca del editor de perfiles ADSL</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
</context>
<context>
    <name>DescriptionDialog</name>
    <message>
        <source>Modify the Profile Description</source>
        <translation>Modificar la descripción del perfil</translation>
    </message>
    <message>
        <source>Configuration File:</source>
        <translation>Archivo de configuración:</translation>
    </message>
    <message>
        <source>&amp;Profile Description:</source>
        <translation>&amp;Descripción del perfil:</translation>
    </message>
    <message>
        <source>Profile Description:</source>
        <translation>Descripción del perfil:</translation>
    </message>
</context>
<context>
    <name>NewFileDialog</name>
    <message>
        <source>New Configuration File</source>
        <translation>Nuevo archivo de configuración</translation>
    </message>
    <message>
        <source>&amp;File Name:</source>
        <translation>&amp;Nombre de archivo:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>&amp;Profile Description:</source>
        <translation>&amp;Descripción del perfil:</translation>
    </message>
    <message>
        <source>Profile Description:</source>
        <translation>Descripción del perfil:</translation>
    </message>
</context>
<context>
    <name>ProfilePage</name>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Configuration File</source>
        <translation>Archivo de configuración</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>E&amp;liminar...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Profile Description</source>
        <translation>Descripción del perfil</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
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
        <source>A&amp;dd...</source>
        <translation>Aña&amp;dir...</translation>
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
        <source>A&amp;utomatic IP Address Assignment (DHCP or PPP)</source>
        <translation>Asig&amp;nación automática de la dirección IP (DHCP o PPP)</translation>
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
</TS>
