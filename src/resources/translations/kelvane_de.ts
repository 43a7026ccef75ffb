<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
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
            <translation>Getriebe %1</translation>
        </message>
        <message>
            <source>%1, Achse %2</source>
            <comment>Label</comment>
            <translation>%1, Achse %2</translation>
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
            <translation>Drehmoment</translation>
        </message>
        <message>
            <source>Drehzahl</source>
            <comment>Column header</comment>
            <translation>Drehzahl</translation>
        </message>
        <message>
            <source>Wert 1</source>
            <comment>Column header</comment>
            <translation>Wert 1</translation>
        </message>
        <message>
            <source>Wert 2</source>
            <comment>Column header</comment>
            <translation>Wert 2</translation>
        </message>
    </context>
    <context>
        <name>ExportMenuUI</name>
        <message>
            <source>Bild kopieren</source>
            <comment>Menu item</comment>
            <translation>Bild kopieren</translation>
        </message>
        <message>
            <source>Als PNG-Bild speichern…</source>
            <comment>Menu item</comment>
            <translation>Als PNG-Bild speichern…</translation>
        </message>
        <message>
            <source>Als SVG-Grafik speichern…</source>
            <comment>Menu item</comment>
            <translation>Als SVG-Grafik speichern…</translation>
        </message>
        <message>
            <source>Tabelle als CSV-Datei speichern…</source>
            <comment>Menu item</comment>
            <translation>Tabelle als CSV-Datei speichern…</translation>
        </message>
    </context>
    <context>
        <name>FigureRows</name>
        <message>
            <source>Kennwerte</source>
            <comment>Label</comment>
            <translation>Kennwerte</translation>
        </message>
        <message>
            <source>eff</source>
            <comment>Label</comment>
            <translation>eff</translation>
        </message>
        <message>
            <source>Laufzeit</source>
            <comment>Label</comment>
            <translation>Laufzeit</translation>
        </message>
        <message>
            <source>Summe der Zeiten aller Zellen</source>
            <comment>Tooltip</comment>
            <translation>Summe der Zeiten aller Zellen</translation>
        </message>
        <message>
            <source>Stillstand</source>
            <comment>Label</comment>
            <translation>Stillstand</translation>
        </message>
        <message>
            <source>Anteil der Laufzeit in der Drehzahlklasse, die 0 min⁻¹ enthält</source>
            <comment>Tooltip</comment>
            <translation>Anteil der Laufzeit in der Drehzahlklasse, die 0 min⁻¹ enthält</translation>
        </message>
        <message>
            <source>Mittlere Drehzahl %1</source>
            <comment>Label</comment>
            <translation>Mittlere Drehzahl %1</translation>
        </message>
        <message>
            <source>Zeitgewichteter Mittelwert des Drehzahlbetrags: Σ t·|n₂| / Σ t</source>
            <comment>Tooltip</comment>
            <translation>Zeitgewichteter Mittelwert des Drehzahlbetrags: Σ t·|n₂| / Σ t</translation>
        </message>
        <message>
            <source>Effektivmoment %1</source>
            <comment>Label</comment>
            <translation>Effektivmoment %1</translation>
        </message>
        <message>
            <source>Zeitgewichteter quadratischer Mittelwert: √(Σ t·M₂² / Σ t)</source>
            <comment>Tooltip</comment>
            <translation>Zeitgewichteter quadratischer Mittelwert: √(Σ t·M₂² / Σ t)</translation>
        </message>
        <message>
            <source>Spitzenmoment %1</source>
            <comment>Label</comment>
            <translation>Spitzenmoment %1</translation>
        </message>
        <message>
            <source>Größter Betrag der mittleren Drehmomente der Klassen mit Laufzeit</source>
            <comment>Tooltip</comment>
            <translation>Größter Betrag der mittleren Drehmomente der Klassen mit Laufzeit</translation>
        </message>
        <message>
            <source>Spitzendrehzahl %1</source>
            <comment>Label</comment>
            <translation>Spitzendrehzahl %1</translation>
        </message>
        <message>
            <source>Größter Betrag der mittleren Drehzahlen der Klassen mit Laufzeit</source>
            <comment>Tooltip</comment>
            <translation>Größter Betrag der mittleren Drehzahlen der Klassen mit Laufzeit</translation>
        </message>
        <message>
            <source>Äquivalentmoment %1</source>
            <comment>Label</comment>
            <translation>Äquivalentmoment %1</translation>
        </message>
        <message>
            <source>äq</source>
            <comment>Label</comment>
            <translation>äq</translation>
        </message>
        <message>
            <source>Kubischer Mittelwert, nach Umdrehungen gewichtet: ∛(Σ |n₂|·t·|M₂|³ / Σ |n₂|·t)</source>
            <comment>Tooltip</comment>
            <translation>Kubischer Mittelwert, nach Umdrehungen gewichtet: ∛(Σ |n₂|·t·|M₂|³ / Σ |n₂|·t)</translation>
        </message>
        <message>
            <source>Getriebeübersetzung %1</source>
            <comment>Label</comment>
            <translation>Getriebeübersetzung %1</translation>
        </message>
        <message>
            <source>Motordrehzahl / Abtriebsdrehzahl</source>
            <comment>Tooltip</comment>
            <translation>Motordrehzahl / Abtriebsdrehzahl</translation>
        </message>
        <message>
            <source>Mittlere Motordrehzahl %1</source>
            <comment>Label</comment>
            <translation>Mittlere Motordrehzahl %1</translation>
        </message>
        <message>
            <source>Mittlere Drehzahl am Getriebeeingang: i · |n₂|</source>
            <comment>Tooltip</comment>
            <translation>Mittlere Drehzahl am Getriebeeingang: i · |n₂|</translation>
        </message>
        <message>
            <source>Effektives Motormoment %1</source>
            <comment>Label</comment>
            <translation>Effektives Motormoment %1</translation>
        </message>
        <message>
            <source>Effektivmoment am Getriebeeingang: M₂,eff / i</source>
            <comment>Tooltip</comment>
            <translation>Effektivmoment am Getriebeeingang: M₂,eff / i</translation>
        </message>
        <message>
            <source>Außerhalb Antriebsregler</source>
            <comment>Label</comment>
            <translation>Außerhalb Antriebsregler</translation>
        </message>
        <message>
            <source>Außerhalb Motor</source>
            <comment>Label</comment>
            <translation>Außerhalb Motor</translation>
        </message>
        <message>
            <source>Außerhalb Getriebe</source>
            <comment>Label</comment>
            <translation>Außerhalb Getriebe</translation>
        </message>
        <message>
            <source>Anteil der Laufzeit in Zellen außerhalb des eingeschalteten Bereichs; Zellen, die der Bereich nur teilweise abdeckt, zählen als innerhalb</source>
            <comment>Tooltip</comment>
            <translation>Anteil der Laufzeit in Zellen außerhalb des eingeschalteten Bereichs; Zellen, die der Bereich nur teilweise abdeckt, zählen als innerhalb</translation>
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
            <translation>Tabelle kopieren</translation>
        </message>
        <message>
            <source>Tabelle als CSV-Datei speichern…</source>
            <comment>Menu item</comment>
            <translation>Tabelle als CSV-Datei speichern…</translation>
        </message>
        <message>
            <source>Ausreißer ab Faktor</source>
            <comment>Label</comment>
            <translation>Ausreißer ab Faktor</translation>
        </message>
        <message>
            <source>Eine Last-Matrix gilt als Ausreißer, wenn ein Kennwert mehr als diesen Faktor über oder unter dem Median der Flotte liegt.</source>
            <comment>Tooltip</comment>
            <translation>Eine Last-Matrix gilt als Ausreißer, wenn ein Kennwert mehr als diesen Faktor über oder unter dem Median der Flotte liegt.</translation>
        </message>
        <message>
            <source>Tabelle kopieren</source>
            <comment>Button</comment>
            <translation>Tabelle kopieren</translation>
        </message>
        <message>
            <source>Als CSV speichern…</source>
            <comment>Button</comment>
            <translation>Als CSV speichern…</translation>
        </message>
        <message>
            <source>Auslesungen gehören zu einer Achse, wenn sie dieselbe Motor- oder Getriebeseriennummer tragen, sonst denselben Antriebsregler und dieselbe Achsnummer.</source>
            <comment>Label</comment>
            <translation>Auslesungen gehören zu einer Achse, wenn sie dieselbe Motor- oder Getriebeseriennummer tragen, sonst denselben Antriebsregler und dieselbe Achsnummer.</translation>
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
            <translation>Flottenübersicht</translation>
        </message>
        <message>
            <source>Verlauf zwischen Auslesungen einer Achse</source>
            <comment>Label</comment>
            <translation>Verlauf zwischen Auslesungen einer Achse</translation>
        </message>
        <message>
            <source>Keine Achse mit zwei oder mehr datierten Auslesungen im Projekt.</source>
            <comment>Label</comment>
            <translation>Keine Achse mit zwei oder mehr datierten Auslesungen im Projekt.</translation>
        </message>
        <message>
            <source>Laufzeit</source>
            <comment>Column header</comment>
            <translation>Laufzeit</translation>
        </message>
        <message>
            <source>Stillstand</source>
            <comment>Column header</comment>
            <translation>Stillstand</translation>
        </message>
        <message>
            <source>Mittlere Drehzahl</source>
            <comment>Column header</comment>
            <translation>Mittlere Drehzahl</translation>
        </message>
        <message>
            <source>Effektivmoment</source>
            <comment>Column header</comment>
            <translation>Effektivmoment</translation>
        </message>
        <message>
            <source>Spitzenmoment</source>
            <comment>Column header</comment>
            <translation>Spitzenmoment</translation>
        </message>
        <message>
            <source>Spitzendrehzahl</source>
            <comment>Column header</comment>
            <translation>Spitzendrehzahl</translation>
        </message>
        <message>
            <source>Äquivalentmoment</source>
            <comment>Column header</comment>
            <translation>Äquivalentmoment</translation>
        </message>
        <message>
            <source>Außerhalb Antriebsregler</source>
            <comment>Column header</comment>
            <translation>Außerhalb Antriebsregler</translation>
        </message>
        <message>
            <source>Außerhalb Motor</source>
            <comment>Column header</comment>
            <translation>Außerhalb Motor</translation>
        </message>
        <message>
            <source>Außerhalb Getriebe</source>
            <comment>Column header</comment>
            <translation>Außerhalb Getriebe</translation>
        </message>
        <message>
            <source>%1 [%2]</source>
            <comment>Column header</comment>
            <translation>%1 [%2]</translation>
        </message>
        <message>
            <source>%1 / %2: mehr als Faktor %3 über / unter dem Median der Flotte (gestrichelte Linie im Diagramm)</source>
            <comment>Label</comment>
            <translation>%1 / %2: mehr als Faktor %3 über / unter dem Median der Flotte (gestrichelte Linie im Diagramm)</translation>
        </message>
        <message>
            <source>Ausreißer: %1 bei einem Median der Flotte von %2, mehr als Faktor %3 darüber</source>
            <comment>Tooltip</comment>
            <translation>Ausreißer: %1 bei einem Median der Flotte von %2, mehr als Faktor %3 darüber</translation>
        </message>
        <message>
            <source>Ausreißer: %1 bei einem Median der Flotte von %2, mehr als Faktor %3 darunter</source>
            <comment>Tooltip</comment>
            <translation>Ausreißer: %1 bei einem Median der Flotte von %2, mehr als Faktor %3 darunter</translation>
        </message>
        <message>
            <source>Nr.</source>
            <comment>Column header</comment>
            <translation>Nr.</translation>
        </message>
        <message>
            <source>Last-Matrix</source>
            <comment>Column header</comment>
            <translation>Last-Matrix</translation>
        </message>
        <message>
            <source>Datum</source>
            <comment>Column header</comment>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Antriebsregler</source>
            <comment>Column header</comment>
            <translation>Antriebsregler</translation>
        </message>
        <message>
            <source>Motor</source>
            <comment>Column header</comment>
            <translation>Motor</translation>
        </message>
        <message>
            <source>Ausreißer</source>
            <comment>Column header</comment>
            <translation>Ausreißer</translation>
        </message>
        <message>
            <source>Achse</source>
            <comment>Column header</comment>
            <translation>Achse</translation>
        </message>
        <message>
            <source>Von</source>
            <comment>Column header</comment>
            <translation>Von</translation>
        </message>
        <message>
            <source>Bis</source>
            <comment>Column header</comment>
            <translation>Bis</translation>
        </message>
        <message>
            <source>Zeitraum [d]</source>
            <comment>Column header</comment>
            <translation>Zeitraum [d]</translation>
        </message>
        <message>
            <source>Bemerkung</source>
            <comment>Column header</comment>
            <translation>Bemerkung</translation>
        </message>
        <message>
            <source>Die Klassen der beiden Aufzeichnungen stimmen nicht überein: keine Differenz der Zellen</source>
            <comment>Table cell</comment>
            <translation>Die Klassen der beiden Aufzeichnungen stimmen nicht überein: keine Differenz der Zellen</translation>
        </message>
        <message>
            <source>Zellen mit weniger Zeit als in der früheren Aufzeichnung: %1 (zusammen %2 h). Zähler zurückgesetzt oder Modul getauscht?</source>
            <comment>Table cell</comment>
            <translation>Zellen mit weniger Zeit als in der früheren Aufzeichnung: %1 (zusammen %2 h). Zähler zurückgesetzt oder Modul getauscht?</translation>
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
            <translation>Alternative Getriebeübersetzung</translation>
        </message>
        <message>
            <source>Die Getriebeübersetzung von %1 wurde aus der Typenbezeichnung des Getriebes ermittelt (Firmware &lt; V 6.5‑L).</source>
            <comment>Label</comment>
            <translation>Die Getriebeübersetzung von %1 wurde aus der Typenbezeichnung des Getriebes ermittelt (Firmware &lt; V 6.5‑L).</translation>
        </message>
        <message>
            <source>Bestätigen oder korrigieren Sie die ermittelte Getriebeübersetzung.</source>
            <comment>Label</comment>
            <translation>Bestätigen oder korrigieren Sie die ermittelte Getriebeübersetzung.</translation>
        </message>
        <message>
            <source>Die Getriebeübersetzung konnte nicht ermittelt werden (Firmware &lt; V 6.5‑L).</source>
            <comment>Label</comment>
            <translation>Die Getriebeübersetzung konnte nicht ermittelt werden (Firmware &lt; V 6.5‑L).</translation>
        </message>
        <message>
            <source>Definieren Sie die gewünschte Getriebeübersetzung.</source>
            <comment>Label</comment>
            <translation>Definieren Sie die gewünschte Getriebeübersetzung.</translation>
        </message>
        <message>
            <source>Getriebeübersetzung:</source>
            <comment>Label</comment>
            <translation>Getriebeübersetzung:</translation>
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
            <translation>Anteil an Betriebszeit</translation>
        </message>
        <message>
            <source>Zeit</source>
            <comment>Axis title</comment>
            <translation>Zeit</translation>
        </message>
        <message>
            <source>%1 %2 [%3]</source>
            <comment>Axis title</comment>
            <translation>%1 %2 [%3]</translation>
        </message>
        <message>
            <source>Drehzahl am Getriebeabtrieb</source>
            <comment>Axis title</comment>
            <translation>Drehzahl am Getriebeabtrieb</translation>
        </message>
        <message>
            <source>Drehmoment am Getriebeabtrieb</source>
            <comment>Axis title</comment>
            <translation>Drehmoment am Getriebeabtrieb</translation>
        </message>
        <message>
            <source>Zum Anzeigen der Werte eine Säule anklicken.</source>
            <comment>Label</comment>
            <translation>Zum Anzeigen der Werte eine Säule anklicken.</translation>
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
            <translation>Zahlen mit einer Nachkommastelle</translation>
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
            <translation>Differenz Zeitanteil</translation>
        </message>
    </context>
    <context>
        <name>HeatMapComparisonUI</name>
        <message>
            <source>Drehmoment %1 = %2&lt;br&gt;Drehzahl %3 = %4&lt;br&gt;%5 = %6&lt;br&gt;%7 = %8&lt;br&gt;Differenz = %9</source>
            <comment>Tooltip</comment>
            <translation>Drehmoment %1 = %2&lt;br&gt;Drehzahl %3 = %4&lt;br&gt;%5 = %6&lt;br&gt;%7 = %8&lt;br&gt;Differenz = %9</translation>
        </message>
    </context>
    <context>
        <name>HeatMapLimitUI</name>
        <message>
            <source>Antriebsregler (manuelle Einstellung, %1 = %2, %3 = %4, %5 = %6): %7 = %8</source>
            <comment>Tooltip</comment>
            <translation>Antriebsregler (manuelle Einstellung, %1 = %2, %3 = %4, %5 = %6): %7 = %8</translation>
        </message>
        <message>
            <source>Antriebsregler %1 (%2, %3 = %4, %5 = %6, %7 = %8): %9 = %10</source>
            <comment>Tooltip</comment>
            <translation>Antriebsregler %1 (%2, %3 = %4, %5 = %6, %7 = %8): %9 = %10</translation>
        </message>
        <message>
            <source>Motor (manuelle Einstellung): %1 = %2, %3 = %4</source>
            <comment>Tooltip</comment>
            <translation>Motor (manuelle Einstellung): %1 = %2, %3 = %4</translation>
        </message>
        <message>
            <source>Motor %1: %2 = %3, %4 = %5</source>
            <comment>Tooltip</comment>
            <translation>Motor %1: %2 = %3, %4 = %5</translation>
        </message>
        <message>
            <source>Getriebe: %1 = %2, %3 = %4</source>
            <comment>Tooltip</comment>
            <translation>Getriebe: %1 = %2, %3 = %4</translation>
        </message>
        <message>
            <source>Antriebsregler</source>
            <comment>Diagram label</comment>
            <translation>Antriebsregler</translation>
        </message>
        <message>
            <source>Motor</source>
            <comment>Diagram label</comment>
            <translation>Motor</translation>
        </message>
        <message>
            <source>Getriebe</source>
            <comment>Diagram label</comment>
            <translation>Getriebe</translation>
        </message>
        <message>
            <source>Drehmoment %1 = %2&lt;br&gt;Drehzahl %3 = %4&lt;br&gt;Zeit [h:mm:ss] = %5</source>
            <comment>Tooltip</comment>
            <translation>Drehmoment %1 = %2&lt;br&gt;Drehzahl %3 = %4&lt;br&gt;Zeit [h:mm:ss] = %5</translation>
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
            <translation>Drehmoment am Getriebeabtrieb</translation>
        </message>
        <message>
            <source>Drehzahl am Getriebeabtrieb</source>
            <comment>Axis title</comment>
            <translation>Drehzahl am Getriebeabtrieb</translation>
        </message>
        <message>
            <source>%1 [%2]</source>
            <comment>Axis title</comment>
            <translation>%1 [%2]</translation>
        </message>
        <message>
            <source>Zeit</source>
            <comment>Axis title</comment>
            <translation>Zeit</translation>
        </message>
    </context>
    <context>
        <name>HelpLoader</name>
        <message>
            <source>Hilfe zum %1</source>
            <comment>MessageBox title</comment>
            <translation>Hilfe zum %1</translation>
        </message>
        <message>
            <source>Die Online-Hilfe kann nicht geladen werden: Die Datei %1 fehlt oder ist beschädigt. Installieren Sie %2 erneut.</source>
            <comment>MessageBox text</comment>
            <translation>Die Online-Hilfe kann nicht geladen werden: Die Datei %1 fehlt oder ist beschädigt. Installieren Sie %2 erneut.</translation>
        </message>
    </context>
    <context>
        <name>HelpViewerUI</name>
        <message>
            <source>Zurück</source>
            <comment>Button</comment>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Vorwärts</source>
            <comment>Button</comment>
            <translation>Vorwärts</translation>
        </message>
        <message>
            <source>Startseite</source>
            <comment>Button</comment>
            <translation>Startseite</translation>
        </message>
        <message>
            <source>Inhalt</source>
            <comment>Tab</comment>
            <translation>Inhalt</translation>
        </message>
        <message>
            <source>Index</source>
            <comment>Tab</comment>
            <translation>Index</translation>
        </message>
        <message>
            <source>Suchbegriff eingeben</source>
            <comment>Placeholder</comment>
            <translation>Suchbegriff eingeben</translation>
        </message>
        <message>
            <source>Kelvane-Hilfe</source>
            <comment>Window title</comment>
            <translation>Kelvane-Hilfe</translation>
        </message>
    </context>
    <context>
        <name>InternetProxyDialog</name>
        <message>
            <source>Keinen Proxy-Server verwenden</source>
            <comment>Checkbox</comment>
            <translation>Keinen Proxy-Server verwenden</translation>
        </message>
        <message>
            <source>Proxy-Einstellungen des Systems verwenden</source>
            <comment>Checkbox</comment>
            <translation>Proxy-Einstellungen des Systems verwenden</translation>
        </message>
        <message>
            <source>Manuelle Proxy-Einstellungen verwenden</source>
            <comment>Checkbox</comment>
            <translation>Manuelle Proxy-Einstellungen verwenden</translation>
        </message>
        <message>
            <source>Adresse (HTTPS)</source>
            <comment>Label</comment>
            <translation>Adresse (HTTPS)</translation>
        </message>
        <message>
            <source>Port</source>
            <comment>Label</comment>
            <translation>Port</translation>
        </message>
        <message>
            <source>Benutzername</source>
            <comment>Label</comment>
            <translation>Benutzername</translation>
        </message>
        <message>
            <source>Passwort</source>
            <comment>Label</comment>
            <translation>Passwort</translation>
        </message>
    </context>
    <context>
        <name>InternetProxyDialogPrivate</name>
        <message>
            <source>Proxy-Einstellungen</source>
            <comment>Window title</comment>
            <translation>Proxy-Einstellungen</translation>
        </message>
        <message>
            <source>Verbindung testen</source>
            <comment>Button</comment>
            <translation>Verbindung testen</translation>
        </message>
        <message>
            <source>Proxy-Einstellungen</source>
            <comment>MessageBox title</comment>
            <translation>Proxy-Einstellungen</translation>
        </message>
        <message>
            <source>Das Passwort konnte nicht im Schlüsselbund des Systems gespeichert werden. Es gilt nur, bis das Programm beendet wird.</source>
            <comment>MessageBox text</comment>
            <translation>Das Passwort konnte nicht im Schlüsselbund des Systems gespeichert werden. Es gilt nur, bis das Programm beendet wird.</translation>
        </message>
        <message>
            <source>Verbindung wird getestet</source>
            <comment>Label</comment>
            <translation>Verbindung wird getestet</translation>
        </message>
        <message>
            <source>Verbindungstest abbrechen</source>
            <comment>Button</comment>
            <translation>Verbindungstest abbrechen</translation>
        </message>
        <message>
            <source>Verbindung erfolgreich</source>
            <comment>Label</comment>
            <translation>Verbindung erfolgreich</translation>
        </message>
        <message>
            <source>Verbindung fehlgeschlagen</source>
            <comment>Label</comment>
            <translation>Verbindung fehlgeschlagen</translation>
        </message>
        <message>
            <source>Schlüsselbund antwortet nicht</source>
            <comment>Placeholder</comment>
            <translation>Schlüsselbund antwortet nicht</translation>
        </message>
        <message>
            <source>Wird aus dem Schlüsselbund gelesen…</source>
            <comment>Placeholder</comment>
            <translation>Wird aus dem Schlüsselbund gelesen…</translation>
        </message>
    </context>
    <context>
        <name>Kelvane</name>
        <message>
            <source>Projekt</source>
            <comment>Tab</comment>
            <translation>Projekt</translation>
        </message>
        <message>
            <source>Last-Matrix importieren</source>
            <comment>MessageBox title</comment>
            <translation>Last-Matrix importieren</translation>
        </message>
        <message>
            <source>Datei ist keine gültige Last-Matrix.</source>
            <comment>MessageBox text</comment>
            <translation>Datei ist keine gültige Last-Matrix.</translation>
        </message>
        <message>
            <source>Projekt wurde geändert</source>
            <comment>MessageBox title</comment>
            <translation>Projekt wurde geändert</translation>
        </message>
        <message>
            <source>Sollen die Änderungen am Projekt gespeichert werden?</source>
            <comment>MessageBox text</comment>
            <translation>Sollen die Änderungen am Projekt gespeichert werden?</translation>
        </message>
        <message>
            <source>Projekt öffnen</source>
            <comment>MessageBox title</comment>
            <translation>Projekt öffnen</translation>
        </message>
        <message>
            <source>Projekt %1 wurde nicht gefunden.
