<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
    <context>
        <name>AxisTrend</name>
        <message>
            <source>Motor %1</source>
            <comment>Label</comment>
            <translation>Motor %1</translation>
        </message>
        <message>
            <source>Getriebe %1</source>
            <comment>Label</comment>
            <translation>Gearbox %1</translation>
        </message>
        <message>
            <source>%1, Achse %2</source>
            <comment>Label</comment>
            <translation>%1, axis %2</translation>
        </message>
    </context>
    <context>
        <name>BaseSelectionView</name>
        <message>
            <source>%1 [%2]</source>
            <comment>Column header</comment>
            <translation>%1 [%2]</translation>
        </message>
    </context>
    <context>
        <name>ComparisonSelectionView</name>
        <message>
            <source>Drehmoment</source>
            <comment>Column header</comment>
            <translation>Torque</translation>
        </message>
        <message>
            <source>Drehzahl</source>
            <comment>Column header</comment>
            <translation>Speed</translation>
        </message>
        <message>
            <source>Wert 1</source>
            <comment>Column header</comment>
            <translation>Value 1</translation>
        </message>
        <message>
            <source>Wert 2</source>
            <comment>Column header</comment>
            <translation>Value 2</translation>
        </message>
    </context>
    <context>
        <name>ExportMenuUI</name>
        <message>
            <source>Bild kopieren</source>
            <comment>Menu item</comment>
            <translation>Copy picture</translation>
        </message>
        <message>
            <source>Als PNG-Bild speichern…</source>
            <comment>Menu item</comment>
            <translation>Save as PNG image…</translation>
        </message>
        <message>
            <source>Als SVG-Grafik speichern…</source>
            <comment>Menu item</comment>
            <translation>Save as SVG graphic…</translation>
        </message>
        <message>
            <source>Tabelle als CSV-Datei speichern…</source>
            <comment>Menu item</comment>
            <translation>Save table as CSV file…</translation>
        </message>
    </context>
    <context>
        <name>FigureRows</name>
        <message>
            <source>Kennwerte</source>
            <comment>Label</comment>
            <translation>Figures</translation>
        </message>
        <message>
            <source>eff</source>
            <comment>Label</comment>
            <translation>RMS</translation>
        </message>
        <message>
            <source>Laufzeit</source>
            <comment>Label</comment>
            <translation>Run time</translation>
        </message>
        <message>
            <source>Summe der Zeiten aller Zellen</source>
            <comment>Tooltip</comment>
            <translation>Sum of the times of all cells</translation>
        </message>
        <message>
            <source>Stillstand</source>
            <comment>Label</comment>
            <translation>Standstill</translation>
        </message>
        <message>
            <source>Anteil der Laufzeit in der Drehzahlklasse, die 0 min⁻¹ enthält</source>
            <comment>Tooltip</comment>
            <translation>Share of the run time in the speed bucket that holds 0 min⁻¹</translation>
        </message>
        <message>
            <source>Mittlere Drehzahl %1</source>
            <comment>Label</comment>
            <translation>Mean speed %1</translation>
        </message>
        <message>
            <source>Zeitgewichteter Mittelwert des Drehzahlbetrags: Σ t·|n₂| / Σ t</source>
            <comment>Tooltip</comment>
            <translation>Time-weighted mean of the absolute speed: Σ t·|n₂| / Σ t</translation>
        </message>
        <message>
            <source>Effektivmoment %1</source>
            <comment>Label</comment>
            <translation>RMS torque %1</translation>
        </message>
        <message>
            <source>Zeitgewichteter quadratischer Mittelwert: √(Σ t·M₂² / Σ t)</source>
            <comment>Tooltip</comment>
            <translation>Time-weighted root mean square: √(Σ t·M₂² / Σ t)</translation>
        </message>
        <message>
            <source>Spitzenmoment %1</source>
            <comment>Label</comment>
            <translation>Peak torque %1</translation>
        </message>
        <message>
            <source>Größter Betrag der mittleren Drehmomente der Klassen mit Laufzeit</source>
            <comment>Tooltip</comment>
            <translation>Largest absolute mean torque of the buckets that hold run time</translation>
        </message>
        <message>
            <source>Spitzendrehzahl %1</source>
            <comment>Label</comment>
            <translation>Peak speed %1</translation>
        </message>
        <message>
            <source>Größter Betrag der mittleren Drehzahlen der Klassen mit Laufzeit</source>
            <comment>Tooltip</comment>
            <translation>Largest absolute mean speed of the buckets that hold run time</translation>
        </message>
        <message>
            <source>Äquivalentmoment %1</source>
            <comment>Label</comment>
            <translation>Equivalent torque %1</translation>
        </message>
        <message>
            <source>äq</source>
            <comment>Label</comment>
            <translation>eq</translation>
        </message>
        <message>
            <source>Kubischer Mittelwert, nach Umdrehungen gewichtet: ∛(Σ |n₂|·t·|M₂|³ / Σ |n₂|·t)</source>
            <comment>Tooltip</comment>
            <translation>Cubic mean weighted by revolutions: ∛(Σ |n₂|·t·|M₂|³ / Σ |n₂|·t)</translation>
        </message>
        <message>
            <source>Getriebeübersetzung %1</source>
            <comment>Label</comment>
            <translation>Gear ratio %1</translation>
        </message>
        <message>
            <source>Motordrehzahl / Abtriebsdrehzahl</source>
            <comment>Tooltip</comment>
            <translation>Motor speed / output speed</translation>
        </message>
        <message>
            <source>Mittlere Motordrehzahl %1</source>
            <comment>Label</comment>
            <translation>Mean motor speed %1</translation>
        </message>
        <message>
            <source>Mittlere Drehzahl am Getriebeeingang: i · |n₂|</source>
            <comment>Tooltip</comment>
            <translation>Mean speed at the gearbox input: i · |n₂|</translation>
        </message>
        <message>
            <source>Effektives Motormoment %1</source>
            <comment>Label</comment>
            <translation>Motor RMS torque %1</translation>
        </message>
        <message>
            <source>Effektivmoment am Getriebeeingang: M₂,eff / i</source>
            <comment>Tooltip</comment>
            <translation>RMS torque at the gearbox input: M₂,RMS / i</translation>
        </message>
        <message>
            <source>Außerhalb Antriebsregler</source>
            <comment>Label</comment>
            <translation>Outside drive controller</translation>
        </message>
        <message>
            <source>Außerhalb Motor</source>
            <comment>Label</comment>
            <translation>Outside motor</translation>
        </message>
        <message>
            <source>Außerhalb Getriebe</source>
            <comment>Label</comment>
            <translation>Outside gearbox</translation>
        </message>
        <message>
            <source>Anteil der Laufzeit in Zellen außerhalb des eingeschalteten Bereichs; Zellen, die der Bereich nur teilweise abdeckt, zählen als innerhalb</source>
            <comment>Tooltip</comment>
            <translation>Share of the run time in cells outside the switched-on range; cells the range covers only in part count as inside</translation>
        </message>
    </context>
    <context>
        <name>FleetChartUI</name>
        <message>
            <source>%1 (%2)</source>
            <comment>Tooltip</comment>
            <translation>%1 (%2)</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <comment>Tooltip</comment>
            <translation>%1: %2</translation>
        </message>
    </context>
    <context>
        <name>FleetOverviewUI</name>
        <message>
            <source>Tabelle kopieren</source>
            <comment>Menu item</comment>
            <translation>Copy table</translation>
        </message>
        <message>
            <source>Tabelle als CSV-Datei speichern…</source>
            <comment>Menu item</comment>
            <translation>Save table as CSV file…</translation>
        </message>
        <message>
            <source>Ausreißer ab Faktor</source>
            <comment>Label</comment>
            <translation>Outliers from factor</translation>
        </message>
        <message>
            <source>Eine Last-Matrix gilt als Ausreißer, wenn ein Kennwert mehr als diesen Faktor über oder unter dem Median der Flotte liegt.</source>
            <comment>Tooltip</comment>
            <translation>A load matrix counts as an outlier when one of its figures lies more than this factor above or below the median of the fleet.</translation>
        </message>
        <message>
            <source>Tabelle kopieren</source>
            <comment>Button</comment>
            <translation>Copy table</translation>
        </message>
        <message>
            <source>Als CSV speichern…</source>
            <comment>Button</comment>
            <translation>Save as CSV…</translation>
        </message>
        <message>
            <source>Auslesungen gehören zu einer Achse, wenn sie dieselbe Motor- oder Getriebeseriennummer tragen, sonst denselben Antriebsregler und dieselbe Achsnummer.</source>
            <comment>Label</comment>
            <translation>Read-outs belong to one axis when they carry the same motor or gearbox serial number, otherwise the same drive controller and axis number.</translation>
        </message>
    </context>
    <context>
        <name>FleetTexts</name>
        <message>
            <source>Median %1</source>
            <comment>Diagram label</comment>
            <translation>Median %1</translation>
        </message>
        <message>
            <source>Flottenübersicht</source>
            <comment>Window title</comment>
            <translation>Fleet overview</translation>
        </message>
        <message>
            <source>Verlauf zwischen Auslesungen einer Achse</source>
            <comment>Label</comment>
            <translation>Trend between read-outs of one axis</translation>
        </message>
        <message>
            <source>Keine Achse mit zwei oder mehr datierten Auslesungen im Projekt.</source>
            <comment>Label</comment>
            <translation>No axis in the project has two or more dated read-outs.</translation>
        </message>
        <message>
            <source>Laufzeit</source>
            <comment>Column header</comment>
            <translation>Run time</translation>
        </message>
        <message>
            <source>Stillstand</source>
            <comment>Column header</comment>
            <translation>Standstill</translation>
        </message>
        <message>
            <source>Mittlere Drehzahl</source>
            <comment>Column header</comment>
            <translation>Mean speed</translation>
        </message>
        <message>
            <source>Effektivmoment</source>
            <comment>Column header</comment>
            <translation>RMS torque</translation>
        </message>
        <message>
            <source>Spitzenmoment</source>
            <comment>Column header</comment>
            <translation>Peak torque</translation>
        </message>
        <message>
            <source>Spitzendrehzahl</source>
            <comment>Column header</comment>
            <translation>Peak speed</translation>
        </message>
        <message>
            <source>Äquivalentmoment</source>
            <comment>Column header</comment>
            <translation>Equivalent torque</translation>
        </message>
        <message>
            <source>Außerhalb Antriebsregler</source>
            <comment>Column header</comment>
            <translation>Outside drive controller</translation>
        </message>
        <message>
            <source>Außerhalb Motor</source>
            <comment>Column header</comment>
            <translation>Outside motor</translation>
        </message>
        <message>
            <source>Außerhalb Getriebe</source>
            <comment>Column header</comment>
            <translation>Outside gearbox</translation>
        </message>
        <message>
            <source>%1 [%2]</source>
            <comment>Column header</comment>
            <translation>%1 [%2]</translation>
        </message>
        <message>
            <source>%1 / %2: mehr als Faktor %3 über / unter dem Median der Flotte (gestrichelte Linie im Diagramm)</source>
            <comment>Label</comment>
            <translation>%1 / %2: more than %3 times above / below the median of the fleet (dashed line in the chart)</translation>
        </message>
        <message>
            <source>Ausreißer: %1 bei einem Median der Flotte von %2, mehr als Faktor %3 darüber</source>
            <comment>Tooltip</comment>
            <translation>Outlier: %1 against a fleet median of %2, more than %3 times above it</translation>
        </message>
        <message>
            <source>Ausreißer: %1 bei einem Median der Flotte von %2, mehr als Faktor %3 darunter</source>
            <comment>Tooltip</comment>
            <translation>Outlier: %1 against a fleet median of %2, more than %3 times below it</translation>
        </message>
        <message>
            <source>Nr.</source>
            <comment>Column header</comment>
            <translation>No.</translation>
        </message>
        <message>
            <source>Last-Matrix</source>
            <comment>Column header</comment>
            <translation>Load matrix</translation>
        </message>
        <message>
            <source>Datum</source>
            <comment>Column header</comment>
            <translation>Date</translation>
        </message>
        <message>
            <source>Antriebsregler</source>
            <comment>Column header</comment>
            <translation>Drive controller</translation>
        </message>
        <message>
            <source>Motor</source>
            <comment>Column header</comment>
            <translation>Motor</translation>
        </message>
        <message>
            <source>Ausreißer</source>
            <comment>Column header</comment>
            <translation>Outliers</translation>
        </message>
        <message>
            <source>Achse</source>
            <comment>Column header</comment>
            <translation>Axis</translation>
        </message>
        <message>
            <source>Von</source>
            <comment>Column header</comment>
            <translation>From</translation>
        </message>
        <message>
            <source>Bis</source>
            <comment>Column header</comment>
            <translation>To</translation>
        </message>
        <message>
            <source>Zeitraum [d]</source>
            <comment>Column header</comment>
            <translation>Period [d]</translation>
        </message>
        <message>
            <source>Bemerkung</source>
            <comment>Column header</comment>
            <translation>Note</translation>
        </message>
        <message>
            <source>Die Klassen der beiden Aufzeichnungen stimmen nicht überein: keine Differenz der Zellen</source>
            <comment>Table cell</comment>
            <translation>The buckets of the two recordings differ: no difference of the cells</translation>
        </message>
        <message>
            <source>Zellen mit weniger Zeit als in der früheren Aufzeichnung: %1 (zusammen %2 h). Zähler zurückgesetzt oder Modul getauscht?</source>
            <comment>Table cell</comment>
            <translation>Cells with less time than in the earlier recording: %1 (%2 h in all). Counter reset or module swapped?</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <comment>Table cell</comment>
            <translation>%1 (%2)</translation>
        </message>
    </context>
    <context>
        <name>GearRatioUI</name>
        <message>
            <source>Alternative Getriebeübersetzung</source>
            <comment>Window title</comment>
            <translation>Alternative gear ratio</translation>
        </message>
        <message>
            <source>Die Getriebeübersetzung von %1 wurde aus der Typenbezeichnung des Getriebes ermittelt (Firmware &lt; V 6.5‑L).</source>
            <comment>Label</comment>
            <translation>The gear ratio of %1 was determined from the type designation of the gearbox (firmware &lt; V 6.5‑L).</translation>
        </message>
        <message>
            <source>Bestätigen oder korrigieren Sie die ermittelte Getriebeübersetzung.</source>
            <comment>Label</comment>
            <translation>Confirm or correct the gear ratio determined.</translation>
        </message>
        <message>
            <source>Die Getriebeübersetzung konnte nicht ermittelt werden (Firmware &lt; V 6.5‑L).</source>
            <comment>Label</comment>
            <translation>The gear ratio could not be determined (firmware &lt; V 6.5‑L).</translation>
        </message>
        <message>
            <source>Definieren Sie die gewünschte Getriebeübersetzung.</source>
            <comment>Label</comment>
            <translation>Enter the gear ratio to be used.</translation>
        </message>
        <message>
            <source>Getriebeübersetzung:</source>
            <comment>Label</comment>
            <translation>Gear ratio:</translation>
        </message>
    </context>
    <context>
        <name>GraphModifier</name>
        <message>
            <source>%1 [%2]</source>
            <comment>Axis title</comment>
            <translation>%1 [%2]</translation>
        </message>
        <message>
            <source>Anteil an Betriebszeit</source>
            <comment>Axis title</comment>
            <translation>Share of operating time</translation>
        </message>
        <message>
            <source>Zeit</source>
            <comment>Axis title</comment>
            <translation>Time</translation>
        </message>
        <message>
            <source>%1 %2 [%3]</source>
            <comment>Axis title</comment>
            <translation>%1 %2 [%3]</translation>
        </message>
        <message>
            <source>Drehzahl am Getriebeabtrieb</source>
            <comment>Axis title</comment>
            <translation>Speed at gearbox output</translation>
        </message>
        <message>
            <source>Drehmoment am Getriebeabtrieb</source>
            <comment>Axis title</comment>
            <translation>Torque at gearbox output</translation>
        </message>
        <message>
            <source>Zum Anzeigen der Werte eine Säule anklicken.</source>
            <comment>Label</comment>
            <translation>Click a bar to show its values.</translation>
        </message>
        <message>
            <source>%1 = %2, %3 = %4: %5</source>
            <comment>Label</comment>
            <translation>%1 = %2, %3 = %4: %5</translation>
        </message>
    </context>
    <context>
        <name>HeatMapCellDecimals</name>
        <message>
            <source>Zahlen mit einer Nachkommastelle</source>
            <comment>Menu item</comment>
            <translation>Numbers with one decimal</translation>
        </message>
    </context>
    <context>
        <name>HeatMapComparison</name>
        <message>
            <source>%1 [%2]</source>
            <comment>Axis title</comment>
            <translation>%1 [%2]</translation>
        </message>
        <message>
            <source>Differenz Zeitanteil</source>
            <comment>Axis title</comment>
            <translation>Difference in time share</translation>
        </message>
    </context>
    <context>
        <name>HeatMapComparisonUI</name>
        <message>
            <source>Drehmoment %1 = %2&lt;br&gt;Drehzahl %3 = %4&lt;br&gt;%5 = %6&lt;br&gt;%7 = %8&lt;br&gt;Differenz = %9</source>
            <comment>Tooltip</comment>
            <translation>Torque %1 = %2&lt;br&gt;Speed %3 = %4&lt;br&gt;%5 = %6&lt;br&gt;%7 = %8&lt;br&gt;Difference = %9</translation>
        </message>
    </context>
    <context>
        <name>HeatMapLimitUI</name>
        <message>
            <source>Antriebsregler (manuelle Einstellung, %1 = %2, %3 = %4, %5 = %6): %7 = %8</source>
            <comment>Tooltip</comment>
            <translation>Drive controller (manual setting, %1 = %2, %3 = %4, %5 = %6): %7 = %8</translation>
        </message>
        <message>
            <source>Antriebsregler %1 (%2, %3 = %4, %5 = %6, %7 = %8): %9 = %10</source>
            <comment>Tooltip</comment>
            <translation>Drive controller %1 (%2, %3 = %4, %5 = %6, %7 = %8): %9 = %10</translation>
        </message>
        <message>
            <source>Motor (manuelle Einstellung): %1 = %2, %3 = %4</source>
            <comment>Tooltip</comment>
            <translation>Motor (manual setting): %1 = %2, %3 = %4</translation>
        </message>
        <message>
            <source>Motor %1: %2 = %3, %4 = %5</source>
            <comment>Tooltip</comment>
            <translation>Motor %1: %2 = %3, %4 = %5</translation>
        </message>
        <message>
            <source>Getriebe: %1 = %2, %3 = %4</source>
            <comment>Tooltip</comment>
            <translation>Gearbox: %1 = %2, %3 = %4</translation>
        </message>
        <message>
            <source>Antriebsregler</source>
            <comment>Diagram label</comment>
            <translation>Drive controller</translation>
        </message>
        <message>
            <source>Motor</source>
            <comment>Diagram label</comment>
            <translation>Motor</translation>
        </message>
        <message>
            <source>Getriebe</source>
            <comment>Diagram label</comment>
            <translation>Gearbox</translation>
        </message>
        <message>
            <source>Drehmoment %1 = %2&lt;br&gt;Drehzahl %3 = %4&lt;br&gt;Zeit [h:mm:ss] = %5</source>
            <comment>Tooltip</comment>
            <translation>Torque %1 = %2&lt;br&gt;Speed %3 = %4&lt;br&gt;Time [h:mm:ss] = %5</translation>
        </message>
    </context>
    <context>
        <name>HeatMapObject</name>
        <message>
            <source>%1 %2 [%3]</source>
            <comment>Axis title</comment>
            <translation>%1 %2 [%3]</translation>
        </message>
        <message>
            <source>Drehmoment am Getriebeabtrieb</source>
            <comment>Axis title</comment>
            <translation>Torque at gearbox output</translation>
        </message>
        <message>
            <source>Drehzahl am Getriebeabtrieb</source>
            <comment>Axis title</comment>
            <translation>Speed at gearbox output</translation>
        </message>
        <message>
            <source>%1 [%2]</source>
            <comment>Axis title</comment>
            <translation>%1 [%2]</translation>
        </message>
        <message>
            <source>Zeit</source>
            <comment>Axis title</comment>
            <translation>Time</translation>
        </message>
    </context>
    <context>
        <name>HelpLoader</name>
        <message>
            <source>Hilfe zum %1</source>
            <comment>MessageBox title</comment>
            <translation>Help on %1</translation>
        </message>
        <message>
            <source>Die Online-Hilfe kann nicht geladen werden: Die Datei %1 fehlt oder ist beschädigt. Installieren Sie %2 erneut.</source>
            <comment>MessageBox text</comment>
            <translation>The online help cannot be loaded: the file %1 is missing or damaged. Please reinstall %2.</translation>
        </message>
    </context>
    <context>
        <name>HelpViewerUI</name>
        <message>
            <source>Zurück</source>
            <comment>Button</comment>
            <translation>Back</translation>
        </message>
        <message>
            <source>Vorwärts</source>
            <comment>Button</comment>
            <translation>Forward</translation>
        </message>
        <message>
            <source>Startseite</source>
            <comment>Button</comment>
            <translation>Start page</translation>
        </message>
        <message>
            <source>Inhalt</source>
            <comment>Tab</comment>
            <translation>Contents</translation>
        </message>
        <message>
            <source>Index</source>
            <comment>Tab</comment>
            <translation>Index</translation>
        </message>
        <message>
            <source>Suchbegriff eingeben</source>
            <comment>Placeholder</comment>
            <translation>Type a search term</translation>
        </message>
        <message>
            <source>Kelvane-Hilfe</source>
            <comment>Window title</comment>
            <translation>Kelvane Help</translation>
        </message>
    </context>
    <context>
        <name>InternetProxyDialog</name>
        <message>
            <source>Keinen Proxy-Server verwenden</source>
            <comment>Checkbox</comment>
            <translation>Do not use a proxy server</translation>
        </message>
        <message>
            <source>Proxy-Einstellungen des Systems verwenden</source>
            <comment>Checkbox</comment>
            <translation>Use the system proxy settings</translation>
        </message>
        <message>
            <source>Manuelle Proxy-Einstellungen verwenden</source>
            <comment>Checkbox</comment>
            <translation>Use manual proxy settings</translation>
        </message>
        <message>
            <source>Adresse (HTTPS)</source>
            <comment>Label</comment>
            <translation>Address (HTTPS)</translation>
        </message>
        <message>
            <source>Port</source>
            <comment>Label</comment>
            <translation>Port</translation>
        </message>
        <message>
            <source>Benutzername</source>
            <comment>Label</comment>
            <translation>User name</translation>
        </message>
        <message>
            <source>Passwort</source>
            <comment>Label</comment>
            <translation>Password</translation>
        </message>
    </context>
    <context>
        <name>InternetProxyDialogPrivate</name>
        <message>
            <source>Proxy-Einstellungen</source>
            <comment>Window title</comment>
            <translation>Proxy settings</translation>
        </message>
        <message>
            <source>Verbindung testen</source>
            <comment>Button</comment>
            <translation>Test connection</translation>
        </message>
        <message>
            <source>Proxy-Einstellungen</source>
            <comment>MessageBox title</comment>
            <translation>Proxy settings</translation>
        </message>
        <message>
            <source>Das Passwort konnte nicht im Schlüsselbund des Systems gespeichert werden. Es gilt nur, bis das Programm beendet wird.</source>
            <comment>MessageBox text</comment>
            <translation>The password could not be stored in the system keyring. It applies only until the program is closed.</translation>
        </message>
        <message>
            <source>Verbindung wird getestet</source>
            <comment>Label</comment>
            <translation>Testing the connection…</translation>
        </message>
        <message>
            <source>Verbindungstest abbrechen</source>
            <comment>Button</comment>
            <translation>Cancel connection test</translation>
        </message>
        <message>
            <source>Verbindung erfolgreich</source>
            <comment>Label</comment>
            <translation>Connection successful</translation>
        </message>
        <message>
            <source>Verbindung fehlgeschlagen</source>
            <comment>Label</comment>
            <translation>Connection failed</translation>
        </message>
        <message>
            <source>Schlüsselbund antwortet nicht</source>
            <comment>Placeholder</comment>
            <translation>The keyring does not answer</translation>
        </message>
        <message>
            <source>Wird aus dem Schlüsselbund gelesen…</source>
            <comment>Placeholder</comment>
            <translation>Reading from the keyring…</translation>
        </message>
    </context>
    <context>
        <name>Kelvane</name>
        <message>
            <source>Projekt</source>
            <comment>Tab</comment>
            <translation>Project</translation>
        </message>
        <message>
            <source>Last-Matrix importieren</source>
            <comment>MessageBox title</comment>
            <translation>Import load matrix</translation>
        </message>
        <message>
            <source>Datei ist keine gültige Last-Matrix.</source>
            <comment>MessageBox text</comment>
            <translation>The file is not a valid load matrix.</translation>
        </message>
        <message>
            <source>Projekt wurde geändert</source>
            <comment>MessageBox title</comment>
            <translation>Project has been modified</translation>
        </message>
        <message>
            <source>Sollen die Änderungen am Projekt gespeichert werden?</source>
            <comment>MessageBox text</comment>
            <translation>Do you want to save the changes to the project?</translation>
        </message>
        <message>
            <source>Projekt öffnen</source>
            <comment>MessageBox title</comment>
            <translation>Open project</translation>
        </message>
        <message>
            <source>Projekt %1 wurde nicht gefunden.
