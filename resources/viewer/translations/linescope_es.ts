<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>viewer::CMainFrame</name>
    <message>
        <source>CAP</source>
        <translation>MAY</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DESP</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Take a new snapshot of the line</source>
        <translation>Tomar una nueva instantánea de la línea</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Abrir un documento existente</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>Cerrar el documento activo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Guardar el documento activo</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Guardar el documento activo con un nombre nuevo</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Imprimir el documento activo</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista preliminar</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Mostrar páginas completas</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Con&amp;figurar impresión...</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Cambiar la impresora y las opciones de impresión</translation>
    </message>
    <message>
        <source>Sen&amp;d...</source>
        <translation>En&amp;viar...</translation>
    </message>
    <message>
        <source>Send the active document through electronic mail</source>
        <translation>Enviar el documento activo por correo electrónico</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Salir de la aplicación</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Copiar la selección al Portapapeles</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Mostrar u ocultar la barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Mostrar u ocultar la barra de estado</translation>
    </message>
    <message>
        <source>Carrier &amp;Load</source>
        <translation>&amp;Carga de portadoras</translation>
    </message>
    <message>
        <source>Open a new Carrier Load Window</source>
        <translation>Abrir una nueva ventana de carga de portadoras</translation>
    </message>
    <message>
        <source>&amp;Power</source>
        <translation>&amp;Potencia</translation>
    </message>
    <message>
        <source>Open a new Power Window</source>
        <translation>Abrir una nueva ventana de potencia</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Informe</translation>
    </message>
    <message>
        <source>Open a new Report Window</source>
        <translation>Abrir una nueva ventana de informe</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Organizar las ventanas superpuestas</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Organizar las ventanas en mosaico</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>Organizar &amp;iconos</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window</source>
        <translation>Organizar los iconos en la parte inferior de la ventana</translation>
    </message>
    <message>
        <source>&amp;About LINESCOPE...</source>
        <translation>&amp;Acerca de LINESCOPE...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Mostrar información del programa, número de versión y copyright</translation>
    </message>
    <message>
        <source>Report Window</source>
        <translation>Ventana de informe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nueva ventana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>No new document: %1</source>
        <translation>Ningún documento nuevo: %1</translation>
    </message>
    <message>
        <source>Cannot open the document %1.
%2</source>
        <translation>No se puede abrir el documento %1.
%2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cannot save the document %1.
%2</source>
        <translation>No se puede guardar el documento %1.
%2</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>No se pudo imprimir el documento.</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Vista preliminar - %1</translation>
    </message>
    <message>
        <source>No mail program could be started.</source>
        <translation>No se pudo iniciar ningún programa de correo.</translation>
    </message>
    <message>
        <source>LINESCOPE %1 shows the operational data of the ADSL line.</source>
        <translation>LINESCOPE %1 muestra los datos operativos de la línea ADSL.</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historial...</translation>
    </message>
    <message>
        <source>Show what the recorder kept of the line over the last hour, day, week or month</source>
        <translation>Mostrar lo que el registrador guardó de la línea en la última hora, día, semana o mes</translation>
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
        <translation>Datos operativos de la línea del módem ADSL</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>ADSL Modem Operational Data (*.cht)</source>
        <translation>Datos operativos del módem ADSL (*.cht)</translation>
    </message>
    <message>
        <source>ADSL Modem Operational Data (*.txt)</source>
        <translation>Datos operativos del módem ADSL (*.txt)</translation>
    </message>
    <message>
        <source> - Power</source>
        <translation> - Potencia</translation>
    </message>
    <message>
        <source> - Carrier Load</source>
        <translation> - Carga de portadoras</translation>
    </message>
    <message>
        <source> - Report</source>
        <translation> - Informe</translation>
    </message>
    <message>
        <source>Echo + Noise</source>
        <translation>Eco + ruido</translation>
    </message>
    <message>
        <source>Receive Path</source>
        <translation>Ruta de recepción</translation>
    </message>
    <message>
        <source>Signal/Noise</source>
        <translation>Señal/ruido</translation>
    </message>
    <message>
        <source>(X=kHz, Y=dBm)</source>
        <translation>(X=kHz, Y=dBm)</translation>
    </message>
    <message>
        <source>Upstream</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Downstream</source>
        <translation>Bajada</translation>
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
        <translation>%1 se tomó con %2 y %3 con %4; sus portadoras se comparan una a una.</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 menos %2</translation>
    </message>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>Co&amp;mparar con...</translation>
    </message>
    <message>
        <source>Draw a second snapshot over this one and chart the differences</source>
        <translation>Superponer una segunda instantánea a esta y representar las diferencias</translation>
    </message>
    <message>
        <source>Compare %1 With</source>
        <translation>Comparar %1 con</translation>
    </message>
    <message>
        <source>Cannot compare %1 with %2.