Die Datei wurde möglicherweise verschoben, umbenannt oder gelöscht, oder das Laufwerk ist nicht erreichbar.</source>
            <comment>MessageBox text</comment>
            <translation>Projekt %1 wurde nicht gefunden.
Die Datei wurde möglicherweise verschoben, umbenannt oder gelöscht, oder das Laufwerk ist nicht erreichbar.</translation>
        </message>
        <message>
            <source>Projekt %1 ist bereits geöffnet.</source>
            <comment>MessageBox text</comment>
            <translation>Projekt %1 ist bereits geöffnet.</translation>
        </message>
        <message>
            <source>Projekt %1 kann nicht geöffnet werden, da es bereits in einer anderen Instanz oder von einem anderen Benutzer geöffnet ist.</source>
            <comment>MessageBox text</comment>
            <translation>Projekt %1 kann nicht geöffnet werden, da es bereits in einer anderen Instanz oder von einem anderen Benutzer geöffnet ist.</translation>
        </message>
        <message>
            <source>Projekt %1 kann nicht geöffnet werden, da der Zugriff auf die Datei verweigert wurde.</source>
            <comment>MessageBox text</comment>
            <translation>Projekt %1 kann nicht geöffnet werden, da der Zugriff auf die Datei verweigert wurde.</translation>
        </message>
        <message>
            <source>Die Projektdatei %1 konnte nicht gelesen werden.</source>
            <comment>MessageBox text</comment>
            <translation>Die Projektdatei %1 konnte nicht gelesen werden.</translation>
        </message>
        <message>
            <source>Die Datei %1 ist keine gültige Projektdatei (*.kvn).</source>
            <comment>MessageBox text</comment>
            <translation>Die Datei %1 ist keine gültige Projektdatei (*.kvn).</translation>
        </message>
        <message>
            <source>Projekt kann nicht geöffnet werden, keine gültige Projektdatei (*.kvn).</source>
            <comment>MessageBox text</comment>
            <translation>Projekt kann nicht geöffnet werden, keine gültige Projektdatei (*.kvn).</translation>
        </message>
        <message>
            <source>Das Projekt enthält %1 Last-Matrizen, die Anzahl der erlaubten Last-Matrizen ist auf %2 begrenzt. Es wird nur die Anzahl der erlaubten Last-Matrizen ins Projekt geladen. Damit keine Daten verloren gehen, speichern Sie eine Kopie des Projekts in einem anderen Verzeichnis.</source>
            <comment>MessageBox text</comment>
            <translation>Das Projekt enthält %1 Last-Matrizen, die Anzahl der erlaubten Last-Matrizen ist auf %2 begrenzt. Es wird nur die Anzahl der erlaubten Last-Matrizen ins Projekt geladen. Damit keine Daten verloren gehen, speichern Sie eine Kopie des Projekts in einem anderen Verzeichnis.</translation>
        </message>
        <message>
            <source>Soll der Eintrag aus der Liste der zuletzt verwendeten Projekte entfernt werden?</source>
            <comment>MessageBox text</comment>
            <translation>Soll der Eintrag aus der Liste der zuletzt verwendeten Projekte entfernt werden?</translation>
        </message>
        <message>
            <source>Last-Matrix ersetzen</source>
            <comment>MessageBox title</comment>
            <translation>Last-Matrix ersetzen</translation>
        </message>
        <message>
            <source>Beim Ersetzen werden sämtliche markierten Elemente dieser Last-Matrix im Register Vergleich gelöscht.