Die Datei wurde möglicherweise verschoben, umbenannt oder gelöscht, oder das Laufwerk ist nicht erreichbar.</source>
            <comment>MessageBox text</comment>
            <translation>Project %1 was not found.
The file may have been moved, renamed or deleted, or the drive is not available.</translation>
        </message>
        <message>
            <source>Projekt %1 ist bereits geöffnet.</source>
            <comment>MessageBox text</comment>
            <translation>Project %1 is already open.</translation>
        </message>
        <message>
            <source>Projekt %1 kann nicht geöffnet werden, da es bereits in einer anderen Instanz oder von einem anderen Benutzer geöffnet ist.</source>
            <comment>MessageBox text</comment>
            <translation>Project %1 cannot be opened because it is already open in another instance or by another user.</translation>
        </message>
        <message>
            <source>Projekt %1 kann nicht geöffnet werden, da der Zugriff auf die Datei verweigert wurde.</source>
            <comment>MessageBox text</comment>
            <translation>Project %1 cannot be opened because access to the file was denied.</translation>
        </message>
        <message>
            <source>Die Projektdatei %1 konnte nicht gelesen werden.</source>
            <comment>MessageBox text</comment>
            <translation>The project file %1 could not be read.</translation>
        </message>
        <message>
            <source>Die Datei %1 ist keine gültige Projektdatei (*.kvn).</source>
            <comment>MessageBox text</comment>
            <translation>The file %1 is not a valid project file (*.kvn).</translation>
        </message>
        <message>
            <source>Projekt kann nicht geöffnet werden, keine gültige Projektdatei (*.kvn).</source>
            <comment>MessageBox text</comment>
            <translation>The project cannot be opened: not a valid project file (*.kvn).</translation>
        </message>
        <message>
            <source>Das Projekt enthält %1 Last-Matrizen, die Anzahl der erlaubten Last-Matrizen ist auf %2 begrenzt. Es wird nur die Anzahl der erlaubten Last-Matrizen ins Projekt geladen. Damit keine Daten verloren gehen, speichern Sie eine Kopie des Projekts in einem anderen Verzeichnis.</source>
            <comment>MessageBox text</comment>
            <translation>The project contains %1 load matrices, but the number of load matrices allowed is limited to %2. Only the allowed number of load matrices is loaded into the project. To avoid losing data, save a copy of the project in another folder.</translation>
        </message>
        <message>
            <source>Soll der Eintrag aus der Liste der zuletzt verwendeten Projekte entfernt werden?</source>
            <comment>MessageBox text</comment>
            <translation>Do you want to remove the entry from the list of recently used projects?</translation>
        </message>
        <message>
            <source>Last-Matrix ersetzen</source>
            <comment>MessageBox title</comment>
            <translation>Replace load matrix</translation>
        </message>
        <message>
            <source>Beim Ersetzen werden sämtliche markierten Elemente dieser Last-Matrix im Register Vergleich gelöscht.