%3</source>
        <translation>No se puede comparar %1 con %2.
%3</translation>
    </message>
</context>
<context>
    <name>viewer::CChartDoc</name>
    <message>
        <source>%1 holds no line data, so there is nothing to compare it with.</source>
        <translation>%1 no contiene datos de línea, así que no hay nada que comparar.</translation>
    </message>
    <message>
        <source>%1 holds no line data, so it cannot be compared with %2.</source>
        <translation>%1 no contiene datos de línea, así que no se puede comparar con %2.</translation>
    </message>
</context>
<context>
    <name>viewer::CHistoryView</name>
    <message>
        <source>Show:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>Last &amp;hour</source>
        <translation>Última &amp;hora</translation>
    </message>
    <message>
        <source>Last &amp;day</source>
        <translation>Último &amp;día</translation>
    </message>
    <message>
        <source>Last &amp;week</source>
        <translation>Última &amp;semana</translation>
    </message>
    <message>
        <source>Last &amp;month</source>
        <translation>Último &amp;mes</translation>
    </message>
    <message>
        <source>Show the last hour of the line history</source>
        <translation>Mostrar la última hora del historial de la línea</translation>
    </message>
    <message>
        <source>Show the last day of the line history</source>
        <translation>Mostrar el último día del historial de la línea</translation>
    </message>
    <message>
        <source>Show the last week of the line history</source>
        <translation>Mostrar la última semana del historial de la línea</translation>
    </message>
    <message>
        <source>Show the last month of the line history</source>
        <translation>Mostrar el último mes del historial de la línea</translation>
    </message>
    <message>
        <source>What the line history holds for the range shown</source>
        <translation>Lo que contiene el historial de la línea para el periodo mostrado</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Registrado</translation>
    </message>
    <message>
        <source>Last Hour</source>
        <translation>Última hora</translation>
    </message>
    <message>
        <source>Last Day</source>
        <translation>Último día</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Última semana</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Último mes</translation>
    </message>
    <message>
        <source>Line History - %1</source>
        <translation>Historial de la línea - %1</translation>
    </message>
    <message>
        <source>Nothing recorded yet in %1: the recorder is started with &quot;adslstat record&quot;.</source>
        <translation>Aún no hay nada registrado en %1: el registrador se inicia con «adslstat record».</translation>
    </message>
    <message>
        <source>The line history %1 cannot be read: %2</source>
        <translation>No se puede leer el historial de la línea %1: %2</translation>
    </message>
    <message>
        <source>%1 to %2; samples: %3, retrains: %4, failures: %5</source>
        <translation>%1 a %2; muestras: %3, resincronizaciones: %4, fallos: %5</translation>
    </message>
    <message>
        <source>Downstream</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Upstream</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Noise margin (dB)</source>
        <translation>Margen de ruido (dB)</translation>
    </message>
    <message>
        <source>Attenuation (dB)</source>
        <translation>Atenuación (dB)</translation>
    </message>
    <message>
        <source>Bit rate (kbps)</source>
        <translation>Velocidad (kbit/s)</translation>
    </message>
    <message>
        <source>CRC errors</source>
        <translation>Errores CRC</translation>
    </message>
    <message>
        <source>Retrain</source>
        <translation>Resincronización</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>Recorder stopped</source>
        <translation>Registrador detenido</translation>
    </message>
    <message>
        <source>Nothing recorded in this range</source>
        <translation>Nada registrado en este periodo</translation>
    </message>
    <message>
        <source>Line history charts</source>
        <translation>Gráficos del historial de la línea</translation>
    </message>
</context>
</TS>