Last-Matrix trotzdem ersetzen?</source>
            <comment>MessageBox text</comment>
            <translation>Beim Ersetzen werden sämtliche markierten Elemente dieser Last-Matrix im Register Vergleich gelöscht.
Last-Matrix trotzdem ersetzen?</translation>
        </message>
        <message>
            <source>Das Projekt konnte nicht in der Datei %1 gespeichert werden. %2</source>
            <comment>MessageBox text</comment>
            <translation>Das Projekt konnte nicht in der Datei %1 gespeichert werden. %2</translation>
        </message>
        <message>
            <source>Projekt speichern</source>
            <comment>MessageBox title</comment>
            <translation>Projekt speichern</translation>
        </message>
        <message>
            <source>Das Projekt bleibt geöffnet und ist nicht gespeichert.</source>
            <comment>MessageBox text</comment>
            <translation>Das Projekt bleibt geöffnet und ist nicht gespeichert.</translation>
        </message>
        <message>
            <source>Das Projekt ist nicht gespeichert. Sie können es unter einem anderen Namen speichern, die Änderungen verwerfen oder zum Projekt zurückkehren.</source>
            <comment>MessageBox text</comment>
            <translation>Das Projekt ist nicht gespeichert. Sie können es unter einem anderen Namen speichern, die Änderungen verwerfen oder zum Projekt zurückkehren.</translation>
        </message>
        <message>
            <source>Speichern unter…</source>
            <comment>Button</comment>
            <translation>Speichern unter…</translation>
        </message>
        <message>
            <source>Änderungen verwerfen</source>
            <comment>Button</comment>
            <translation>Änderungen verwerfen</translation>
        </message>
        <message>
            <source>Zurück zum Projekt</source>
            <comment>Button</comment>
            <translation>Zurück zum Projekt</translation>
        </message>
    </context>
    <context>
        <name>KelvaneUI</name>
        <message>
            <source>3D-Last-Matrix</source>
            <comment>Tab</comment>
            <translation>3D-Last-Matrix</translation>
        </message>
        <message>
            <source>Systembereiche</source>
            <comment>Tab</comment>
            <translation>Systembereiche</translation>
        </message>
        <message>
            <source>Vergleich</source>
            <comment>Tab</comment>
            <translation>Vergleich</translation>
        </message>
        <message>
            <source>Die 3D-Ansicht kann nicht geladen werden: Die Datei %1 fehlt oder ist beschädigt. Installieren Sie %2 erneut.</source>
            <comment>Label</comment>
            <translation>Die 3D-Ansicht kann nicht geladen werden: Die Datei %1 fehlt oder ist beschädigt. Installieren Sie %2 erneut.</translation>
        </message>
    </context>
    <context>
        <name>LMDescriptionUI</name>
        <message>
            <source>Bezeichnung</source>
            <comment>Label</comment>
            <translation>Bezeichnung</translation>
        </message>
        <message>
            <source>Beschreibung</source>
            <comment>Label</comment>
            <translation>Beschreibung</translation>
        </message>
    </context>
    <context>
        <name>LmLimitSettingsUI</name>
        <message>
            <source>Bereich einstellen</source>
            <comment>Window title</comment>
            <translation>Bereich einstellen</translation>
        </message>
        <message>
            <source>Antriebsregler</source>
            <comment>Group box</comment>
            <translation>Antriebsregler</translation>
        </message>
        <message>
            <source>Nennwerte</source>
            <comment>Checkbox</comment>
            <translation>Nennwerte</translation>
        </message>
        <message>
            <source>Nennwerte des Antriebsreglers aus der Datenbank</source>
            <comment>Tooltip</comment>
            <translation>Nennwerte des Antriebsreglers aus der Datenbank</translation>
        </message>
        <message>
            <source>Manuelle Einstellung</source>
            <comment>Checkbox</comment>
            <translation>Manuelle Einstellung</translation>
        </message>
        <message>
            <source>Taktfrequenz</source>
            <comment>Label</comment>
            <translation>Taktfrequenz</translation>
        </message>
        <message>
            <source>Motor</source>
            <comment>Group box</comment>
            <translation>Motor</translation>
        </message>
        <message>
            <source>Nennwerte des Motors aus der Datenbank</source>
            <comment>Tooltip</comment>
            <translation>Nennwerte des Motors aus der Datenbank</translation>
        </message>
        <message>
            <source>Getriebe</source>
            <comment>Group box</comment>
            <translation>Getriebe</translation>
        </message>
        <message>
            <source>Werte frei definierbar, z. B. Nennwerte aus dem Katalog des Getriebemotors %1</source>
            <comment>Tooltip</comment>
            <translation>Werte frei definierbar, z. B. Nennwerte aus dem Katalog des Getriebemotors %1</translation>
        </message>
        <message>
            <source>Drehzahl am Eintrieb</source>
            <comment>Label</comment>
            <translation>Drehzahl am Eintrieb</translation>
        </message>
        <message>
            <source>Drehmoment am Abtrieb</source>
            <comment>Label</comment>
            <translation>Drehmoment am Abtrieb</translation>
        </message>
        <message>
            <source>Getriebeübersetzung %1 = %2</source>
            <comment>Label</comment>
            <translation>Getriebeübersetzung %1 = %2</translation>
        </message>
        <message>
            <source>Drehmomentkonstante für die Berechnung des Antriebsregler-Bereichs. Die Drehmomentkonstante wird aus Drehmoment und Strom des Motors berechnet.</source>
            <comment>Tooltip</comment>
            <translation>Drehmomentkonstante für die Berechnung des Antriebsregler-Bereichs. Die Drehmomentkonstante wird aus Drehmoment und Strom des Motors berechnet.</translation>
        </message>
        <message>
            <source>Ausgangsstrom</source>
            <comment>Label</comment>
            <translation>Ausgangsstrom</translation>
        </message>
        <message>
            <source>Ausgangsnennstrom</source>
            <comment>Label</comment>
            <translation>Ausgangsnennstrom</translation>
        </message>
        <message>
            <source>Drehzahl</source>
            <comment>Label</comment>
            <translation>Drehzahl</translation>
        </message>
        <message>
            <source>Drehmoment</source>
            <comment>Label</comment>
            <translation>Drehmoment</translation>
        </message>
        <message>
            <source>Strom</source>
            <comment>Label</comment>
            <translation>Strom</translation>
        </message>
        <message>
            <source>Nenndrehzahl</source>
            <comment>Label</comment>
            <translation>Nenndrehzahl</translation>
        </message>
        <message>
            <source>Stillstandsdrehmoment</source>
            <comment>Label</comment>
            <translation>Stillstandsdrehmoment</translation>
        </message>
        <message>
            <source>Bei hohen Drehzahlen ist das maximal zulässige Drehmoment für den Dauerbetrieb geringer als das Stillstandsdrehmoment, siehe Katalog (Drehmoment-Drehzahl-Kennlinie).</source>
            <comment>Tooltip</comment>
            <translation>Bei hohen Drehzahlen ist das maximal zulässige Drehmoment für den Dauerbetrieb geringer als das Stillstandsdrehmoment, siehe Katalog (Drehmoment-Drehzahl-Kennlinie).</translation>
        </message>
        <message>
            <source>Nennstrom</source>
            <comment>Label</comment>
            <translation>Nennstrom</translation>
        </message>
        <message>
            <source>Stillstandsstrom</source>
            <comment>Label</comment>
            <translation>Stillstandsstrom</translation>
        </message>
        <message>
            <source>%1 = %2</source>
            <comment>Label</comment>
            <translation>%1 = %2</translation>
        </message>
        <message>
            <source>Drehmomentkonstante %1 = %2</source>
            <comment>Label</comment>
            <translation>Drehmomentkonstante %1 = %2</translation>
        </message>
    </context>
    <context>
        <name>LoadBarUI</name>
        <message>
            <source>Last-Matrix importieren…</source>
            <comment>Button</comment>
            <translation>Last-Matrix importieren…</translation>
        </message>
    </context>
    <context>
        <name>LoadMatrixComparisonUI</name>
        <message>
            <source>Last-Matrizen vergleichen</source>
            <comment>MessageBox title</comment>
            <translation>Last-Matrizen vergleichen</translation>
        </message>
        <message>
            <source>Sie haben zweimal dieselbe Last-Matrix ausgewählt. Wählen Sie für den Vergleich zwei unterschiedliche Last-Matrizen.</source>
            <comment>MessageBox text</comment>
            <translation>Sie haben zweimal dieselbe Last-Matrix ausgewählt. Wählen Sie für den Vergleich zwei unterschiedliche Last-Matrizen.</translation>
        </message>
        <message>
            <source>Last-Matrix 1</source>
            <comment>Label</comment>
            <translation>Last-Matrix 1</translation>
        </message>
        <message>
            <source>Last-Matrix 2</source>
            <comment>Label</comment>
            <translation>Last-Matrix 2</translation>
        </message>
        <message>
            <source>Markierungen zurücksetzen</source>
            <comment>Button</comment>
            <translation>Markierungen zurücksetzen</translation>
        </message>
        <message>
            <source>Markierte Elemente</source>
            <comment>Label</comment>
            <translation>Markierte Elemente</translation>
        </message>
        <message>
            <source>Beschreibung</source>
            <comment>Label</comment>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>Hier Beschreibung einfügen</source>
            <comment>Placeholder</comment>
            <translation>Hier Beschreibung einfügen</translation>
        </message>
    </context>
    <context>
        <name>LoadMatrixLimitsUI</name>
        <message>
            <source>Antriebsregler</source>
            <comment>Checkbox</comment>
            <translation>Antriebsregler</translation>
        </message>
        <message>
            <source>Motor</source>
            <comment>Checkbox</comment>
            <translation>Motor</translation>
        </message>
        <message>
            <source>Getriebe</source>
            <comment>Checkbox</comment>
            <translation>Getriebe</translation>
        </message>
        <message>
            <source>Last-Matrix</source>
            <comment>Label</comment>
            <translation>Last-Matrix</translation>
        </message>
        <message>
            <source>Bereich einstellen…</source>
            <comment>Button</comment>
            <translation>Bereich einstellen…</translation>
        </message>
        <message>
            <source>Elemente außerhalb des Bereichs markieren</source>
            <comment>Button</comment>
            <translation>Elemente außerhalb des Bereichs markieren</translation>
        </message>
        <message>
            <source>Markierungen zurücksetzen</source>
            <comment>Button</comment>
            <translation>Markierungen zurücksetzen</translation>
        </message>
        <message>
            <source>Markierte Elemente</source>
            <comment>Label</comment>
            <translation>Markierte Elemente</translation>
        </message>
        <message>
            <source>Beschreibung</source>
            <comment>Label</comment>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>Hier Beschreibung einfügen</source>
            <comment>Placeholder</comment>
            <translation>Hier Beschreibung einfügen</translation>
        </message>
    </context>
    <context>
        <name>LoadMatrixMenuUI</name>
        <message>
            <source>&amp;Last-Matrix</source>
            <comment>Menu item</comment>
            <translation>&amp;Last-Matrix</translation>
        </message>
        <message>
            <source>&amp;Flottenübersicht…</source>
            <comment>Menu item</comment>
            <translation>&amp;Flottenübersicht…</translation>
        </message>
    </context>
    <context>
        <name>LoadMatrixSettingsUI</name>
        <message>
            <source>Last-Matrix</source>
            <comment>Window title</comment>
            <translation>Last-Matrix</translation>
        </message>
        <message>
            <source>Um Mittelpunkt spiegeln</source>
            <comment>Checkbox</comment>
            <translation>Um Mittelpunkt spiegeln</translation>
        </message>
        <message>
            <source>Last-Matrix spiegeln</source>
            <comment>MessageBox title</comment>
            <translation>Last-Matrix spiegeln</translation>
        </message>
        <message>
            <source>Beim Spiegeln werden sämtliche markierten Elemente dieser Last-Matrix im Register Vergleich gelöscht.