Last-Matrix trotzdem ersetzen?</source>
            <comment>MessageBox text</comment>
            <translation>Replacing deletes all marked cells of this load matrix on the Comparison tab.
Replace the load matrix anyway?</translation>
        </message>
        <message>
            <source>Das Projekt konnte nicht in der Datei %1 gespeichert werden. %2</source>
            <comment>MessageBox text</comment>
            <translation>The project could not be saved in the file %1. %2</translation>
        </message>
        <message>
            <source>Projekt speichern</source>
            <comment>MessageBox title</comment>
            <translation>Save project</translation>
        </message>
        <message>
            <source>Das Projekt bleibt geöffnet und ist nicht gespeichert.</source>
            <comment>MessageBox text</comment>
            <translation>The project stays open and has not been saved.</translation>
        </message>
        <message>
            <source>Das Projekt ist nicht gespeichert. Sie können es unter einem anderen Namen speichern, die Änderungen verwerfen oder zum Projekt zurückkehren.</source>
            <comment>MessageBox text</comment>
            <translation>The project has not been saved. You can save it under another name, discard the changes or go back to the project.</translation>
        </message>
        <message>
            <source>Speichern unter…</source>
            <comment>Button</comment>
            <translation>Save as…</translation>
        </message>
        <message>
            <source>Änderungen verwerfen</source>
            <comment>Button</comment>
            <translation>Discard changes</translation>
        </message>
        <message>
            <source>Zurück zum Projekt</source>
            <comment>Button</comment>
            <translation>Back to the project</translation>
        </message>
    </context>
    <context>
        <name>KelvaneUI</name>
        <message>
            <source>3D-Last-Matrix</source>
            <comment>Tab</comment>
            <translation>3D load matrix</translation>
        </message>
        <message>
            <source>Systembereiche</source>
            <comment>Tab</comment>
            <translation>System ranges</translation>
        </message>
        <message>
            <source>Vergleich</source>
            <comment>Tab</comment>
            <translation>Comparison</translation>
        </message>
        <message>
            <source>Die 3D-Ansicht kann nicht geladen werden: Die Datei %1 fehlt oder ist beschädigt. Installieren Sie %2 erneut.</source>
            <comment>Label</comment>
            <translation>The 3D view cannot be loaded: the file %1 is missing or damaged. Please reinstall %2.</translation>
        </message>
    </context>
    <context>
        <name>LMDescriptionUI</name>
        <message>
            <source>Bezeichnung</source>
            <comment>Label</comment>
            <translation>Title</translation>
        </message>
        <message>
            <source>Beschreibung</source>
            <comment>Label</comment>
            <translation>Description</translation>
        </message>
    </context>
    <context>
        <name>LmLimitSettingsUI</name>
        <message>
            <source>Bereich einstellen</source>
            <comment>Window title</comment>
            <translation>Set range</translation>
        </message>
        <message>
            <source>Antriebsregler</source>
            <comment>Group box</comment>
            <translation>Drive controller</translation>
        </message>
        <message>
            <source>Nennwerte</source>
            <comment>Checkbox</comment>
            <translation>Rated values</translation>
        </message>
        <message>
            <source>Nennwerte des Antriebsreglers aus der Datenbank</source>
            <comment>Tooltip</comment>
            <translation>Rated values of the drive controller from the database</translation>
        </message>
        <message>
            <source>Manuelle Einstellung</source>
            <comment>Checkbox</comment>
            <translation>Manual setting</translation>
        </message>
        <message>
            <source>Taktfrequenz</source>
            <comment>Label</comment>
            <translation>Switching frequency</translation>
        </message>
        <message>
            <source>Motor</source>
            <comment>Group box</comment>
            <translation>Motor</translation>
        </message>
        <message>
            <source>Nennwerte des Motors aus der Datenbank</source>
            <comment>Tooltip</comment>
            <translation>Rated values of the motor from the database</translation>
        </message>
        <message>
            <source>Getriebe</source>
            <comment>Group box</comment>
            <translation>Gearbox</translation>
        </message>
        <message>
            <source>Werte frei definierbar, z. B. Nennwerte aus dem Katalog des Getriebemotors %1</source>
            <comment>Tooltip</comment>
            <translation>Values can be chosen freely, e.g. the rated values from the catalogue of gearmotor %1</translation>
        </message>
        <message>
            <source>Drehzahl am Eintrieb</source>
            <comment>Label</comment>
            <translation>Speed at gearbox input</translation>
        </message>
        <message>
            <source>Drehmoment am Abtrieb</source>
            <comment>Label</comment>
            <translation>Torque at gearbox output</translation>
        </message>
        <message>
            <source>Getriebeübersetzung %1 = %2</source>
            <comment>Label</comment>
            <translation>Gear ratio %1 = %2</translation>
        </message>
        <message>
            <source>Drehmomentkonstante für die Berechnung des Antriebsregler-Bereichs. Die Drehmomentkonstante wird aus Drehmoment und Strom des Motors berechnet.</source>
            <comment>Tooltip</comment>
            <translation>Torque constant used to compute the drive controller range. It is calculated from the torque and the current of the motor.</translation>
        </message>
        <message>
            <source>Ausgangsstrom</source>
            <comment>Label</comment>
            <translation>Output current</translation>
        </message>
        <message>
            <source>Ausgangsnennstrom</source>
            <comment>Label</comment>
            <translation>Rated output current</translation>
        </message>
        <message>
            <source>Drehzahl</source>
            <comment>Label</comment>
            <translation>Speed</translation>
        </message>
        <message>
            <source>Drehmoment</source>
            <comment>Label</comment>
            <translation>Torque</translation>
        </message>
        <message>
            <source>Strom</source>
            <comment>Label</comment>
            <translation>Current</translation>
        </message>
        <message>
            <source>Nenndrehzahl</source>
            <comment>Label</comment>
            <translation>Rated speed</translation>
        </message>
        <message>
            <source>Stillstandsdrehmoment</source>
            <comment>Label</comment>
            <translation>Stall torque</translation>
        </message>
        <message>
            <source>Bei hohen Drehzahlen ist das maximal zulässige Drehmoment für den Dauerbetrieb geringer als das Stillstandsdrehmoment, siehe Katalog (Drehmoment-Drehzahl-Kennlinie).</source>
            <comment>Tooltip</comment>
            <translation>At high speeds the maximum permissible torque for continuous operation is lower than the stall torque; see the catalogue (torque-speed curve).</translation>
        </message>
        <message>
            <source>Nennstrom</source>
            <comment>Label</comment>
            <translation>Rated current</translation>
        </message>
        <message>
            <source>Stillstandsstrom</source>
            <comment>Label</comment>
            <translation>Stall current</translation>
        </message>
        <message>
            <source>%1 = %2</source>
            <comment>Label</comment>
            <translation>%1 = %2</translation>
        </message>
        <message>
            <source>Drehmomentkonstante %1 = %2</source>
            <comment>Label</comment>
            <translation>Torque constant %1 = %2</translation>
        </message>
    </context>
    <context>
        <name>LoadBarUI</name>
        <message>
            <source>Last-Matrix importieren…</source>
            <comment>Button</comment>
            <translation>Import load matrix…</translation>
        </message>
    </context>
    <context>
        <name>LoadMatrixComparisonUI</name>
        <message>
            <source>Last-Matrizen vergleichen</source>
            <comment>MessageBox title</comment>
            <translation>Compare load matrices</translation>
        </message>
        <message>
            <source>Sie haben zweimal dieselbe Last-Matrix ausgewählt. Wählen Sie für den Vergleich zwei unterschiedliche Last-Matrizen.</source>
            <comment>MessageBox text</comment>
            <translation>You have selected the same load matrix twice. Select two different load matrices for the comparison.</translation>
        </message>
        <message>
            <source>Last-Matrix 1</source>
            <comment>Label</comment>
            <translation>Load matrix 1</translation>
        </message>
        <message>
            <source>Last-Matrix 2</source>
            <comment>Label</comment>
            <translation>Load matrix 2</translation>
        </message>
        <message>
            <source>Markierungen zurücksetzen</source>
            <comment>Button</comment>
            <translation>Clear marks</translation>
        </message>
        <message>
            <source>Markierte Elemente</source>
            <comment>Label</comment>
            <translation>Marked cells</translation>
        </message>
        <message>
            <source>Beschreibung</source>
            <comment>Label</comment>
            <translation>Description</translation>
        </message>
        <message>
            <source>Hier Beschreibung einfügen</source>
            <comment>Placeholder</comment>
            <translation>Enter the description here</translation>
        </message>
    </context>
    <context>
        <name>LoadMatrixLimitsUI</name>
        <message>
            <source>Antriebsregler</source>
            <comment>Checkbox</comment>
            <translation>Drive controller</translation>
        </message>
        <message>
            <source>Motor</source>
            <comment>Checkbox</comment>
            <translation>Motor</translation>
        </message>
        <message>
            <source>Getriebe</source>
            <comment>Checkbox</comment>
            <translation>Gearbox</translation>
        </message>
        <message>
            <source>Last-Matrix</source>
            <comment>Label</comment>
            <translation>Load matrix</translation>
        </message>
        <message>
            <source>Bereich einstellen…</source>
            <comment>Button</comment>
            <translation>Set range…</translation>
        </message>
        <message>
            <source>Elemente außerhalb des Bereichs markieren</source>
            <comment>Button</comment>
            <translation>Mark cells outside the ranges</translation>
        </message>
        <message>
            <source>Markierungen zurücksetzen</source>
            <comment>Button</comment>
            <translation>Clear marks</translation>
        </message>
        <message>
            <source>Markierte Elemente</source>
            <comment>Label</comment>
            <translation>Marked cells</translation>
        </message>
        <message>
            <source>Beschreibung</source>
            <comment>Label</comment>
            <translation>Description</translation>
        </message>
        <message>
            <source>Hier Beschreibung einfügen</source>
            <comment>Placeholder</comment>
            <translation>Enter a description here</translation>
        </message>
    </context>
    <context>
        <name>LoadMatrixMenuUI</name>
        <message>
            <source>&amp;Last-Matrix</source>
            <comment>Menu item</comment>
            <translation>&amp;Load matrix</translation>
        </message>
        <message>
            <source>&amp;Flottenübersicht…</source>
            <comment>Menu item</comment>
            <translation>&amp;Fleet overview…</translation>
        </message>
    </context>
    <context>
        <name>LoadMatrixSettingsUI</name>
        <message>
            <source>Last-Matrix</source>
            <comment>Window title</comment>
            <translation>Load matrix</translation>
        </message>
        <message>
            <source>Um Mittelpunkt spiegeln</source>
            <comment>Checkbox</comment>
            <translation>Mirror about the centre</translation>
        </message>
        <message>
            <source>Last-Matrix spiegeln</source>
            <comment>MessageBox title</comment>
            <translation>Mirror load matrix</translation>
        </message>
        <message>
            <source>Beim Spiegeln werden sämtliche markierten Elemente dieser Last-Matrix im Register Vergleich gelöscht.