Last-Matrix trotzdem spiegeln?</source>
            <comment>MessageBox text</comment>
            <translation>Beim Spiegeln werden sämtliche markierten Elemente dieser Last-Matrix im Register Vergleich gelöscht.
Last-Matrix trotzdem spiegeln?</translation>
        </message>
    </context>
    <context>
        <name>LoadMatrixViewerControls</name>
        <message>
            <source>Alle normalisieren</source>
            <comment>Checkbox</comment>
            <translation>Alle normalisieren</translation>
        </message>
    </context>
    <context>
        <name>LoadMatrixViewerControlsUI</name>
        <message>
            <source>Auf die ausgewählte Säule zoomen</source>
            <comment>Tooltip</comment>
            <translation>Auf die ausgewählte Säule zoomen</translation>
        </message>
        <message>
            <source>Verkleinern</source>
            <comment>Tooltip</comment>
            <translation>Verkleinern</translation>
        </message>
        <message>
            <source>Zoom auf 100 %</source>
            <comment>Tooltip</comment>
            <translation>Zoom auf 100 %</translation>
        </message>
        <message>
            <source>Vergrößern</source>
            <comment>Tooltip</comment>
            <translation>Vergrößern</translation>
        </message>
        <message>
            <source>Schrägansicht von der Ecke: Drehmoment, Drehzahl und Zeit auf einen Blick</source>
            <comment>Tooltip</comment>
            <translation>Schrägansicht von der Ecke: Drehmoment, Drehzahl und Zeit auf einen Blick</translation>
        </message>
    </context>
    <context>
        <name>LoadMatrixViewerUI</name>
        <message>
            <source>Die 3D-Ansicht ist nicht verfügbar, da in dieser Sitzung kein OpenGL-Kontext erstellt werden kann (zum Beispiel bei einer Remote-Sitzung ohne Grafikbeschleunigung).</source>
            <comment>Label</comment>
            <translation>Die 3D-Ansicht ist nicht verfügbar, da in dieser Sitzung kein OpenGL-Kontext erstellt werden kann (zum Beispiel bei einer Remote-Sitzung ohne Grafikbeschleunigung).</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <comment>Checkbox</comment>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>3D-Ansicht wird vorbereitet …</source>
            <comment>Label</comment>
            <translation>3D-Ansicht wird vorbereitet …</translation>
        </message>
        <message>
            <source>Feines Raster: Je %1 × %1 benachbarte Klassen sind als eine Säule gezeigt, ihre Zeiten addiert.</source>
            <comment>Label</comment>
            <translation>Feines Raster: Je %1 × %1 benachbarte Klassen sind als eine Säule gezeigt, ihre Zeiten addiert.</translation>
        </message>
    </context>
    <context>
        <name>MenuBarHandler</name>
        <message>
            <source>Achse über die Zeit (Alterung)</source>
            <comment>Menu item</comment>
            <translation>Achse über die Zeit (Alterung)</translation>
        </message>
        <message>
            <source>Achse in typgleichen Maschinen (Flottenvergleich)</source>
            <comment>Menu item</comment>
            <translation>Achse in typgleichen Maschinen (Flottenvergleich)</translation>
        </message>
        <message>
            <source>Achse in unterschiedlichen Systembereichen</source>
            <comment>Menu item</comment>
            <translation>Achse in unterschiedlichen Systembereichen</translation>
        </message>
        <message>
            <source>&amp;Datei</source>
            <comment>Menu item</comment>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>Projekt &amp;neu</source>
            <comment>Menu item</comment>
            <translation>Projekt &amp;neu</translation>
        </message>
        <message>
            <source>Projekt ö&amp;ffnen…</source>
            <comment>Menu item</comment>
            <translation>Projekt ö&amp;ffnen…</translation>
        </message>
        <message>
            <source>Projekt &amp;speichern</source>
            <comment>Menu item</comment>
            <translation>Projekt &amp;speichern</translation>
        </message>
        <message>
            <source>Projekt speichern &amp;unter…</source>
            <comment>Menu item</comment>
            <translation>Projekt speichern &amp;unter…</translation>
        </message>
        <message>
            <source>&amp;Zuletzt verwendete Projekte</source>
            <comment>Menu item</comment>
            <translation>&amp;Zuletzt verwendete Projekte</translation>
        </message>
        <message>
            <source>&amp;Beispielprojekt öffnen</source>
            <comment>Menu item</comment>
            <translation>&amp;Beispielprojekt öffnen</translation>
        </message>
        <message>
            <source>Last-Matrix e&amp;xportieren</source>
            <comment>Menu item</comment>
            <translation>Last-Matrix e&amp;xportieren</translation>
        </message>
        <message>
            <source>B&amp;eenden</source>
            <comment>Menu item</comment>
            <translation>B&amp;eenden</translation>
        </message>
        <message>
            <source>&amp;Einstellungen</source>
            <comment>Menu item</comment>
            <translation>&amp;Einstellungen</translation>
        </message>
        <message>
            <source>&amp;Sprache</source>
            <comment>Menu item</comment>
            <translation>&amp;Sprache</translation>
        </message>
        <message>
            <source>&amp;Info</source>
            <comment>Menu item</comment>
            <translation>&amp;Info</translation>
        </message>
        <message>
            <source>Nach &amp;Aktualisierungen suchen…</source>
            <comment>Menu item</comment>
            <translation>Nach &amp;Aktualisierungen suchen…</translation>
        </message>
        <message>
            <source>%1…</source>
            <comment>Menu item</comment>
            <translation>%1…</translation>
        </message>
        <message>
            <source>&amp;Hilfe zum %1</source>
            <comment>Menu item</comment>
            <translation>&amp;Hilfe zum %1</translation>
        </message>
        <message>
            <source>Be&amp;richt exportieren…</source>
            <comment>Menu item</comment>
            <translation>Be&amp;richt exportieren…</translation>
        </message>
    </context>
    <context>
        <name>MenuBarUI</name>
        <message>
            <source>Nach Aktualisierungen suchen</source>
            <comment>MessageBox title</comment>
            <translation>Nach Aktualisierungen suchen</translation>
        </message>
        <message>
            <source>Die Suche nach Aktualisierungen kann nicht geladen werden: Die Datei %1 fehlt oder ist beschädigt. Installieren Sie %2 erneut.</source>
            <comment>MessageBox text</comment>
            <translation>Die Suche nach Aktualisierungen kann nicht geladen werden: Die Datei %1 fehlt oder ist beschädigt. Installieren Sie %2 erneut.</translation>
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
            <translation>Hilfe zum %1</translation>
        </message>
        <message>
            <source>Die Online-Hilfe wurde im Verzeichnis %1 nicht gefunden. Installieren Sie den %2 erneut.</source>
            <comment>MessageBox text</comment>
            <translation>Die Online-Hilfe wurde im Verzeichnis %1 nicht gefunden. Installieren Sie den %2 erneut.</translation>
        </message>
    </context>
    <context>
        <name>ProjectReportUI</name>
        <message>
            <source>Last-Matrix %1</source>
            <comment>Label</comment>
            <translation>Last-Matrix %1</translation>
        </message>
        <message>
            <source>Projektbericht</source>
            <comment>Label</comment>
            <translation>Projektbericht</translation>
        </message>
        <message>
            <source>Projektbericht: %1</source>
            <comment>Label</comment>
            <translation>Projektbericht: %1</translation>
        </message>
        <message>
            <source>Nicht gespeichertes Projekt</source>
            <comment>Label</comment>
            <translation>Nicht gespeichertes Projekt</translation>
        </message>
        <message>
            <source>Erstellt am %1 mit Kelvane V %2</source>
            <comment>Label</comment>
            <translation>Erstellt am %1 mit Kelvane V %2</translation>
        </message>
        <message>
            <source>Seite %1 von %2</source>
            <comment>Label</comment>
            <translation>Seite %1 von %2</translation>
        </message>
        <message>
            <source>Projekt ohne Bezeichnung</source>
            <comment>Label</comment>
            <translation>Projekt ohne Bezeichnung</translation>
        </message>
        <message>
            <source>%1. %2</source>
            <comment>Label</comment>
            <translation>%1. %2</translation>
        </message>
        <message>
            <source>Projektdatei</source>
            <comment>Label</comment>
            <translation>Projektdatei</translation>
        </message>
        <message>
            <source>Erstellt</source>
            <comment>Label</comment>
            <translation>Erstellt</translation>
        </message>
        <message>
            <source>Last-Matrizen</source>
            <comment>Label</comment>
            <translation>Last-Matrizen</translation>
        </message>
        <message>
            <source>Keine</source>
            <comment>Label</comment>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Last-Matrix %1: %2</source>
            <comment>Label</comment>
            <translation>Last-Matrix %1: %2</translation>
        </message>
        <message>
            <source>Datei</source>
            <comment>Label</comment>
            <translation>Datei</translation>
        </message>
        <message>
            <source>Gespiegelt</source>
            <comment>Label</comment>
            <translation>Gespiegelt</translation>
        </message>
        <message>
            <source>Ja, um den Mittelpunkt</source>
            <comment>Label</comment>
            <translation>Ja, um den Mittelpunkt</translation>
        </message>
        <message>
            <source>Herkunft</source>
            <comment>Label</comment>
            <translation>Herkunft</translation>
        </message>
        <message>
            <source>Systembereiche</source>
            <comment>Label</comment>
            <translation>Systembereiche</translation>
        </message>
        <message>
            <source>Drehmoment</source>
            <comment>Column header</comment>
            <translation>Drehmoment</translation>
        </message>
        <message>
            <source>Drehzahl</source>
            <comment>Column header</comment>
            <translation>Drehzahl</translation>
        </message>
        <message>
            <source>Zeit [h:mm:ss]</source>
            <comment>Column header</comment>
            <translation>Zeit [h:mm:ss]</translation>
        </message>
        <message>
            <source>Markierte Elemente</source>
            <comment>Label</comment>
            <translation>Markierte Elemente</translation>
        </message>
        <message>
            <source>Keine markierten Elemente.</source>
            <comment>Label</comment>
            <translation>Keine markierten Elemente.</translation>
        </message>
        <message>
            <source>Die 3D-Ansicht fehlt in diesem Bericht: In dieser Sitzung kann kein OpenGL-Kontext erstellt werden, der sie zeichnet.</source>
            <comment>Label</comment>
            <translation>Die 3D-Ansicht fehlt in diesem Bericht: In dieser Sitzung kann kein OpenGL-Kontext erstellt werden, der sie zeichnet.</translation>
        </message>
        <message>
            <source>3D-Last-Matrix</source>
            <comment>Label</comment>
            <translation>3D-Last-Matrix</translation>
        </message>
        <message>
            <source>Vergleich</source>
            <comment>Label</comment>
            <translation>Vergleich</translation>
        </message>
        <message>
            <source>%1 – %2</source>
            <comment>Label</comment>
            <translation>%1 – %2</translation>
        </message>
        <message>
            <source>Das Projekt enthält keine Last-Matrix.</source>
            <comment>Label</comment>
            <translation>Das Projekt enthält keine Last-Matrix.</translation>
        </message>
        <message>
            <source>Median</source>
            <comment>Column header</comment>
            <translation>Median</translation>
        </message>
        <message>
            <source>Die 3D-Ansicht fehlt in diesem Bericht: Die Datei %1 fehlt oder ist beschädigt.</source>
            <comment>Label</comment>
            <translation>Die 3D-Ansicht fehlt in diesem Bericht: Die Datei %1 fehlt oder ist beschädigt.</translation>
        </message>
    </context>
    <context>
        <name>ReportExportUI</name>
        <message>
            <source>Der Bericht konnte nicht in die Datei %1 geschrieben werden.</source>
            <comment>MessageBox text</comment>
            <translation>Der Bericht konnte nicht in die Datei %1 geschrieben werden.</translation>
        </message>
        <message>
            <source>Bericht exportieren</source>
            <comment>Window title</comment>
            <translation>Bericht exportieren</translation>
        </message>
        <message>
            <source>PDF-Dokument (*.pdf);;Alle Dateien (*)</source>
            <comment>File dialog filter</comment>
            <translation>PDF-Dokument (*.pdf);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Bericht exportieren</source>
            <comment>MessageBox title</comment>
            <translation>Bericht exportieren</translation>
        </message>
    </context>
    <context>
        <name>SaveLoader</name>
        <message>
            <source>Kelvane-Projekt (*.kvn);;Alle Dateien (*)</source>
            <comment>File dialog filter</comment>
            <translation>Kelvane-Projekt (*.kvn);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Projekt öffnen</source>
            <comment>Window title</comment>
            <translation>Projekt öffnen</translation>
        </message>
        <message>
            <source>Projekt öffnen</source>
            <comment>MessageBox title</comment>
            <translation>Projekt öffnen</translation>
        </message>
        <message>
            <source>Das Projekt %1 wurde fehlerhaft gespeichert und kann nicht geöffnet werden.
Soll das Backup von vor dem letzten Speichern verwendet werden?</source>
            <comment>MessageBox text</comment>
            <translation>Das Projekt %1 wurde fehlerhaft gespeichert und kann nicht geöffnet werden.
Soll das Backup von vor dem letzten Speichern verwendet werden?</translation>
        </message>
        <message>
            <source>Projekt speichern</source>
            <comment>Window title</comment>
            <translation>Projekt speichern</translation>
        </message>
        <message>
            <source>Projekt speichern</source>
            <comment>MessageBox title</comment>
            <translation>Projekt speichern</translation>
        </message>
        <message>
            <source>Projekt %1 ist schreibgeschützt. Um Änderungen zu speichern, wählen Sie ein anderes Verzeichnis.</source>
            <comment>MessageBox text</comment>
            <translation>Projekt %1 ist schreibgeschützt. Um Änderungen zu speichern, wählen Sie ein anderes Verzeichnis.</translation>
        </message>
        <message>
            <source>Beim Öffnen von Projekt %1 konnten nicht alle Last-Matrizen geladen werden. Damit keine Daten verloren gehen, speichern Sie eine Kopie des Projekts in einem anderen Verzeichnis.</source>
            <comment>MessageBox text</comment>
            <translation>Beim Öffnen von Projekt %1 konnten nicht alle Last-Matrizen geladen werden. Damit keine Daten verloren gehen, speichern Sie eine Kopie des Projekts in einem anderen Verzeichnis.</translation>
        </message>
        <message>
            <source>Projekt %1 kann nicht gespeichert werden, da es bereits in einer anderen Instanz oder von einem anderen Benutzer geöffnet ist.</source>
            <comment>MessageBox text</comment>
            <translation>Projekt %1 kann nicht gespeichert werden, da es bereits in einer anderen Instanz oder von einem anderen Benutzer geöffnet ist.</translation>
        </message>
        <message>
            <source>Last-Matrix importieren</source>
            <comment>MessageBox title</comment>
            <translation>Last-Matrix importieren</translation>
        </message>
        <message>
            <source>Datei ist keine gültige Last-Matrix.</source>
            <comment>MessageBox text</comment>
            <translation>Datei ist keine gültige Last-Matrix.</translation>
        </message>
        <message>
            <source>Last-Matrix importieren</source>
            <comment>Window title</comment>
            <translation>Last-Matrix importieren</translation>
        </message>
        <message>
            <source>Last-Matrix (*.json *.P00 *.P01 *.P10 *.P11);;Alle Dateien (*)</source>
            <comment>File dialog filter</comment>
            <translation>Last-Matrix (*.json *.P00 *.P01 *.P10 *.P11);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Last-Matrix exportieren</source>
            <comment>Window title</comment>
            <translation>Last-Matrix exportieren</translation>
        </message>
        <message>
            <source>Last-Matrix (*.json);;Alle Dateien (*)</source>
            <comment>File dialog filter</comment>
            <translation>Last-Matrix (*.json);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Last-Matrix exportiert</source>
            <comment>MessageBox title</comment>
            <translation>Last-Matrix exportiert</translation>
        </message>
        <message>
            <source>Last-Matrix exportieren</source>
            <comment>MessageBox title</comment>
            <translation>Last-Matrix exportieren</translation>
        </message>
        <message>
            <source>Die Last-Matrix konnte nicht in die Datei %1 exportiert werden.</source>
            <comment>MessageBox text</comment>
            <translation>Die Last-Matrix konnte nicht in die Datei %1 exportiert werden.</translation>
        </message>
        <message>
            <source>Die Projektdatei %1 wurde von einem anderen Programm umbenannt, verschoben oder gelöscht. Das Projekt wurde nicht gespeichert.</source>
            <comment>MessageBox text</comment>
            <translation>Die Projektdatei %1 wurde von einem anderen Programm umbenannt, verschoben oder gelöscht. Das Projekt wurde nicht gespeichert.</translation>
        </message>
        <message>
            <source>Bitte wählen Sie, wo das Projekt gespeichert werden soll.</source>
            <comment>MessageBox text</comment>
            <translation>Bitte wählen Sie, wo das Projekt gespeichert werden soll.</translation>
        </message>
    </context>
    <context>
        <name>SingleValueSelectionView</name>
        <message>
            <source>Drehmoment</source>
            <comment>Column header</comment>
            <translation>Drehmoment</translation>
        </message>
        <message>
            <source>Drehzahl</source>
            <comment>Column header</comment>
            <translation>Drehzahl</translation>
        </message>
        <message>
            <source>Zeit [h:mm:ss]</source>
            <comment>Column header</comment>
            <translation>Zeit [h:mm:ss]</translation>
        </message>
        <message>
            <source>Zeit</source>
            <comment>Column header</comment>
            <translation>Zeit</translation>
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
            <translation>Nenndrehzahl</translation>
        </message>
        <message>
            <source>Auslastung</source>
            <comment>Column header</comment>
            <translation>Auslastung</translation>
        </message>
        <message>
            <source>Antriebsregler</source>
            <comment>Column header</comment>
            <translation>Antriebsregler</translation>
        </message>
        <message>
            <source>Nennstrom</source>
            <comment>Column header</comment>
            <translation>Nennstrom</translation>
        </message>
        <message>
            <source>Spitzenmoment</source>
            <comment>Column header</comment>
            <translation>Spitzenmoment</translation>
        </message>
    </context>
    <context>
        <name>SizingMarginsUI</name>
        <message>
            <source>Grenzen der Auslegung</source>
            <comment>Window title</comment>
            <translation>Grenzen der Auslegung</translation>
        </message>
        <message>
            <source>Knapp über</source>
            <comment>Label</comment>
            <translation>Knapp über</translation>
        </message>
        <message>
            <source>Eine Auslastung über diesem Wert ist knapp, über 100 % überlastet.</source>
            <comment>Tooltip</comment>
            <translation>Eine Auslastung über diesem Wert ist knapp, über 100 % überlastet.</translation>
        </message>
        <message>
            <source>Überdimensioniert unter</source>
            <comment>Label</comment>
            <translation>Überdimensioniert unter</translation>
        </message>
        <message>
            <source>Liegt die thermische Auslastung des Motors darunter, ist die Achse überdimensioniert.</source>
            <comment>Tooltip</comment>
            <translation>Liegt die thermische Auslastung des Motors darunter, ist die Achse überdimensioniert.</translation>
        </message>
        <message>
            <source>Die Grenze für überdimensioniert muss unter der für knapp liegen.</source>
            <comment>Label</comment>
            <translation>Die Grenze für überdimensioniert muss unter der für knapp liegen.</translation>
        </message>
    </context>
    <context>
        <name>SizingPanelUI</name>
        <message>
            <source>Was würde passen…</source>
            <comment>Button</comment>
            <translation>Was würde passen…</translation>
        </message>
        <message>
            <source>Grenzen…</source>
            <comment>Button</comment>
            <translation>Grenzen…</translation>
        </message>
        <message>
            <source>Motoren und Antriebsregler der Kataloge, die diese Last tragen würden</source>
            <comment>Tooltip</comment>
            <translation>Motoren und Antriebsregler der Kataloge, die diese Last tragen würden</translation>
        </message>
        <message>
            <source>Ab welcher Auslastung eine Achse knapp oder überdimensioniert ist</source>
            <comment>Tooltip</comment>
            <translation>Ab welcher Auslastung eine Achse knapp oder überdimensioniert ist</translation>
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
            <translation>Auslegung</translation>
        </message>
        <message>
            <source>Achse</source>
            <comment>Label</comment>
            <translation>Achse</translation>
        </message>
        <message>
            <source>Motor thermisch</source>
            <comment>Label</comment>
            <translation>Motor thermisch</translation>
        </message>
        <message>
            <source>Antriebsreglerstrom</source>
            <comment>Label</comment>
            <translation>Antriebsreglerstrom</translation>
        </message>
        <message>
            <source>Spitzenmoment</source>
            <comment>Label</comment>
            <translation>Spitzenmoment</translation>
        </message>
        <message>
            <source>Drehzahl</source>
            <comment>Label</comment>
            <translation>Drehzahl</translation>
        </message>
        <message>
            <source>Getriebemoment</source>
            <comment>Label</comment>
            <translation>Getriebemoment</translation>
        </message>
        <message>
            <source>Getriebedrehzahl</source>
            <comment>Label</comment>
            <translation>Getriebedrehzahl</translation>
        </message>
        <message>
            <source>im Rahmen</source>
            <comment>Label</comment>
            <translation>im Rahmen</translation>
        </message>
        <message>
            <source>knapp</source>
            <comment>Label</comment>
            <translation>knapp</translation>
        </message>
        <message>
            <source>überlastet</source>
            <comment>Label</comment>
            <translation>überlastet</translation>
        </message>
        <message>
            <source>überdimensioniert</source>
            <comment>Label</comment>
            <translation>überdimensioniert</translation>
        </message>
        <message>
            <source>Der Steckplatz enthält keine Last-Matrix.</source>
            <comment>Tooltip</comment>
            <translation>Der Steckplatz enthält keine Last-Matrix.</translation>
        </message>
        <message>
            <source>Die Last-Matrix enthält keine Laufzeit.</source>
            <comment>Tooltip</comment>
            <translation>Die Last-Matrix enthält keine Laufzeit.</translation>
        </message>
        <message>
            <source>Die Getriebeübersetzung ist nicht bekannt.</source>
            <comment>Tooltip</comment>
            <translation>Die Getriebeübersetzung ist nicht bekannt.</translation>
        </message>
        <message>
            <source>Kein Stillstandsdrehmoment des Motors: Der Last-Matrix fehlt das Bezugsmoment, oder der manuelle Wert fehlt.</source>
            <comment>Tooltip</comment>
            <translation>Kein Stillstandsdrehmoment des Motors: Der Last-Matrix fehlt das Bezugsmoment, oder der manuelle Wert fehlt.</translation>
        </message>
        <message>
            <source>Keine Drehmomentkonstante K_M: Der Motor fehlt im Katalog, oder sein Strom fehlt.</source>
            <comment>Tooltip</comment>
            <translation>Keine Drehmomentkonstante K_M: Der Motor fehlt im Katalog, oder sein Strom fehlt.</translation>
        </message>
        <message>
            <source>Kein Strom des Antriebsreglers: Er fehlt im Katalog, und kein Strom ist eingestellt.</source>
            <comment>Tooltip</comment>
            <translation>Kein Strom des Antriebsreglers: Er fehlt im Katalog, und kein Strom ist eingestellt.</translation>
        </message>
        <message>
            <source>Der Motorbereich hat keine Drehzahl.</source>
            <comment>Tooltip</comment>
            <translation>Der Motorbereich hat keine Drehzahl.</translation>
        </message>
        <message>
            <source>Die Achse dreht sich nie: Es gibt kein Äquivalentmoment.</source>
            <comment>Tooltip</comment>
            <translation>Die Achse dreht sich nie: Es gibt kein Äquivalentmoment.</translation>
        </message>
        <message>
            <source>Der Getriebebereich hat kein Drehmoment.</source>
            <comment>Tooltip</comment>
            <translation>Der Getriebebereich hat kein Drehmoment.</translation>
        </message>
        <message>
            <source>Der Getriebebereich hat keine Drehzahl.</source>
            <comment>Tooltip</comment>
            <translation>Der Getriebebereich hat keine Drehzahl.</translation>
        </message>
        <message>
            <source>Der Bereich ist ausgeschaltet.</source>
            <comment>Tooltip</comment>
            <translation>Der Bereich ist ausgeschaltet.</translation>
        </message>
        <message>
            <source>Die Last-Matrix liefert dafür keinen gültigen Wert.</source>
            <comment>Tooltip</comment>
            <translation>Die Last-Matrix liefert dafür keinen gültigen Wert.</translation>
        </message>
        <message>
            <source>Thermische Auslastung des Motors: M₁,eff / M₀ = %1 / %2