Last-Matrix trotzdem spiegeln?</source>
            <comment>MessageBox text</comment>
            <translation>Mirroring deletes all marked cells of this load matrix on the Comparison tab.
Mirror the load matrix anyway?</translation>
        </message>
    </context>
    <context>
        <name>LoadMatrixViewerControls</name>
        <message>
            <source>Alle normalisieren</source>
            <comment>Checkbox</comment>
            <translation>Normalise all</translation>
        </message>
    </context>
    <context>
        <name>LoadMatrixViewerControlsUI</name>
        <message>
            <source>Auf die ausgewählte Säule zoomen</source>
            <comment>Tooltip</comment>
            <translation>Zoom to the selected bar</translation>
        </message>
        <message>
            <source>Verkleinern</source>
            <comment>Tooltip</comment>
            <translation>Zoom out</translation>
        </message>
        <message>
            <source>Zoom auf 100 %</source>
            <comment>Tooltip</comment>
            <translation>Zoom to 100 %</translation>
        </message>
        <message>
            <source>Vergrößern</source>
            <comment>Tooltip</comment>
            <translation>Zoom in</translation>
        </message>
        <message>
            <source>Schrägansicht von der Ecke: Drehmoment, Drehzahl und Zeit auf einen Blick</source>
            <comment>Tooltip</comment>
            <translation>Corner view: torque, speed and time at a glance</translation>
        </message>
    </context>
    <context>
        <name>LoadMatrixViewerUI</name>
        <message>
            <source>Die 3D-Ansicht ist nicht verfügbar, da in dieser Sitzung kein OpenGL-Kontext erstellt werden kann (zum Beispiel bei einer Remote-Sitzung ohne Grafikbeschleunigung).</source>
            <comment>Label</comment>
            <translation>The 3D view is not available because no OpenGL context can be created in this session (for example in a remote session without graphics acceleration).</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <comment>Checkbox</comment>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>3D-Ansicht wird vorbereitet …</source>
            <comment>Label</comment>
            <translation>Preparing the 3D view …</translation>
        </message>
        <message>
            <source>Feines Raster: Je %1 × %1 benachbarte Klassen sind als eine Säule gezeigt, ihre Zeiten addiert.</source>
            <comment>Label</comment>
            <translation>Fine grid: every %1 × %1 neighbouring buckets are shown as one bar, their times added.</translation>
        </message>
    </context>
    <context>
        <name>MenuBarHandler</name>
        <message>
            <source>Achse über die Zeit (Alterung)</source>
            <comment>Menu item</comment>
            <translation>Axis over time (ageing)</translation>
        </message>
        <message>
            <source>Achse in typgleichen Maschinen (Flottenvergleich)</source>
            <comment>Menu item</comment>
            <translation>Axis in identical machines (fleet comparison)</translation>
        </message>
        <message>
            <source>Achse in unterschiedlichen Systembereichen</source>
            <comment>Menu item</comment>
            <translation>Axis in different system ranges</translation>
        </message>
        <message>
            <source>&amp;Datei</source>
            <comment>Menu item</comment>
            <translation>&amp;File</translation>
        </message>
        <message>
            <source>Projekt &amp;neu</source>
            <comment>Menu item</comment>
            <translation>&amp;New project</translation>
        </message>
        <message>
            <source>Projekt ö&amp;ffnen…</source>
            <comment>Menu item</comment>
            <translation>&amp;Open project…</translation>
        </message>
        <message>
            <source>Projekt &amp;speichern</source>
            <comment>Menu item</comment>
            <translation>&amp;Save project</translation>
        </message>
        <message>
            <source>Projekt speichern &amp;unter…</source>
            <comment>Menu item</comment>
            <translation>Save project &amp;as…</translation>
        </message>
        <message>
            <source>&amp;Zuletzt verwendete Projekte</source>
            <comment>Menu item</comment>
            <translation>&amp;Recent projects</translation>
        </message>
        <message>
            <source>&amp;Beispielprojekt öffnen</source>
            <comment>Menu item</comment>
            <translation>Open sa&amp;mple project</translation>
        </message>
        <message>
            <source>Last-Matrix e&amp;xportieren</source>
            <comment>Menu item</comment>
            <translation>&amp;Export load matrix</translation>
        </message>
        <message>
            <source>B&amp;eenden</source>
            <comment>Menu item</comment>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>&amp;Einstellungen</source>
            <comment>Menu item</comment>
            <translation>&amp;Settings</translation>
        </message>
        <message>
            <source>&amp;Sprache</source>
            <comment>Menu item</comment>
            <translation>&amp;Language</translation>
        </message>
        <message>
            <source>&amp;Info</source>
            <comment>Menu item</comment>
            <translation>&amp;About</translation>
        </message>
        <message>
            <source>Nach &amp;Aktualisierungen suchen…</source>
            <comment>Menu item</comment>
            <translation>Check for &amp;updates…</translation>
        </message>
        <message>
            <source>%1…</source>
            <comment>Menu item</comment>
            <translation>%1…</translation>
        </message>
        <message>
            <source>&amp;Hilfe zum %1</source>
            <comment>Menu item</comment>
            <translation>&amp;Help on %1</translation>
        </message>
        <message>
            <source>Be&amp;richt exportieren…</source>
            <comment>Menu item</comment>
            <translation>Export re&amp;port…</translation>
        </message>
    </context>
    <context>
        <name>MenuBarUI</name>
        <message>
            <source>Nach Aktualisierungen suchen</source>
            <comment>MessageBox title</comment>
            <translation>Check for updates</translation>
        </message>
        <message>
            <source>Die Suche nach Aktualisierungen kann nicht geladen werden: Die Datei %1 fehlt oder ist beschädigt. Installieren Sie %2 erneut.</source>
            <comment>MessageBox text</comment>
            <translation>The update check cannot be loaded: the file %1 is missing or damaged. Please reinstall %2.</translation>
        </message>
    </context>
    <context>
        <name>NumericLineEdit</name>
        <message>
            <source>%1 .. %2</source>
            <comment>Tooltip</comment>
            <translation>%1 .. %2</translation>
        </message>
    </context>
    <context>
        <name>OnlineHelp</name>
        <message>
            <source>Hilfe zum %1</source>
            <comment>MessageBox title</comment>
            <translation>Help on %1</translation>
        </message>
        <message>
            <source>Die Online-Hilfe wurde im Verzeichnis %1 nicht gefunden. Installieren Sie den %2 erneut.</source>
            <comment>MessageBox text</comment>
            <translation>The online help was not found in the folder %1. Please reinstall %2.</translation>
        </message>
    </context>
    <context>
        <name>ProjectReportUI</name>
        <message>
            <source>Last-Matrix %1</source>
            <comment>Label</comment>
            <translation>Load matrix %1</translation>
        </message>
        <message>
            <source>Projektbericht</source>
            <comment>Label</comment>
            <translation>Project report</translation>
        </message>
        <message>
            <source>Projektbericht: %1</source>
            <comment>Label</comment>
            <translation>Project report: %1</translation>
        </message>
        <message>
            <source>Nicht gespeichertes Projekt</source>
            <comment>Label</comment>
            <translation>Unsaved project</translation>
        </message>
        <message>
            <source>Erstellt am %1 mit Kelvane V %2</source>
            <comment>Label</comment>
            <translation>Made on %1 with Kelvane V %2</translation>
        </message>
        <message>
            <source>Seite %1 von %2</source>
            <comment>Label</comment>
            <translation>Page %1 of %2</translation>
        </message>
        <message>
            <source>Projekt ohne Bezeichnung</source>
            <comment>Label</comment>
            <translation>Project without title</translation>
        </message>
        <message>
            <source>%1. %2</source>
            <comment>Label</comment>
            <translation>%1. %2</translation>
        </message>
        <message>
            <source>Projektdatei</source>
            <comment>Label</comment>
            <translation>Project file</translation>
        </message>
        <message>
            <source>Erstellt</source>
            <comment>Label</comment>
            <translation>Made</translation>
        </message>
        <message>
            <source>Last-Matrizen</source>
            <comment>Label</comment>
            <translation>Load matrices</translation>
        </message>
        <message>
            <source>Keine</source>
            <comment>Label</comment>
            <translation>None</translation>
        </message>
        <message>
            <source>Last-Matrix %1: %2</source>
            <comment>Label</comment>
            <translation>Load matrix %1: %2</translation>
        </message>
        <message>
            <source>Datei</source>
            <comment>Label</comment>
            <translation>File</translation>
        </message>
        <message>
            <source>Gespiegelt</source>
            <comment>Label</comment>
            <translation>Mirrored</translation>
        </message>
        <message>
            <source>Ja, um den Mittelpunkt</source>
            <comment>Label</comment>
            <translation>Yes, about the centre</translation>
        </message>
        <message>
            <source>Herkunft</source>
            <comment>Label</comment>
            <translation>Origin</translation>
        </message>
        <message>
            <source>Systembereiche</source>
            <comment>Label</comment>
            <translation>System ranges</translation>
        </message>
        <message>
            <source>Drehmoment</source>
            <comment>Column header</comment>
            <translation>Torque</translation>
        </message>
        <message>
            <source>Drehzahl</source>
            <comment>Column header</comment>
            <translation>Speed</translation>
        </message>
        <message>
            <source>Zeit [h:mm:ss]</source>
            <comment>Column header</comment>
            <translation>Time [h:mm:ss]</translation>
        </message>
        <message>
            <source>Markierte Elemente</source>
            <comment>Label</comment>
            <translation>Marked cells</translation>
        </message>
        <message>
            <source>Keine markierten Elemente.</source>
            <comment>Label</comment>
            <translation>No marked cells.</translation>
        </message>
        <message>
            <source>Die 3D-Ansicht fehlt in diesem Bericht: In dieser Sitzung kann kein OpenGL-Kontext erstellt werden, der sie zeichnet.</source>
            <comment>Label</comment>
            <translation>The 3D view is missing from this report: no OpenGL context to draw it can be created in this session.</translation>
        </message>
        <message>
            <source>3D-Last-Matrix</source>
            <comment>Label</comment>
            <translation>3D load matrix</translation>
        </message>
        <message>
            <source>Vergleich</source>
            <comment>Label</comment>
            <translation>Comparison</translation>
        </message>
        <message>
            <source>%1 – %2</source>
            <comment>Label</comment>
            <translation>%1 – %2</translation>
        </message>
        <message>
            <source>Das Projekt enthält keine Last-Matrix.</source>
            <comment>Label</comment>
            <translation>The project holds no load matrix.</translation>
        </message>
        <message>
            <source>Median</source>
            <comment>Column header</comment>
            <translation>Median</translation>
        </message>
        <message>
            <source>Die 3D-Ansicht fehlt in diesem Bericht: Die Datei %1 fehlt oder ist beschädigt.</source>
            <comment>Label</comment>
            <translation>The 3D view is missing from this report: the file %1 is missing or damaged.</translation>
        </message>
    </context>
    <context>
        <name>ReportExportUI</name>
        <message>
            <source>Der Bericht konnte nicht in die Datei %1 geschrieben werden.</source>
            <comment>MessageBox text</comment>
            <translation>The report could not be written to the file %1.</translation>
        </message>
        <message>
            <source>Bericht exportieren</source>
            <comment>Window title</comment>
            <translation>Export report</translation>
        </message>
        <message>
            <source>PDF-Dokument (*.pdf);;Alle Dateien (*)</source>
            <comment>File dialog filter</comment>
            <translation>PDF document (*.pdf);;All files (*)</translation>
        </message>
        <message>
            <source>Bericht exportieren</source>
            <comment>MessageBox title</comment>
            <translation>Export report</translation>
        </message>
    </context>
    <context>
        <name>SaveLoader</name>
        <message>
            <source>Kelvane-Projekt (*.kvn);;Alle Dateien (*)</source>
            <comment>File dialog filter</comment>
            <translation>Kelvane project (*.kvn);;All files (*)</translation>
        </message>
        <message>
            <source>Projekt öffnen</source>
            <comment>Window title</comment>
            <translation>Open project</translation>
        </message>
        <message>
            <source>Projekt öffnen</source>
            <comment>MessageBox title</comment>
            <translation>Open project</translation>
        </message>
        <message>
            <source>Das Projekt %1 wurde fehlerhaft gespeichert und kann nicht geöffnet werden.