M₁,eff = M₂,eff / i, M₀ = Stillstandsdrehmoment des Motorbereichs</source>
            <comment>Tooltip</comment>
            <translation>Thermische Auslastung des Motors: M₁,eff / M₀ = %1 / %2
M₁,eff = M₂,eff / i, M₀ = Stillstandsdrehmoment des Motorbereichs</translation>
        </message>
        <message>
            <source>Auslastung des Antriebsreglers: I₁,eff / I₂PU = %1 / %2
I₁,eff = M₁,eff / K_M mit K_M = %3, I₂PU = Strom des Antriebsreglerbereichs</source>
            <comment>Tooltip</comment>
            <translation>Auslastung des Antriebsreglers: I₁,eff / I₂PU = %1 / %2
I₁,eff = M₁,eff / K_M mit K_M = %3, I₂PU = Strom des Antriebsreglerbereichs</translation>
        </message>
        <message>
            <source>Spitzenmoment gegen das Moment des Antriebsreglers: M₂,max / M₂ = %1 / %2
M₂ = K_M · I₂PU · i</source>
            <comment>Tooltip</comment>
            <translation>Spitzenmoment gegen das Moment des Antriebsreglers: M₂,max / M₂ = %1 / %2
M₂ = K_M · I₂PU · i</translation>
        </message>
        <message>
            <source>Spitzendrehzahl gegen die Drehzahl des Motorbereichs: n₂,max / n₂ = %1 / %2</source>
            <comment>Tooltip</comment>
            <translation>Spitzendrehzahl gegen die Drehzahl des Motorbereichs: n₂,max / n₂ = %1 / %2</translation>
        </message>
        <message>
            <source>Äquivalentmoment gegen das Drehmoment des Getriebebereichs: M₂,äq / M₂ = %1 / %2</source>
            <comment>Tooltip</comment>
            <translation>Äquivalentmoment gegen das Drehmoment des Getriebebereichs: M₂,äq / M₂ = %1 / %2</translation>
        </message>
        <message>
            <source>Spitzendrehzahl am Eintrieb gegen die Drehzahl des Getriebebereichs: n₁,max / n₁ = %1 / %2
n₁,max = i · n₂,max</source>
            <comment>Tooltip</comment>
            <translation>Spitzendrehzahl am Eintrieb gegen die Drehzahl des Getriebebereichs: n₁,max / n₁ = %1 / %2
n₁,max = i · n₂,max</translation>
        </message>
        <message>
            <source>Im Rahmen: zwischen %1 und %2</source>
            <comment>Tooltip</comment>
            <translation>Im Rahmen: zwischen %1 und %2</translation>
        </message>
        <message>
            <source>Überdimensioniert: unter %1</source>
            <comment>Tooltip</comment>
            <translation>Überdimensioniert: unter %1</translation>
        </message>
        <message>
            <source>Nicht gebildet: %1</source>
            <comment>Tooltip</comment>
            <translation>Nicht gebildet: %1</translation>
        </message>
        <message>
            <source>Keine Auslastung ließ sich bilden.</source>
            <comment>Tooltip</comment>
            <translation>Keine Auslastung ließ sich bilden.</translation>
        </message>
        <message>
            <source>Was würde passen</source>
            <comment>Window title</comment>
            <translation>Was würde passen</translation>
        </message>
        <message>
            <source>Motoren</source>
            <comment>Group box</comment>
            <translation>Motoren</translation>
        </message>
        <message>
            <source>Antriebsregler</source>
            <comment>Group box</comment>
            <translation>Antriebsregler</translation>
        </message>
        <message>
            <source>eingestellt</source>
            <comment>Label</comment>
            <translation>eingestellt</translation>
        </message>
        <message>
            <source>Antriebsregler der Familie %1, deren Nennstrom bei %2 kHz den Effektivstrom I₁,eff = %3 mit höchstens %4 trägt; die kleinsten zuerst:</source>
            <comment>Label</comment>
            <translation>Antriebsregler der Familie %1, deren Nennstrom bei %2 kHz den Effektivstrom I₁,eff = %3 mit höchstens %4 trägt; die kleinsten zuerst:</translation>
        </message>
        <message>
            <source>Kein Motor des Katalogs trägt diese Last.</source>
            <comment>Label</comment>
            <translation>Kein Motor des Katalogs trägt diese Last.</translation>
        </message>
        <message>
            <source>Keine Auswahl möglich: %1</source>
            <comment>Label</comment>
            <translation>Keine Auswahl möglich: %1</translation>
        </message>
        <message>
            <source>Der Motorkatalog %1 wurde nicht gefunden.</source>
            <comment>Label</comment>
            <translation>Der Motorkatalog %1 wurde nicht gefunden.</translation>
        </message>
        <message>
            <source>Der Motorkatalog %1 kann nicht gelesen werden.</source>
            <comment>Label</comment>
            <translation>Der Motorkatalog %1 kann nicht gelesen werden.</translation>
        </message>
        <message>
            <source>Kein Antriebsregler dieser Familie trägt diese Last.</source>
            <comment>Label</comment>
            <translation>Kein Antriebsregler dieser Familie trägt diese Last.</translation>
        </message>
        <message>
            <source>Die Last-Matrix nennt keinen Typ des Antriebsreglers.</source>
            <comment>Label</comment>
            <translation>Die Last-Matrix nennt keinen Typ des Antriebsreglers.</translation>
        </message>
        <message>
            <source>Der Antriebsreglerkatalog %1 wurde nicht gefunden.</source>
            <comment>Label</comment>
            <translation>Der Antriebsreglerkatalog %1 wurde nicht gefunden.</translation>
        </message>
        <message>
            <source>Der Antriebsreglerkatalog %1 kann nicht gelesen werden.</source>
            <comment>Label</comment>
            <translation>Der Antriebsreglerkatalog %1 kann nicht gelesen werden.</translation>
        </message>
        <message>
            <source>Knapp: über %1, höchstens 100 %</source>
            <comment>Tooltip</comment>
            <translation>Knapp: über %1, höchstens 100 %</translation>
        </message>
        <message>
            <source>Überlastet: über 100 %</source>
            <comment>Tooltip</comment>
            <translation>Überlastet: über 100 %</translation>
        </message>
        <message>
            <source>Überlastet, wenn eine Auslastung über 100 % liegt; sonst knapp, wenn eine über %1 liegt; sonst überdimensioniert, wenn die thermische Auslastung des Motors unter %2 liegt; sonst im Rahmen.</source>
            <comment>Tooltip</comment>
            <translation>Überlastet, wenn eine Auslastung über 100 % liegt; sonst knapp, wenn eine über %1 liegt; sonst überdimensioniert, wenn die thermische Auslastung des Motors unter %2 liegt; sonst im Rahmen.</translation>
        </message>
        <message>
            <source>Motoren, deren M₀ das effektive Motormoment M₁,eff = %1 mit höchstens %2 trägt und deren Nenndrehzahl die Spitzendrehzahl n₁,max = %3 erreicht, bei i = %4; die kleinsten zuerst:</source>
            <comment>Label</comment>
            <translation>Motoren, deren M₀ das effektive Motormoment M₁,eff = %1 mit höchstens %2 trägt und deren Nenndrehzahl die Spitzendrehzahl n₁,max = %3 erreicht, bei i = %4; die kleinsten zuerst:</translation>
        </message>
    </context>
    <context>
        <name>SystemError</name>
        <message>
            <source>Auf dem Datenträger ist nicht genügend Speicherplatz frei.</source>
            <comment>MessageBox text</comment>
            <translation>Auf dem Datenträger ist nicht genügend Speicherplatz frei.</translation>
        </message>
        <message>
            <source>Ihr Speicherkontingent auf dem Datenträger ist erschöpft.</source>
            <comment>MessageBox text</comment>
            <translation>Ihr Speicherkontingent auf dem Datenträger ist erschöpft.</translation>
        </message>
        <message>
            <source>Der Zugriff auf die Datei wurde verweigert.</source>
            <comment>MessageBox text</comment>
            <translation>Der Zugriff auf die Datei wurde verweigert.</translation>
        </message>
        <message>
            <source>Der Datenträger ist schreibgeschützt.</source>
            <comment>MessageBox text</comment>
            <translation>Der Datenträger ist schreibgeschützt.</translation>
        </message>
        <message>
            <source>Beim Schreiben auf den Datenträger ist ein Ein-/Ausgabefehler aufgetreten.</source>
            <comment>MessageBox text</comment>
            <translation>Beim Schreiben auf den Datenträger ist ein Ein-/Ausgabefehler aufgetreten.</translation>
        </message>
        <message>
            <source>Die Datei ist zu groß.</source>
            <comment>MessageBox text</comment>
            <translation>Die Datei ist zu groß.</translation>
        </message>
        <message>
            <source>Der Ordner der Datei wurde nicht gefunden.</source>
            <comment>MessageBox text</comment>
            <translation>Der Ordner der Datei wurde nicht gefunden.</translation>
        </message>
        <message>
            <source>Das Laufwerk ist nicht erreichbar.</source>
            <comment>MessageBox text</comment>
            <translation>Das Laufwerk ist nicht erreichbar.</translation>
        </message>
        <message>
            <source>Der Dateiname ist zu lang.</source>
            <comment>MessageBox text</comment>
            <translation>Der Dateiname ist zu lang.</translation>
        </message>
        <message>
            <source>Unter diesem Namen gibt es bereits einen Ordner.</source>
            <comment>MessageBox text</comment>
            <translation>Unter diesem Namen gibt es bereits einen Ordner.</translation>
        </message>
        <message>
            <source>Unter diesem Namen gibt es keine gewöhnliche Datei.</source>
            <comment>MessageBox text</comment>
            <translation>Unter diesem Namen gibt es keine gewöhnliche Datei.</translation>
        </message>
        <message>
            <source>Systemfehler %1 (%2).</source>
            <comment>MessageBox text</comment>
            <translation>Systemfehler %1 (%2).</translation>
        </message>
    </context>
    <context>
        <name>TimeBase</name>
        <message>
            <source>Sekunden</source>
            <comment>Combo box item</comment>
            <translation>Sekunden</translation>
        </message>
        <message>
            <source>Minuten</source>
            <comment>Combo box item</comment>
            <translation>Minuten</translation>
        </message>
        <message>
            <source>Stunden</source>
            <comment>Combo box item</comment>
            <translation>Stunden</translation>
        </message>
        <message>
            <source>Tage</source>
            <comment>Combo box item</comment>
            <translation>Tage</translation>
        </message>
        <message>
            <source>Monate</source>
            <comment>Combo box item</comment>
            <translation>Monate</translation>
        </message>
        <message>
            <source>Jahre</source>
            <comment>Combo box item</comment>
            <translation>Jahre</translation>
        </message>
        <message>
            <source>Linear</source>
            <comment>Combo box item</comment>
            <translation>Linear</translation>
        </message>
        <message>
            <source>Logarithmisch</source>
            <comment>Combo box item</comment>
            <translation>Logarithmisch</translation>
        </message>
    </context>
    <context>
        <name>TitleDescriptionUI</name>
        <message>
            <source>Bezeichnung</source>
            <comment>Label</comment>
            <translation>Bezeichnung</translation>
        </message>
        <message>
            <source>Beschreibung</source>
            <comment>Label</comment>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>Last-Matrizen</source>
            <comment>Label</comment>
            <translation>Last-Matrizen</translation>
        </message>
        <message>
            <source>Hier Bezeichnung einfügen</source>
            <comment>Placeholder</comment>
            <translation>Hier Bezeichnung einfügen</translation>
        </message>
        <message>
            <source>Hier Beschreibung einfügen</source>
            <comment>Placeholder</comment>
            <translation>Hier Beschreibung einfügen</translation>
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
            <translation>m</translation>
        </message>
        <message>
            <source>a</source>
            <comment>Unit</comment>
            <translation>a</translation>
        </message>
        <message>
            <source>%1 %</source>
            <comment>Value with unit</comment>
            <translation>%1 %</translation>
        </message>
        <message>
            <source>Byte</source>
            <comment>Unit</comment>
            <translation>Byte</translation>
        </message>
    </context>
    <context>
        <name>VantorHelp</name>
        <message>
            <source>Die Hilfe-Datei %1 kann nicht geöffnet werden.</source>
            <comment>Label</comment>
            <translation>Die Hilfe-Datei %1 kann nicht geöffnet werden.</translation>
        </message>
    </context>
    <context>
        <name>VantorInformation</name>
        <message>
            <source>Antriebsregler</source>
            <comment>Label</comment>
            <translation>Antriebsregler</translation>
        </message>
        <message>
            <source>Motor</source>
            <comment>Label</comment>
            <translation>Motor</translation>
        </message>
        <message>
            <source>Getriebe</source>
            <comment>Label</comment>
            <translation>Getriebe</translation>
        </message>
        <message>
            <source>Benutzername</source>
            <comment>Label</comment>
            <translation>Benutzername</translation>
        </message>
        <message>
            <source>E-Mail</source>
            <comment>Label</comment>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>Unternehmen</source>
            <comment>Label</comment>
            <translation>Unternehmen</translation>
        </message>
        <message>
            <source>Kommentar</source>
            <comment>Label</comment>
            <translation>Kommentar</translation>
        </message>
        <message>
            <source>Datum</source>
            <comment>Label</comment>
            <translation>Datum</translation>
        </message>
    </context>
    <context>
        <name>ViewExport</name>
        <message>
            <source>Die Datei %1 konnte nicht geschrieben werden.</source>
            <comment>MessageBox text</comment>
            <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
        </message>
        <message>
            <source>Bild speichern</source>
            <comment>Window title</comment>
            <translation>Bild speichern</translation>
        </message>
        <message>
            <source>PNG-Bild (*.png);;Alle Dateien (*)</source>
            <comment>File dialog filter</comment>
            <translation>PNG-Bild (*.png);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>SVG-Grafik (*.svg);;Alle Dateien (*)</source>
            <comment>File dialog filter</comment>
            <translation>SVG-Grafik (*.svg);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Bild speichern</source>
            <comment>MessageBox title</comment>
            <translation>Bild speichern</translation>
        </message>
        <message>
            <source>Tabelle speichern</source>
            <comment>Window title</comment>
            <translation>Tabelle speichern</translation>
        </message>
        <message>
            <source>CSV-Datei (*.csv);;Alle Dateien (*)</source>
            <comment>File dialog filter</comment>
            <translation>CSV-Datei (*.csv);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Tabelle speichern</source>
            <comment>MessageBox title</comment>
            <translation>Tabelle speichern</translation>
        </message>
    </context>
    <context>
        <name>WebUpdaterDialog</name>
        <message>
            <source>Version unterstützt keine Suche nach Aktualisierung beim Start</source>
            <comment>Tooltip</comment>
            <translation>Version unterstützt keine Suche nach Aktualisierung beim Start</translation>
        </message>
        <message>
            <source>Nach Aktualisierungen suchen</source>
            <comment>Window title</comment>
            <translation>Nach Aktualisierungen suchen</translation>
        </message>
        <message>
            <source>Diese Version</source>
            <comment>Label</comment>
            <translation>Diese Version</translation>
        </message>
        <message>
            <source>Beim Start des KVN nach Aktualisierungen suchen</source>
            <comment>Checkbox</comment>
            <translation>Beim Start des KVN nach Aktualisierungen suchen</translation>
        </message>
        <message>
            <source>Erneut suchen</source>
            <comment>Button</comment>
            <translation>Erneut suchen</translation>
        </message>
        <message>
            <source>Proxy-Einstellungen…</source>
            <comment>Button</comment>
            <translation>Proxy-Einstellungen…</translation>
        </message>
        <message>
            <source>Verfügbare Version</source>
            <comment>Label</comment>
            <translation>Verfügbare Version</translation>
        </message>
        <message>
            <source>Setup-Datei</source>
            <comment>Label</comment>
            <translation>Setup-Datei</translation>
        </message>
        <message>
            <source>Größe</source>
            <comment>Label</comment>
            <translation>Größe</translation>
        </message>
        <message>
            <source>Hash-Code prüfen</source>
            <comment>Button</comment>
            <translation>Hash-Code prüfen</translation>
        </message>
        <message>
            <source>Verzeichnis öffnen</source>
            <comment>Button</comment>
            <translation>Verzeichnis öffnen</translation>
        </message>
        <message>
            <source>Schließen</source>
            <comment>Button</comment>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Suche nach Aktualisierung läuft</source>
            <comment>Label</comment>
            <translation>Suche nach Aktualisierung läuft</translation>
        </message>
        <message>
            <source>Suche nach Aktualisierung fehlgeschlagen, prüfen Sie die Proxy-Einstellungen und die Internetverbindung.</source>
            <comment>Label</comment>
            <translation>Suche nach Aktualisierung fehlgeschlagen, prüfen Sie die Proxy-Einstellungen und die Internetverbindung.</translation>
        </message>
        <message>
            <source>Die Setup-Datei wurde als %1 gespeichert.</source>
            <comment>Label</comment>
            <translation>Die Setup-Datei wurde als %1 gespeichert.</translation>
        </message>
        <message>
            <source>Hash-Code (%1)</source>
            <comment>Label</comment>
            <translation>Hash-Code (%1)</translation>
        </message>
        <message>
            <source>Hash-Code</source>
            <comment>Label</comment>
            <translation>Hash-Code</translation>
        </message>
        <message>
            <source>Diese Version kann nicht verglichen werden.</source>
            <comment>Label</comment>
            <translation>Diese Version kann nicht verglichen werden.</translation>
        </message>
        <message>
            <source>Die verfügbare Version des KVN ist aktueller.</source>
            <comment>Label</comment>
            <translation>Die verfügbare Version des KVN ist aktueller.</translation>
        </message>
        <message>
            <source>Sie verwenden die aktuellste Version des KVN.</source>
            <comment>Label</comment>
            <translation>Sie verwenden die aktuellste Version des KVN.</translation>
        </message>
        <message>
            <source>Setup-Datei speichern</source>
            <comment>Window title</comment>
            <translation>Setup-Datei speichern</translation>
        </message>
        <message>
            <source>Setup-Datei (%1)</source>
            <comment>File dialog filter</comment>
            <translation>Setup-Datei (%1)</translation>
        </message>
        <message>
            <source>Der Download konnte nicht gestartet werden. Die Setup-Datei wurde nicht gespeichert.</source>
            <comment>Label</comment>
            <translation>Der Download konnte nicht gestartet werden. Die Setup-Datei wurde nicht gespeichert.</translation>
        </message>
        <message>
            <source>Download abbrechen</source>
            <comment>Button</comment>
            <translation>Download abbrechen</translation>
        </message>
        <message>
            <source>Setup-Datei herunterladen…</source>
            <comment>Button</comment>
            <translation>Setup-Datei herunterladen…</translation>
        </message>
        <message>
            <source>Die Setup-Datei konnte nicht heruntergeladen werden und wurde nicht gespeichert. Prüfen Sie die Proxy-Einstellungen und die Internetverbindung.</source>
            <comment>Label</comment>
            <translation>Die Setup-Datei konnte nicht heruntergeladen werden und wurde nicht gespeichert. Prüfen Sie die Proxy-Einstellungen und die Internetverbindung.</translation>
        </message>
        <message>
            <source>Das heruntergeladene Paket ist beschädigt. Die Setup-Datei wurde nicht gespeichert.</source>
            <comment>Label</comment>
            <translation>Das heruntergeladene Paket ist beschädigt. Die Setup-Datei wurde nicht gespeichert.</translation>
        </message>
        <message>
            <source>Die entpackte Setup-Datei stimmt nicht mit ihrem Hash-Code überein und wurde nicht gespeichert.</source>
            <comment>Label</comment>
            <translation>Die entpackte Setup-Datei stimmt nicht mit ihrem Hash-Code überein und wurde nicht gespeichert.</translation>
        </message>
        <message>
            <source>Die Setup-Datei konnte nicht als %1 gespeichert werden.</source>
            <comment>Label</comment>
            <translation>Die Setup-Datei konnte nicht als %1 gespeichert werden.</translation>
        </message>
        <message>
            <source>Hash-Code prüfen</source>
            <comment>MessageBox title</comment>
            <translation>Hash-Code prüfen</translation>
        </message>
        <message>
            <source>Die Setup-Datei wurde nicht vollständig heruntergeladen.</source>
            <comment>MessageBox text</comment>
            <translation>Die Setup-Datei wurde nicht vollständig heruntergeladen.</translation>
        </message>
        <message>
            <source>Die Setup-Datei ist nicht mehr vorhanden.</source>
            <comment>MessageBox text</comment>
            <translation>Die Setup-Datei ist nicht mehr vorhanden.</translation>
        </message>
        <message>
            <source>Der Hash-Code stimmt überein, die Setup-Datei kann ausgeführt werden.</source>
            <comment>MessageBox text</comment>
            <translation>Der Hash-Code stimmt überein, die Setup-Datei kann ausgeführt werden.</translation>
        </message>
        <message>
            <source>Die Setup-Datei wurde verändert und sollte auf keinen Fall ausgeführt werden!</source>
            <comment>MessageBox text</comment>
            <translation>Die Setup-Datei wurde verändert und sollte auf keinen Fall ausgeführt werden!</translation>
        </message>
        <message>
            <source>Suche läuft…</source>
            <comment>Label</comment>
            <translation>Suche läuft…</translation>
        </message>
        <message>
            <source>Letzte Suche: %1</source>
            <comment>Label</comment>
            <translation>Letzte Suche: %1</translation>
        </message>
        <message>
            <source>Version „%1“ statt „%2“</source>
            <comment>Label</comment>
            <translation>Version „%1“ statt „%2“</translation>
        </message>
        <message>
            <source>Setup-Datei „%1“ statt „%2“</source>
            <comment>Label</comment>
            <translation>Setup-Datei „%1“ statt „%2“</translation>
        </message>
        <message>
            <source>Größe %1 statt %2</source>
            <comment>Label</comment>
            <translation>Größe %1 statt %2</translation>
        </message>
        <message>
            <source>ein anderer Hash-Code</source>
            <comment>Label</comment>
            <translation>ein anderer Hash-Code</translation>
        </message>
        <message>
            <source>Das heruntergeladene Paket ist nicht das angekündigte und wurde nicht gespeichert: %1.</source>
            <comment>Label</comment>
            <translation>Das heruntergeladene Paket ist nicht das angekündigte und wurde nicht gespeichert: %1.</translation>
        </message>
    </context>
    <context>
        <name>WrappingLabel</name>
        <message>
            <source>Kopieren</source>
            <comment>Menu item</comment>
            <translation>Kopieren</translation>
        </message>
    </context>
    <context>
        <name>helpabout</name>
        <message>
            <source>Info</source>
            <comment>Window title</comment>
            <translation>Info</translation>
        </message>
        <message>
            <source>Copyright ©</source>
            <comment>Label</comment>
            <translation>Copyright ©</translation>
        </message>
        <message>
            <source>Benutzername: %1&lt;br&gt;Rechnername: %2</source>
            <comment>Label</comment>
            <translation>Benutzername: %1&lt;br&gt;Rechnername: %2</translation>
        </message>
    </context>
    <context>
        <name>utilities</name>
        <message>
            <source>Blau</source>
            <comment>Checkbox</comment>
            <translation>Blau</translation>
        </message>
        <message>
            <source>Grün</source>
            <comment>Checkbox</comment>
            <translation>Grün</translation>
        </message>
        <message>
            <source>Gelb</source>
            <comment>Checkbox</comment>
            <translation>Gelb</translation>
        </message>
        <message>
            <source>Rot</source>
            <comment>Checkbox</comment>
            <translation>Rot</translation>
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
            <translation>Lila</translation>
        </message>
        <message>
            <source>Cyan</source>
            <comment>Checkbox</comment>
            <translation>Cyan</translation>
        </message>
        <message>
            <source>Grau</source>
            <comment>Checkbox</comment>
            <translation>Grau</translation>
        </message>
        <message>
            <source>Dunkelrot</source>
            <comment>Checkbox</comment>
            <translation>Dunkelrot</translation>
        </message>
        <message>
            <source>max. %1 Zeichen</source>
            <comment>Tooltip</comment>
            <translation>max. %1 Zeichen</translation>
        </message>
    </context>
</TS>