Soll das Backup von vor dem letzten Speichern verwendet werden?</source>
            <comment>MessageBox text</comment>
            <translation>Project %1 was not saved correctly and cannot be opened.
Use the backup from before the last save?</translation>
        </message>
        <message>
            <source>Projekt speichern</source>
            <comment>Window title</comment>
            <translation>Save project</translation>
        </message>
        <message>
            <source>Projekt speichern</source>
            <comment>MessageBox title</comment>
            <translation>Save project</translation>
        </message>
        <message>
            <source>Projekt %1 ist schreibgeschützt. Um Änderungen zu speichern, wählen Sie ein anderes Verzeichnis.</source>
            <comment>MessageBox text</comment>
            <translation>Project %1 is write-protected. To save changes, choose another folder.</translation>
        </message>
        <message>
            <source>Beim Öffnen von Projekt %1 konnten nicht alle Last-Matrizen geladen werden. Damit keine Daten verloren gehen, speichern Sie eine Kopie des Projekts in einem anderen Verzeichnis.</source>
            <comment>MessageBox text</comment>
            <translation>Not all load matrices could be loaded when project %1 was opened. To avoid losing data, save a copy of the project in another folder.</translation>
        </message>
        <message>
            <source>Projekt %1 kann nicht gespeichert werden, da es bereits in einer anderen Instanz oder von einem anderen Benutzer geöffnet ist.</source>
            <comment>MessageBox text</comment>
            <translation>Project %1 cannot be saved because it is already open in another instance or by another user.</translation>
        </message>
        <message>
            <source>Last-Matrix importieren</source>
            <comment>MessageBox title</comment>
            <translation>Import load matrix</translation>
        </message>
        <message>
            <source>Datei ist keine gültige Last-Matrix.</source>
            <comment>MessageBox text</comment>
            <translation>The file is not a valid load matrix.</translation>
        </message>
        <message>
            <source>Last-Matrix importieren</source>
            <comment>Window title</comment>
            <translation>Import load matrix</translation>
        </message>
        <message>
            <source>Last-Matrix (*.json *.P00 *.P01 *.P10 *.P11);;Alle Dateien (*)</source>
            <comment>File dialog filter</comment>
            <translation>Load matrix (*.json *.P00 *.P01 *.P10 *.P11);;All files (*)</translation>
        </message>
        <message>
            <source>Last-Matrix exportieren</source>
            <comment>Window title</comment>
            <translation>Export load matrix</translation>
        </message>
        <message>
            <source>Last-Matrix (*.json);;Alle Dateien (*)</source>
            <comment>File dialog filter</comment>
            <translation>Load matrix (*.json);;All files (*)</translation>
        </message>
        <message>
            <source>Last-Matrix exportiert</source>
            <comment>MessageBox title</comment>
            <translation>Load matrix exported</translation>
        </message>
        <message>
            <source>Last-Matrix exportieren</source>
            <comment>MessageBox title</comment>
            <translation>Export load matrix</translation>
        </message>
        <message>
            <source>Die Last-Matrix konnte nicht in die Datei %1 exportiert werden.</source>
            <comment>MessageBox text</comment>
            <translation>The load matrix could not be exported to the file %1.</translation>
        </message>
        <message>
            <source>Die Projektdatei %1 wurde von einem anderen Programm umbenannt, verschoben oder gelöscht. Das Projekt wurde nicht gespeichert.</source>
            <comment>MessageBox text</comment>
            <translation>The project file %1 was renamed, moved or deleted by another program. The project has not been saved.</translation>
        </message>
        <message>
            <source>Bitte wählen Sie, wo das Projekt gespeichert werden soll.</source>
            <comment>MessageBox text</comment>
            <translation>Please choose where to save the project.</translation>
        </message>
    </context>
    <context>
        <name>SingleValueSelectionView</name>
        <message>
            <source>Drehmoment</source>
            <comment>Column header</comment>
            <translation>Torque</translation>
        </message>
        <message>
            <source>Drehzahl</source>
            <comment>Column header</comment>
            <translation>Speed</translation>
        </message>
        <message>
            <source>Zeit [h:mm:ss]</source>
            <comment>Column header</comment>
            <translation>Time [h:mm:ss]</translation>
        </message>
        <message>
            <source>Zeit</source>
            <comment>Column header</comment>
            <translation>Time</translation>
        </message>
    </context>
    <context>
        <name>SizingCandidatesUI</name>
        <message>
            <source>Motor</source>
            <comment>Column header</comment>
            <translation>Motor</translation>
        </message>
        <message>
            <source>Nenndrehzahl</source>
            <comment>Column header</comment>
            <translation>Rated speed</translation>
        </message>
        <message>
            <source>Auslastung</source>
            <comment>Column header</comment>
            <translation>Utilisation</translation>
        </message>
        <message>
            <source>Antriebsregler</source>
            <comment>Column header</comment>
            <translation>Drive controller</translation>
        </message>
        <message>
            <source>Nennstrom</source>
            <comment>Column header</comment>
            <translation>Rated current</translation>
        </message>
        <message>
            <source>Spitzenmoment</source>
            <comment>Column header</comment>
            <translation>Peak torque</translation>
        </message>
    </context>
    <context>
        <name>SizingMarginsUI</name>
        <message>
            <source>Grenzen der Auslegung</source>
            <comment>Window title</comment>
            <translation>Sizing margins</translation>
        </message>
        <message>
            <source>Knapp über</source>
            <comment>Label</comment>
            <translation>Tight above</translation>
        </message>
        <message>
            <source>Eine Auslastung über diesem Wert ist knapp, über 100 % überlastet.</source>
            <comment>Tooltip</comment>
            <translation>A utilisation above this value is tight, above 100 % over.</translation>
        </message>
        <message>
            <source>Überdimensioniert unter</source>
            <comment>Label</comment>
            <translation>Oversized below</translation>
        </message>
        <message>
            <source>Liegt die thermische Auslastung des Motors darunter, ist die Achse überdimensioniert.</source>
            <comment>Tooltip</comment>
            <translation>When the thermal utilisation of the motor lies below it, the axis is oversized.</translation>
        </message>
        <message>
            <source>Die Grenze für überdimensioniert muss unter der für knapp liegen.</source>
            <comment>Label</comment>
            <translation>The margin for oversized must lie below the one for tight.</translation>
        </message>
    </context>
    <context>
        <name>SizingPanelUI</name>
        <message>
            <source>Was würde passen…</source>
            <comment>Button</comment>
            <translation>What would fit…</translation>
        </message>
        <message>
            <source>Grenzen…</source>
            <comment>Button</comment>
            <translation>Margins…</translation>
        </message>
        <message>
            <source>Motoren und Antriebsregler der Kataloge, die diese Last tragen würden</source>
            <comment>Tooltip</comment>
            <translation>Motors and drive controllers of the catalogs that would carry this load</translation>
        </message>
        <message>
            <source>Ab welcher Auslastung eine Achse knapp oder überdimensioniert ist</source>
            <comment>Tooltip</comment>
            <translation>At which utilisation an axis is tight or oversized</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <comment>Label</comment>
            <translation>%1: %2</translation>
        </message>
    </context>
    <context>
        <name>SizingTexts</name>
        <message>
            <source>Auslegung</source>
            <comment>Label</comment>
            <translation>Sizing</translation>
        </message>
        <message>
            <source>Achse</source>
            <comment>Label</comment>
            <translation>Axis</translation>
        </message>
        <message>
            <source>Motor thermisch</source>
            <comment>Label</comment>
            <translation>Motor, thermal</translation>
        </message>
        <message>
            <source>Antriebsreglerstrom</source>
            <comment>Label</comment>
            <translation>Drive controller current</translation>
        </message>
        <message>
            <source>Spitzenmoment</source>
            <comment>Label</comment>
            <translation>Peak torque</translation>
        </message>
        <message>
            <source>Drehzahl</source>
            <comment>Label</comment>
            <translation>Speed</translation>
        </message>
        <message>
            <source>Getriebemoment</source>
            <comment>Label</comment>
            <translation>Gearbox torque</translation>
        </message>
        <message>
            <source>Getriebedrehzahl</source>
            <comment>Label</comment>
            <translation>Gearbox speed</translation>
        </message>
        <message>
            <source>im Rahmen</source>
            <comment>Label</comment>
            <translation>within</translation>
        </message>
        <message>
            <source>knapp</source>
            <comment>Label</comment>
            <translation>tight</translation>
        </message>
        <message>
            <source>überlastet</source>
            <comment>Label</comment>
            <translation>over</translation>
        </message>
        <message>
            <source>überdimensioniert</source>
            <comment>Label</comment>
            <translation>oversized</translation>
        </message>
        <message>
            <source>Der Steckplatz enthält keine Last-Matrix.</source>
            <comment>Tooltip</comment>
            <translation>The slot holds no load matrix.</translation>
        </message>
        <message>
            <source>Die Last-Matrix enthält keine Laufzeit.</source>
            <comment>Tooltip</comment>
            <translation>The load matrix holds no run time.</translation>
        </message>
        <message>
            <source>Die Getriebeübersetzung ist nicht bekannt.</source>
            <comment>Tooltip</comment>
            <translation>The gear ratio is not known.</translation>
        </message>
        <message>
            <source>Kein Stillstandsdrehmoment des Motors: Der Last-Matrix fehlt das Bezugsmoment, oder der manuelle Wert fehlt.</source>
            <comment>Tooltip</comment>
            <translation>No stall torque of the motor: the load matrix has no reference torque, or the manual value is missing.</translation>
        </message>
        <message>
            <source>Keine Drehmomentkonstante K_M: Der Motor fehlt im Katalog, oder sein Strom fehlt.</source>
            <comment>Tooltip</comment>
            <translation>No torque constant K_M: the motor is missing from the catalog, or its current is.</translation>
        </message>
        <message>
            <source>Kein Strom des Antriebsreglers: Er fehlt im Katalog, und kein Strom ist eingestellt.</source>
            <comment>Tooltip</comment>
            <translation>No drive controller current: it is missing from the catalog, and no current is set.</translation>
        </message>
        <message>
            <source>Der Motorbereich hat keine Drehzahl.</source>
            <comment>Tooltip</comment>
            <translation>The motor range has no speed.</translation>
        </message>
        <message>
            <source>Die Achse dreht sich nie: Es gibt kein Äquivalentmoment.</source>
            <comment>Tooltip</comment>
            <translation>The axis never turns: there is no equivalent torque.</translation>
        </message>
        <message>
            <source>Der Getriebebereich hat kein Drehmoment.</source>
            <comment>Tooltip</comment>
            <translation>The gearbox range has no torque.</translation>
        </message>
        <message>
            <source>Der Getriebebereich hat keine Drehzahl.</source>
            <comment>Tooltip</comment>
            <translation>The gearbox range has no speed.</translation>
        </message>
        <message>
            <source>Der Bereich ist ausgeschaltet.</source>
            <comment>Tooltip</comment>
            <translation>The range is switched off.</translation>
        </message>
        <message>
            <source>Die Last-Matrix liefert dafür keinen gültigen Wert.</source>
            <comment>Tooltip</comment>
            <translation>The load matrix gives no valid value for it.</translation>
        </message>
        <message>
            <source>Thermische Auslastung des Motors: M₁,eff / M₀ = %1 / %2
M₁,eff = M₂,eff / i, M₀ = Stillstandsdrehmoment des Motorbereichs</source>
            <comment>Tooltip</comment>
            <translation>Thermal utilisation of the motor: M₁,RMS / M₀ = %1 / %2
M₁,RMS = M₂,RMS / i, M₀ = stall torque of the motor range</translation>
        </message>
        <message>
            <source>Auslastung des Antriebsreglers: I₁,eff / I₂PU = %1 / %2
I₁,eff = M₁,eff / K_M mit K_M = %3, I₂PU = Strom des Antriebsreglerbereichs</source>
            <comment>Tooltip</comment>
            <translation>Utilisation of the drive controller: I₁,RMS / I₂PU = %1 / %2
I₁,RMS = M₁,RMS / K_M with K_M = %3, I₂PU = current of the drive controller range</translation>
        </message>
        <message>
            <source>Spitzenmoment gegen das Moment des Antriebsreglers: M₂,max / M₂ = %1 / %2
M₂ = K_M · I₂PU · i</source>
            <comment>Tooltip</comment>
            <translation>Peak torque against the torque of the drive controller: M₂,max / M₂ = %1 / %2
M₂ = K_M · I₂PU · i</translation>
        </message>
        <message>
            <source>Spitzendrehzahl gegen die Drehzahl des Motorbereichs: n₂,max / n₂ = %1 / %2</source>
            <comment>Tooltip</comment>
            <translation>Peak speed against the speed of the motor range: n₂,max / n₂ = %1 / %2</translation>
        </message>
        <message>
            <source>Äquivalentmoment gegen das Drehmoment des Getriebebereichs: M₂,äq / M₂ = %1 / %2</source>
            <comment>Tooltip</comment>
            <translation>Equivalent torque against the torque of the gearbox range: M₂,eq / M₂ = %1 / %2</translation>
        </message>
        <message>
            <source>Spitzendrehzahl am Eintrieb gegen die Drehzahl des Getriebebereichs: n₁,max / n₁ = %1 / %2
n₁,max = i · n₂,max</source>
            <comment>Tooltip</comment>
            <translation>Peak input speed against the speed of the gearbox range: n₁,max / n₁ = %1 / %2
n₁,max = i · n₂,max</translation>
        </message>
        <message>
            <source>Im Rahmen: zwischen %1 und %2</source>
            <comment>Tooltip</comment>
            <translation>Within: between %1 and %2</translation>
        </message>
        <message>
            <source>Überdimensioniert: unter %1</source>
            <comment>Tooltip</comment>
            <translation>Oversized: below %1</translation>
        </message>
        <message>
            <source>Nicht gebildet: %1</source>
            <comment>Tooltip</comment>
            <translation>Not formed: %1</translation>
        </message>
        <message>
            <source>Keine Auslastung ließ sich bilden.</source>
            <comment>Tooltip</comment>
            <translation>No utilisation could be formed.</translation>
        </message>
        <message>
            <source>Was würde passen</source>
            <comment>Window title</comment>
            <translation>What would fit</translation>
        </message>
        <message>
            <source>Motoren</source>
            <comment>Group box</comment>
            <translation>Motors</translation>
        </message>
        <message>
            <source>Antriebsregler</source>
            <comment>Group box</comment>
            <translation>Drive controllers</translation>
        </message>
        <message>
            <source>eingestellt</source>
            <comment>Label</comment>
            <translation>configured</translation>
        </message>
        <message>
            <source>Antriebsregler der Familie %1, deren Nennstrom bei %2 kHz den Effektivstrom I₁,eff = %3 mit höchstens %4 trägt; die kleinsten zuerst:</source>
            <comment>Label</comment>
            <translation>Drive controllers of the family %1 whose rated current at %2 kHz carries the RMS current I₁,RMS = %3 at no more than %4; smallest first:</translation>
        </message>
        <message>
            <source>Kein Motor des Katalogs trägt diese Last.</source>
            <comment>Label</comment>
            <translation>No motor of the catalog carries this load.</translation>
        </message>
        <message>
            <source>Keine Auswahl möglich: %1</source>
            <comment>Label</comment>
            <translation>No choice possible: %1</translation>
        </message>
        <message>
            <source>Der Motorkatalog %1 wurde nicht gefunden.</source>
            <comment>Label</comment>
            <translation>The motor catalog %1 was not found.</translation>
        </message>
        <message>
            <source>Der Motorkatalog %1 kann nicht gelesen werden.</source>
            <comment>Label</comment>
            <translation>The motor catalog %1 cannot be read.</translation>
        </message>
        <message>
            <source>Kein Antriebsregler dieser Familie trägt diese Last.</source>
            <comment>Label</comment>
            <translation>No drive controller of this family carries this load.</translation>
        </message>
        <message>
            <source>Die Last-Matrix nennt keinen Typ des Antriebsreglers.</source>
            <comment>Label</comment>
            <translation>The load matrix names no drive controller type.</translation>
        </message>
        <message>
            <source>Der Antriebsreglerkatalog %1 wurde nicht gefunden.</source>
            <comment>Label</comment>
            <translation>The drive controller catalog %1 was not found.</translation>
        </message>
        <message>
            <source>Der Antriebsreglerkatalog %1 kann nicht gelesen werden.</source>
            <comment>Label</comment>
            <translation>The drive controller catalog %1 cannot be read.</translation>
        </message>
        <message>
            <source>Knapp: über %1, höchstens 100 %</source>
            <comment>Tooltip</comment>
            <translation>Tight: above %1, at most 100 %</translation>
        </message>
        <message>
            <source>Überlastet: über 100 %</source>
            <comment>Tooltip</comment>
            <translation>Over: above 100 %</translation>
        </message>
        <message>
            <source>Überlastet, wenn eine Auslastung über 100 % liegt; sonst knapp, wenn eine über %1 liegt; sonst überdimensioniert, wenn die thermische Auslastung des Motors unter %2 liegt; sonst im Rahmen.</source>
            <comment>Tooltip</comment>
            <translation>Over when a utilisation is above 100 %; else tight when one is above %1; else oversized when the thermal utilisation of the motor is below %2; else within.</translation>
        </message>
        <message>
            <source>Motoren, deren M₀ das effektive Motormoment M₁,eff = %1 mit höchstens %2 trägt und deren Nenndrehzahl die Spitzendrehzahl n₁,max = %3 erreicht, bei i = %4; die kleinsten zuerst:</source>
            <comment>Label</comment>
            <translation>Motors whose M₀ carries the RMS motor torque M₁,RMS = %1 at no more than %2 and whose rated speed reaches the peak speed n₁,max = %3, at i = %4; smallest first:</translation>
        </message>
    </context>
    <context>
        <name>SystemError</name>
        <message>
            <source>Auf dem Datenträger ist nicht genügend Speicherplatz frei.</source>
            <comment>MessageBox text</comment>
            <translation>There is not enough free space on the drive.</translation>
        </message>
        <message>
            <source>Ihr Speicherkontingent auf dem Datenträger ist erschöpft.</source>
            <comment>MessageBox text</comment>
            <translation>Your disk quota on the drive is used up.</translation>
        </message>
        <message>
            <source>Der Zugriff auf die Datei wurde verweigert.</source>
            <comment>MessageBox text</comment>
            <translation>Access to the file was denied.</translation>
        </message>
        <message>
            <source>Der Datenträger ist schreibgeschützt.</source>
            <comment>MessageBox text</comment>
            <translation>The drive is write-protected.</translation>
        </message>
        <message>
            <source>Beim Schreiben auf den Datenträger ist ein Ein-/Ausgabefehler aufgetreten.</source>
            <comment>MessageBox text</comment>
            <translation>An input/output error occurred while writing to the drive.</translation>
        </message>
        <message>
            <source>Die Datei ist zu groß.</source>
            <comment>MessageBox text</comment>
            <translation>The file is too large.</translation>
        </message>
        <message>
            <source>Der Ordner der Datei wurde nicht gefunden.</source>
            <comment>MessageBox text</comment>
            <translation>The folder of the file was not found.</translation>
        </message>
        <message>
            <source>Das Laufwerk ist nicht erreichbar.</source>
            <comment>MessageBox text</comment>
            <translation>The drive cannot be reached.</translation>
        </message>
        <message>
            <source>Der Dateiname ist zu lang.</source>
            <comment>MessageBox text</comment>
            <translation>The file name is too long.</translation>
        </message>
        <message>
            <source>Unter diesem Namen gibt es bereits einen Ordner.</source>
            <comment>MessageBox text</comment>
            <translation>A folder of this name already exists.</translation>
        </message>
        <message>
            <source>Unter diesem Namen gibt es keine gewöhnliche Datei.</source>
            <comment>MessageBox text</comment>
            <translation>This name does not stand for an ordinary file.</translation>
        </message>
        <message>
            <source>Systemfehler %1 (%2).</source>
            <comment>MessageBox text</comment>
            <translation>System error %1 (%2).</translation>
        </message>
    </context>
    <context>
        <name>TimeBase</name>
        <message>
            <source>Sekunden</source>
            <comment>Combo box item</comment>
            <translation>Seconds</translation>
        </message>
        <message>
            <source>Minuten</source>
            <comment>Combo box item</comment>
            <translation>Minutes</translation>
        </message>
        <message>
            <source>Stunden</source>
            <comment>Combo box item</comment>
            <translation>Hours</translation>
        </message>
        <message>
            <source>Tage</source>
            <comment>Combo box item</comment>
            <translation>Days</translation>
        </message>
        <message>
            <source>Monate</source>
            <comment>Combo box item</comment>
            <translation>Months</translation>
        </message>
        <message>
            <source>Jahre</source>
            <comment>Combo box item</comment>
            <translation>Years</translation>
        </message>
        <message>
            <source>Linear</source>
            <comment>Combo box item</comment>
            <translation>Linear</translation>
        </message>
        <message>
            <source>Logarithmisch</source>
            <comment>Combo box item</comment>
            <translation>Logarithmic</translation>
        </message>
    </context>
    <context>
        <name>TitleDescriptionUI</name>
        <message>
            <source>Bezeichnung</source>
            <comment>Label</comment>
            <translation>Title</translation>
        </message>
        <message>
            <source>Beschreibung</source>
            <comment>Label</comment>
            <translation>Description</translation>
        </message>
        <message>
            <source>Last-Matrizen</source>
            <comment>Label</comment>
            <translation>Load matrices</translation>
        </message>
        <message>
            <source>Hier Bezeichnung einfügen</source>
            <comment>Placeholder</comment>
            <translation>Enter the title here</translation>
        </message>
        <message>
            <source>Hier Beschreibung einfügen</source>
            <comment>Placeholder</comment>
            <translation>Enter the description here</translation>
        </message>
    </context>
    <context>
        <name>Unit</name>
        <message>
            <source>%1 %2</source>
            <comment>Value with unit</comment>
            <translation>%1 %2</translation>
        </message>
        <message>
            <source>d</source>
            <comment>Unit</comment>
            <translation>d</translation>
        </message>
        <message>
            <source>m</source>
            <comment>Unit</comment>
            <translation>mo</translation>
        </message>
        <message>
            <source>a</source>
            <comment>Unit</comment>
            <translation>yr</translation>
        </message>
        <message>
            <source>%1 %</source>
            <comment>Value with unit</comment>
            <translation>%1 %</translation>
        </message>
        <message>
            <source>Byte</source>
            <comment>Unit</comment>
            <translation>bytes</translation>
        </message>
    </context>
    <context>
        <name>VantorHelp</name>
        <message>
            <source>Die Hilfe-Datei %1 kann nicht geöffnet werden.</source>
            <comment>Label</comment>
            <translation>The help file %1 cannot be opened.</translation>
        </message>
    </context>
    <context>
        <name>VantorInformation</name>
        <message>
            <source>Antriebsregler</source>
            <comment>Label</comment>
            <translation>Drive controller</translation>
        </message>
        <message>
            <source>Motor</source>
            <comment>Label</comment>
            <translation>Motor</translation>
        </message>
        <message>
            <source>Getriebe</source>
            <comment>Label</comment>
            <translation>Gearbox</translation>
        </message>
        <message>
            <source>Benutzername</source>
            <comment>Label</comment>
            <translation>User name</translation>
        </message>
        <message>
            <source>E-Mail</source>
            <comment>Label</comment>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>Unternehmen</source>
            <comment>Label</comment>
            <translation>Company</translation>
        </message>
        <message>
            <source>Kommentar</source>
            <comment>Label</comment>
            <translation>Comment</translation>
        </message>
        <message>
            <source>Datum</source>
            <comment>Label</comment>
            <translation>Date</translation>
        </message>
    </context>
    <context>
        <name>ViewExport</name>
        <message>
            <source>Die Datei %1 konnte nicht geschrieben werden.</source>
            <comment>MessageBox text</comment>
            <translation>The file %1 could not be written.</translation>
        </message>
        <message>
            <source>Bild speichern</source>
            <comment>Window title</comment>
            <translation>Save picture</translation>
        </message>
        <message>
            <source>PNG-Bild (*.png);;Alle Dateien (*)</source>
            <comment>File dialog filter</comment>
            <translation>PNG image (*.png);;All files (*)</translation>
        </message>
        <message>
            <source>SVG-Grafik (*.svg);;Alle Dateien (*)</source>
            <comment>File dialog filter</comment>
            <translation>SVG graphic (*.svg);;All files (*)</translation>
        </message>
        <message>
            <source>Bild speichern</source>
            <comment>MessageBox title</comment>
            <translation>Save picture</translation>
        </message>
        <message>
            <source>Tabelle speichern</source>
            <comment>Window title</comment>
            <translation>Save table</translation>
        </message>
        <message>
            <source>CSV-Datei (*.csv);;Alle Dateien (*)</source>
            <comment>File dialog filter</comment>
            <translation>CSV file (*.csv);;All files (*)</translation>
        </message>
        <message>
            <source>Tabelle speichern</source>
            <comment>MessageBox title</comment>
            <translation>Save table</translation>
        </message>
    </context>
    <context>
        <name>WebUpdaterDialog</name>
        <message>
            <source>Version unterstützt keine Suche nach Aktualisierung beim Start</source>
            <comment>Tooltip</comment>
            <translation>This version does not support checking for updates at start</translation>
        </message>
        <message>
            <source>Nach Aktualisierungen suchen</source>
            <comment>Window title</comment>
            <translation>Check for updates</translation>
        </message>
        <message>
            <source>Diese Version</source>
            <comment>Label</comment>
            <translation>This version</translation>
        </message>
        <message>
            <source>Beim Start des KVN nach Aktualisierungen suchen</source>
            <comment>Checkbox</comment>
            <translation>Check for updates when KVN starts</translation>
        </message>
        <message>
            <source>Erneut suchen</source>
            <comment>Button</comment>
            <translation>Search again</translation>
        </message>
        <message>
            <source>Proxy-Einstellungen…</source>
            <comment>Button</comment>
            <translation>Proxy settings…</translation>
        </message>
        <message>
            <source>Verfügbare Version</source>
            <comment>Label</comment>
            <translation>Available version</translation>
        </message>
        <message>
            <source>Setup-Datei</source>
            <comment>Label</comment>
            <translation>Setup file</translation>
        </message>
        <message>
            <source>Größe</source>
            <comment>Label</comment>
            <translation>Size</translation>
        </message>
        <message>
            <source>Hash-Code prüfen</source>
            <comment>Button</comment>
            <translation>Check hash code</translation>
        </message>
        <message>
            <source>Verzeichnis öffnen</source>
            <comment>Button</comment>
            <translation>Open folder</translation>
        </message>
        <message>
            <source>Schließen</source>
            <comment>Button</comment>
            <translation>Close</translation>
        </message>
        <message>
            <source>Suche nach Aktualisierung läuft</source>
            <comment>Label</comment>
            <translation>Checking for updates…</translation>
        </message>
        <message>
            <source>Suche nach Aktualisierung fehlgeschlagen, prüfen Sie die Proxy-Einstellungen und die Internetverbindung.</source>
            <comment>Label</comment>
            <translation>The update check failed. Please check the proxy settings and the internet connection.</translation>
        </message>
        <message>
            <source>Die Setup-Datei wurde als %1 gespeichert.</source>
            <comment>Label</comment>
            <translation>The setup file was saved as %1.</translation>
        </message>
        <message>
            <source>Hash-Code (%1)</source>
            <comment>Label</comment>
            <translation>Hash code (%1)</translation>
        </message>
        <message>
            <source>Hash-Code</source>
            <comment>Label</comment>
            <translation>Hash code</translation>
        </message>
        <message>
            <source>Diese Version kann nicht verglichen werden.</source>
            <comment>Label</comment>
            <translation>This version cannot be compared.</translation>
        </message>
        <message>
            <source>Die verfügbare Version des KVN ist aktueller.</source>
            <comment>Label</comment>
            <translation>The available version of KVN is newer.</translation>
        </message>
        <message>
            <source>Sie verwenden die aktuellste Version des KVN.</source>
            <comment>Label</comment>
            <translation>You are using the latest version of KVN.</translation>
        </message>
        <message>
            <source>Setup-Datei speichern</source>
            <comment>Window title</comment>
            <translation>Save setup file</translation>
        </message>
        <message>
            <source>Setup-Datei (%1)</source>
            <comment>File dialog filter</comment>
            <translation>Setup file (%1)</translation>
        </message>
        <message>
            <source>Der Download konnte nicht gestartet werden. Die Setup-Datei wurde nicht gespeichert.</source>
            <comment>Label</comment>
            <translation>The download could not be started. The setup file was not saved.</translation>
        </message>
        <message>
            <source>Download abbrechen</source>
            <comment>Button</comment>
            <translation>Cancel download</translation>
        </message>
        <message>
            <source>Setup-Datei herunterladen…</source>
            <comment>Button</comment>
            <translation>Download setup file…</translation>
        </message>
        <message>
            <source>Die Setup-Datei konnte nicht heruntergeladen werden und wurde nicht gespeichert. Prüfen Sie die Proxy-Einstellungen und die Internetverbindung.</source>
            <comment>Label</comment>
            <translation>The setup file could not be downloaded and was not saved. Please check the proxy settings and the internet connection.</translation>
        </message>
        <message>
            <source>Das heruntergeladene Paket ist beschädigt. Die Setup-Datei wurde nicht gespeichert.</source>
            <comment>Label</comment>
            <translation>The downloaded package is damaged. The setup file was not saved.</translation>
        </message>
        <message>
            <source>Die entpackte Setup-Datei stimmt nicht mit ihrem Hash-Code überein und wurde nicht gespeichert.</source>
            <comment>Label</comment>
            <translation>The unpacked setup file does not match its hash code and was not saved.</translation>
        </message>
        <message>
            <source>Die Setup-Datei konnte nicht als %1 gespeichert werden.</source>
            <comment>Label</comment>
            <translation>The setup file could not be saved as %1.</translation>
        </message>
        <message>
            <source>Hash-Code prüfen</source>
            <comment>MessageBox title</comment>
            <translation>Check hash code</translation>
        </message>
        <message>
            <source>Die Setup-Datei wurde nicht vollständig heruntergeladen.</source>
            <comment>MessageBox text</comment>
            <translation>The setup file was not downloaded completely.</translation>
        </message>
        <message>
            <source>Die Setup-Datei ist nicht mehr vorhanden.</source>
            <comment>MessageBox text</comment>
            <translation>The setup file no longer exists.</translation>
        </message>
        <message>
            <source>Der Hash-Code stimmt überein, die Setup-Datei kann ausgeführt werden.</source>
            <comment>MessageBox text</comment>
            <translation>The hash code matches; the setup file can be run.</translation>
        </message>
        <message>
            <source>Die Setup-Datei wurde verändert und sollte auf keinen Fall ausgeführt werden!</source>
            <comment>MessageBox text</comment>
            <translation>The setup file has been modified and must not be run under any circumstances!</translation>
        </message>
        <message>
            <source>Suche läuft…</source>
            <comment>Label</comment>
            <translation>Searching…</translation>
        </message>
        <message>
            <source>Letzte Suche: %1</source>
            <comment>Label</comment>
            <translation>Last search: %1</translation>
        </message>
        <message>
            <source>Version „%1“ statt „%2“</source>
            <comment>Label</comment>
            <translation>version “%1” instead of “%2”</translation>
        </message>
        <message>
            <source>Setup-Datei „%1“ statt „%2“</source>
            <comment>Label</comment>
            <translation>setup file “%1” instead of “%2”</translation>
        </message>
        <message>
            <source>Größe %1 statt %2</source>
            <comment>Label</comment>
            <translation>size %1 instead of %2</translation>
        </message>
        <message>
            <source>ein anderer Hash-Code</source>
            <comment>Label</comment>
            <translation>a different hash code</translation>
        </message>
        <message>
            <source>Das heruntergeladene Paket ist nicht das angekündigte und wurde nicht gespeichert: %1.</source>
            <comment>Label</comment>
            <translation>The downloaded package is not the one announced and was not saved: %1.</translation>
        </message>
    </context>
    <context>
        <name>WrappingLabel</name>
        <message>
            <source>Kopieren</source>
            <comment>Menu item</comment>
            <translation>Copy</translation>
        </message>
    </context>
    <context>
        <name>helpabout</name>
        <message>
            <source>Info</source>
            <comment>Window title</comment>
            <translation>About</translation>
        </message>
        <message>
            <source>Copyright ©</source>
            <comment>Label</comment>
            <translation>Copyright ©</translation>
        </message>
        <message>
            <source>Benutzername: %1&lt;br&gt;Rechnername: %2</source>
            <comment>Label</comment>
            <translation>User name: %1&lt;br&gt;Computer name: %2</translation>
        </message>
    </context>
    <context>
        <name>utilities</name>
        <message>
            <source>Blau</source>
            <comment>Checkbox</comment>
            <translation>Blue</translation>
        </message>
        <message>
            <source>Grün</source>
            <comment>Checkbox</comment>
            <translation>Green</translation>
        </message>
        <message>
            <source>Gelb</source>
            <comment>Checkbox</comment>
            <translation>Yellow</translation>
        </message>
        <message>
            <source>Rot</source>
            <comment>Checkbox</comment>
            <translation>Red</translation>
        </message>
        <message>
            <source>Magenta</source>
            <comment>Checkbox</comment>
            <translation>Magenta</translation>
        </message>
        <message>
            <source>Orange</source>
            <comment>Checkbox</comment>
            <translation>Orange</translation>
        </message>
        <message>
            <source>Lila</source>
            <comment>Checkbox</comment>
            <translation>Purple</translation>
        </message>
        <message>
            <source>Cyan</source>
            <comment>Checkbox</comment>
            <translation>Cyan</translation>
        </message>
        <message>
            <source>Grau</source>
            <comment>Checkbox</comment>
            <translation>Grey</translation>
        </message>
        <message>
            <source>Dunkelrot</source>
            <comment>Checkbox</comment>
            <translation>Dark red</translation>
        </message>
        <message>
            <source>max. %1 Zeichen</source>
            <comment>Tooltip</comment>
            <translation>max. %1 characters</translation>
        </message>
    </context>
</TS>
