<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
    <context>
        <name>AxisTrend</name>
        <message>
            <source>Motor %1</source>
            <comment>Label</comment>
            <translation>Moteur %1</translation>
        </message>
        <message>
            <source>Getriebe %1</source>
            <comment>Label</comment>
            <translation>Réducteur %1</translation>
        </message>
        <message>
            <source>%1, Achse %2</source>
            <comment>Label</comment>
            <translation>%1, axe %2</translation>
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
            <translation>Couple</translation>
        </message>
        <message>
            <source>Drehzahl</source>
            <comment>Column header</comment>
            <translation>Vitesse</translation>
        </message>
        <message>
            <source>Wert 1</source>
            <comment>Column header</comment>
            <translation>Valeur 1</translation>
        </message>
        <message>
            <source>Wert 2</source>
            <comment>Column header</comment>
            <translation>Valeur 2</translation>
        </message>
    </context>
    <context>
        <name>ExportMenuUI</name>
        <message>
            <source>Bild kopieren</source>
            <comment>Menu item</comment>
            <translation>Copier l'image</translation>
        </message>
        <message>
            <source>Als PNG-Bild speichern…</source>
            <comment>Menu item</comment>
            <translation>Enregistrer en image PNG…</translation>
        </message>
        <message>
            <source>Als SVG-Grafik speichern…</source>
            <comment>Menu item</comment>
            <translation>Enregistrer en graphique SVG…</translation>
        </message>
        <message>
            <source>Tabelle als CSV-Datei speichern…</source>
            <comment>Menu item</comment>
            <translation>Enregistrer le tableau en fichier CSV…</translation>
        </message>
    </context>
    <context>
        <name>FigureRows</name>
        <message>
            <source>Kennwerte</source>
            <comment>Label</comment>
            <translation>Caractéristiques</translation>
        </message>
        <message>
            <source>eff</source>
            <comment>Label</comment>
            <translation>eff</translation>
        </message>
        <message>
            <source>Laufzeit</source>
            <comment>Label</comment>
            <translation>Durée de marche</translation>
        </message>
        <message>
            <source>Summe der Zeiten aller Zellen</source>
            <comment>Tooltip</comment>
            <translation>Somme des durées de toutes les cellules</translation>
        </message>
        <message>
            <source>Stillstand</source>
            <comment>Label</comment>
            <translation>Arrêt</translation>
        </message>
        <message>
            <source>Anteil der Laufzeit in der Drehzahlklasse, die 0 min⁻¹ enthält</source>
            <comment>Tooltip</comment>
            <translation>Part de la durée de marche dans la classe de vitesse qui contient 0 min⁻¹</translation>
        </message>
        <message>
            <source>Mittlere Drehzahl %1</source>
            <comment>Label</comment>
            <translation>Vitesse moyenne %1</translation>
        </message>
        <message>
            <source>Zeitgewichteter Mittelwert des Drehzahlbetrags: Σ t·|n₂| / Σ t</source>
            <comment>Tooltip</comment>
            <translation>Moyenne pondérée par le temps de la vitesse absolue : Σ t·|n₂| / Σ t</translation>
        </message>
        <message>
            <source>Effektivmoment %1</source>
            <comment>Label</comment>
            <translation>Couple efficace %1</translation>
        </message>
        <message>
            <source>Zeitgewichteter quadratischer Mittelwert: √(Σ t·M₂² / Σ t)</source>
            <comment>Tooltip</comment>
            <translation>Moyenne quadratique pondérée par le temps : √(Σ t·M₂² / Σ t)</translation>
        </message>
        <message>
            <source>Spitzenmoment %1</source>
            <comment>Label</comment>
            <translation>Couple de pointe %1</translation>
        </message>
        <message>
            <source>Größter Betrag der mittleren Drehmomente der Klassen mit Laufzeit</source>
            <comment>Tooltip</comment>
            <translation>Plus grande valeur absolue des couples moyens des classes ayant une durée de marche</translation>
        </message>
        <message>
            <source>Spitzendrehzahl %1</source>
            <comment>Label</comment>
            <translation>Vitesse de pointe %1</translation>
        </message>
        <message>
            <source>Größter Betrag der mittleren Drehzahlen der Klassen mit Laufzeit</source>
            <comment>Tooltip</comment>
            <translation>Plus grande valeur absolue des vitesses moyennes des classes ayant une durée de marche</translation>
        </message>
        <message>
            <source>Äquivalentmoment %1</source>
            <comment>Label</comment>
            <translation>Couple équivalent %1</translation>
        </message>
        <message>
            <source>äq</source>
            <comment>Label</comment>
            <translation>éq</translation>
        </message>
        <message>
            <source>Kubischer Mittelwert, nach Umdrehungen gewichtet: ∛(Σ |n₂|·t·|M₂|³ / Σ |n₂|·t)</source>
            <comment>Tooltip</comment>
            <translation>Moyenne cubique pondérée par le nombre de tours : ∛(Σ |n₂|·t·|M₂|³ / Σ |n₂|·t)</translation>
        </message>
        <message>
            <source>Getriebeübersetzung %1</source>
            <comment>Label</comment>
            <translation>Rapport de réduction %1</translation>
        </message>
        <message>
            <source>Motordrehzahl / Abtriebsdrehzahl</source>
            <comment>Tooltip</comment>
            <translation>Vitesse moteur / vitesse de sortie</translation>
        </message>
        <message>
            <source>Mittlere Motordrehzahl %1</source>
            <comment>Label</comment>
            <translation>Vitesse moyenne moteur %1</translation>
        </message>
        <message>
            <source>Mittlere Drehzahl am Getriebeeingang: i · |n₂|</source>
            <comment>Tooltip</comment>
            <translation>Vitesse moyenne à l'entrée du réducteur : i · |n₂|</translation>
        </message>
        <message>
            <source>Effektives Motormoment %1</source>
            <comment>Label</comment>
            <translation>Couple efficace moteur %1</translation>
        </message>
        <message>
            <source>Effektivmoment am Getriebeeingang: M₂,eff / i</source>
            <comment>Tooltip</comment>
            <translation>Couple efficace à l'entrée du réducteur : M₂,eff / i</translation>
        </message>
        <message>
            <source>Außerhalb Antriebsregler</source>
            <comment>Label</comment>
            <translation>Hors plage variateur</translation>
        </message>
        <message>
            <source>Außerhalb Motor</source>
            <comment>Label</comment>
            <translation>Hors plage moteur</translation>
        </message>
        <message>
            <source>Außerhalb Getriebe</source>
            <comment>Label</comment>
            <translation>Hors plage réducteur</translation>
        </message>
        <message>
            <source>Anteil der Laufzeit in Zellen außerhalb des eingeschalteten Bereichs; Zellen, die der Bereich nur teilweise abdeckt, zählen als innerhalb</source>
            <comment>Tooltip</comment>
            <translation>Part de la durée de marche dans les cellules hors de la plage activée ; les cellules que la plage ne couvre qu'en partie comptent comme à l'intérieur</translation>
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
            <translation>%1 : %2</translation>
        </message>
    </context>
    <context>
        <name>FleetOverviewUI</name>
        <message>
            <source>Tabelle kopieren</source>
            <comment>Menu item</comment>
            <translation>Copier le tableau</translation>
        </message>
        <message>
            <source>Tabelle als CSV-Datei speichern…</source>
            <comment>Menu item</comment>
            <translation>Enregistrer le tableau en fichier CSV…</translation>
        </message>
        <message>
            <source>Ausreißer ab Faktor</source>
            <comment>Label</comment>
            <translation>Valeurs aberrantes à partir du facteur</translation>
        </message>
        <message>
            <source>Eine Last-Matrix gilt als Ausreißer, wenn ein Kennwert mehr als diesen Faktor über oder unter dem Median der Flotte liegt.</source>
            <comment>Tooltip</comment>
            <translation>Une matrice de charge est une valeur aberrante lorsqu'une de ses caractéristiques dépasse la médiane du parc de plus que ce facteur, vers le haut ou vers le bas.</translation>
        </message>
        <message>
            <source>Tabelle kopieren</source>
            <comment>Button</comment>
            <translation>Copier le tableau</translation>
        </message>
        <message>
            <source>Als CSV speichern…</source>
            <comment>Button</comment>
            <translation>Enregistrer en CSV…</translation>
        </message>
        <message>
            <source>Auslesungen gehören zu einer Achse, wenn sie dieselbe Motor- oder Getriebeseriennummer tragen, sonst denselben Antriebsregler und dieselbe Achsnummer.</source>
            <comment>Label</comment>
            <translation>Des relevés appartiennent au même axe lorsqu'ils portent le même numéro de série de moteur ou de réducteur, à défaut le même variateur et le même numéro d'axe.</translation>
        </message>
    </context>
    <context>
        <name>FleetTexts</name>
        <message>
            <source>Median %1</source>
            <comment>Diagram label</comment>
            <translation>Médiane %1</translation>
        </message>
        <message>
            <source>Flottenübersicht</source>
            <comment>Window title</comment>
            <translation>Vue d'ensemble du parc</translation>
        </message>
        <message>
            <source>Verlauf zwischen Auslesungen einer Achse</source>
            <comment>Label</comment>
            <translation>Évolution entre les relevés d'un axe</translation>
        </message>
        <message>
            <source>Keine Achse mit zwei oder mehr datierten Auslesungen im Projekt.</source>
            <comment>Label</comment>
            <translation>Aucun axe du projet n'a deux relevés datés ou plus.</translation>
        </message>
        <message>
            <source>Laufzeit</source>
            <comment>Column header</comment>
            <translation>Durée de marche</translation>
        </message>
        <message>
            <source>Stillstand</source>
            <comment>Column header</comment>
            <translation>Arrêt</translation>
        </message>
        <message>
            <source>Mittlere Drehzahl</source>
            <comment>Column header</comment>
            <translation>Vitesse moyenne</translation>
        </message>
        <message>
            <source>Effektivmoment</source>
            <comment>Column header</comment>
            <translation>Couple efficace</translation>
        </message>
        <message>
            <source>Spitzenmoment</source>
            <comment>Column header</comment>
            <translation>Couple de pointe</translation>
        </message>
        <message>
            <source>Spitzendrehzahl</source>
            <comment>Column header</comment>
            <translation>Vitesse de pointe</translation>
        </message>
        <message>
            <source>Äquivalentmoment</source>
            <comment>Column header</comment>
            <translation>Couple équivalent</translation>
        </message>
        <message>
            <source>Außerhalb Antriebsregler</source>
            <comment>Column header</comment>
            <translation>Hors plage variateur</translation>
        </message>
        <message>
            <source>Außerhalb Motor</source>
            <comment>Column header</comment>
            <translation>Hors plage moteur</translation>
        </message>
        <message>
            <source>Außerhalb Getriebe</source>
            <comment>Column header</comment>
            <translation>Hors plage réducteur</translation>
        </message>
        <message>
            <source>%1 [%2]</source>
            <comment>Column header</comment>
            <translation>%1 [%2]</translation>
        </message>
        <message>
            <source>%1 / %2: mehr als Faktor %3 über / unter dem Median der Flotte (gestrichelte Linie im Diagramm)</source>
            <comment>Label</comment>
            <translation>%1 / %2 : plus de %3 fois au-dessus / au-dessous de la médiane du parc (ligne pointillée du graphique)</translation>
        </message>
        <message>
            <source>Ausreißer: %1 bei einem Median der Flotte von %2, mehr als Faktor %3 darüber</source>
            <comment>Tooltip</comment>
            <translation>Valeur aberrante : %1 pour une médiane du parc de %2, plus de %3 fois au-dessus</translation>
        </message>
        <message>
            <source>Ausreißer: %1 bei einem Median der Flotte von %2, mehr als Faktor %3 darunter</source>
            <comment>Tooltip</comment>
            <translation>Valeur aberrante : %1 pour une médiane du parc de %2, plus de %3 fois au-dessous</translation>
        </message>
        <message>
            <source>Nr.</source>
            <comment>Column header</comment>
            <translation>N°</translation>
        </message>
        <message>
            <source>Last-Matrix</source>
            <comment>Column header</comment>
            <translation>Matrice de charge</translation>
        </message>
        <message>
            <source>Datum</source>
            <comment>Column header</comment>
            <translation>Date</translation>
        </message>
        <message>
            <source>Antriebsregler</source>
            <comment>Column header</comment>
            <translation>Variateur</translation>
        </message>
        <message>
            <source>Motor</source>
            <comment>Column header</comment>
            <translation>Moteur</translation>
        </message>
        <message>
            <source>Ausreißer</source>
            <comment>Column header</comment>
            <translation>Valeurs aberrantes</translation>
        </message>
        <message>
            <source>Achse</source>
            <comment>Column header</comment>
            <translation>Axe</translation>
        </message>
        <message>
            <source>Von</source>
            <comment>Column header</comment>
            <translation>De</translation>
        </message>
        <message>
            <source>Bis</source>
            <comment>Column header</comment>
            <translation>À</translation>
        </message>
        <message>
            <source>Zeitraum [d]</source>
            <comment>Column header</comment>
            <translation>Période [j]</translation>
        </message>
        <message>
            <source>Bemerkung</source>
            <comment>Column header</comment>
            <translation>Remarque</translation>
        </message>
        <message>
            <source>Die Klassen der beiden Aufzeichnungen stimmen nicht überein: keine Differenz der Zellen</source>
            <comment>Table cell</comment>
            <translation>Les classes des deux enregistrements diffèrent : pas de différence des cellules</translation>
        </message>
        <message>
            <source>Zellen mit weniger Zeit als in der früheren Aufzeichnung: %1 (zusammen %2 h). Zähler zurückgesetzt oder Modul getauscht?</source>
            <comment>Table cell</comment>
            <translation>Cellules ayant moins de temps que dans l'enregistrement précédent : %1 (%2 h au total). Compteur remis à zéro ou module remplacé ?</translation>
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
            <translation>Rapport de réduction alternatif</translation>
        </message>
        <message>
            <source>Die Getriebeübersetzung von %1 wurde aus der Typenbezeichnung des Getriebes ermittelt (Firmware &lt; V 6.5‑L).</source>
            <comment>Label</comment>
            <translation>Le rapport de réduction de %1 a été déterminé à partir de la désignation du réducteur (micrologiciel &lt; V 6.5‑L).</translation>
        </message>
        <message>
            <source>Bestätigen oder korrigieren Sie die ermittelte Getriebeübersetzung.</source>
            <comment>Label</comment>
            <translation>Confirmez ou corrigez le rapport de réduction déterminé.</translation>
        </message>
        <message>
            <source>Die Getriebeübersetzung konnte nicht ermittelt werden (Firmware &lt; V 6.5‑L).</source>
            <comment>Label</comment>
            <translation>Le rapport de réduction n'a pas pu être déterminé (micrologiciel &lt; V 6.5‑L).</translation>
        </message>
        <message>
            <source>Definieren Sie die gewünschte Getriebeübersetzung.</source>
            <comment>Label</comment>
            <translation>Saisissez le rapport de réduction souhaité.</translation>
        </message>
        <message>
            <source>Getriebeübersetzung:</source>
            <comment>Label</comment>
            <translation>Rapport de réduction :</translation>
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
            <translation>Part du temps de fonctionnement</translation>
        </message>
        <message>
            <source>Zeit</source>
            <comment>Axis title</comment>
            <translation>Temps</translation>
        </message>
        <message>
            <source>%1 %2 [%3]</source>
            <comment>Axis title</comment>
            <translation>%1 %2 [%3]</translation>
        </message>
        <message>
            <source>Drehzahl am Getriebeabtrieb</source>
            <comment>Axis title</comment>
            <translation>Vitesse en sortie du réducteur</translation>
        </message>
        <message>
            <source>Drehmoment am Getriebeabtrieb</source>
            <comment>Axis title</comment>
            <translation>Couple en sortie du réducteur</translation>
        </message>
        <message>
            <source>Zum Anzeigen der Werte eine Säule anklicken.</source>
            <comment>Label</comment>
            <translation>Cliquez sur une barre pour afficher ses valeurs.</translation>
        </message>
        <message>
            <source>%1 = %2, %3 = %4: %5</source>
            <comment>Label</comment>
            <translation>%1 = %2, %3 = %4 : %5</translation>
        </message>
    </context>
    <context>
        <name>HeatMapCellDecimals</name>
        <message>
            <source>Zahlen mit einer Nachkommastelle</source>
            <comment>Menu item</comment>
            <translation>Nombres avec une décimale</translation>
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
            <translation>Différence de part de temps</translation>
        </message>
    </context>
    <context>
        <name>HeatMapComparisonUI</name>
        <message>
            <source>Drehmoment %1 = %2&lt;br&gt;Drehzahl %3 = %4&lt;br&gt;%5 = %6&lt;br&gt;%7 = %8&lt;br&gt;Differenz = %9</source>
            <comment>Tooltip</comment>
            <translation>Couple %1 = %2&lt;br&gt;Vitesse %3 = %4&lt;br&gt;%5 = %6&lt;br&gt;%7 = %8&lt;br&gt;Différence = %9</translation>
        </message>
    </context>
    <context>
        <name>HeatMapLimitUI</name>
        <message>
            <source>Antriebsregler (manuelle Einstellung, %1 = %2, %3 = %4, %5 = %6): %7 = %8</source>
            <comment>Tooltip</comment>
            <translation>Variateur (réglage manuel, %1 = %2, %3 = %4, %5 = %6) : %7 = %8</translation>
        </message>
        <message>
            <source>Antriebsregler %1 (%2, %3 = %4, %5 = %6, %7 = %8): %9 = %10</source>
            <comment>Tooltip</comment>
            <translation>Variateur %1 (%2, %3 = %4, %5 = %6, %7 = %8) : %9 = %10</translation>
        </message>
        <message>
            <source>Motor (manuelle Einstellung): %1 = %2, %3 = %4</source>
            <comment>Tooltip</comment>
            <translation>Moteur (réglage manuel) : %1 = %2, %3 = %4</translation>
        </message>
        <message>
            <source>Motor %1: %2 = %3, %4 = %5</source>
            <comment>Tooltip</comment>
            <translation>Moteur %1 : %2 = %3, %4 = %5</translation>
        </message>
        <message>
            <source>Getriebe: %1 = %2, %3 = %4</source>
            <comment>Tooltip</comment>
            <translation>Réducteur : %1 = %2, %3 = %4</translation>
        </message>
        <message>
            <source>Antriebsregler</source>
            <comment>Diagram label</comment>
            <translation>Variateur</translation>
        </message>
        <message>
            <source>Motor</source>
            <comment>Diagram label</comment>
            <translation>Moteur</translation>
        </message>
        <message>
            <source>Getriebe</source>
            <comment>Diagram label</comment>
            <translation>Réducteur</translation>
        </message>
        <message>
            <source>Drehmoment %1 = %2&lt;br&gt;Drehzahl %3 = %4&lt;br&gt;Zeit [h:mm:ss] = %5</source>
            <comment>Tooltip</comment>
            <translation>Couple %1 = %2&lt;br&gt;Vitesse %3 = %4&lt;br&gt;Durée [h:mm:ss] = %5</translation>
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
            <translation>Couple en sortie du réducteur</translation>
        </message>
        <message>
            <source>Drehzahl am Getriebeabtrieb</source>
            <comment>Axis title</comment>
            <translation>Vitesse en sortie du réducteur</translation>
        </message>
        <message>
            <source>%1 [%2]</source>
            <comment>Axis title</comment>
            <translation>%1 [%2]</translation>
        </message>
        <message>
            <source>Zeit</source>
            <comment>Axis title</comment>
            <translation>Temps</translation>
        </message>
    </context>
    <context>
        <name>HelpLoader</name>
        <message>
            <source>Hilfe zum %1</source>
            <comment>MessageBox title</comment>
            <translation>Aide sur %1</translation>
        </message>
        <message>
            <source>Die Online-Hilfe kann nicht geladen werden: Die Datei %1 fehlt oder ist beschädigt. Installieren Sie %2 erneut.</source>
            <comment>MessageBox text</comment>
            <translation>L'aide en ligne ne peut pas être chargée : le fichier %1 est absent ou endommagé. Veuillez réinstaller %2.</translation>
        </message>
    </context>
    <context>
        <name>HelpViewerUI</name>
        <message>
            <source>Zurück</source>
            <comment>Button</comment>
            <translation>Précédent</translation>
        </message>
        <message>
            <source>Vorwärts</source>
            <comment>Button</comment>
            <translation>Suivant</translation>
        </message>
        <message>
            <source>Startseite</source>
            <comment>Button</comment>
            <translation>Accueil</translation>
        </message>
        <message>
            <source>Inhalt</source>
            <comment>Tab</comment>
            <translation>Sommaire</translation>
        </message>
        <message>
            <source>Index</source>
            <comment>Tab</comment>
            <translation>Index</translation>
        </message>
        <message>
            <source>Suchbegriff eingeben</source>
            <comment>Placeholder</comment>
            <translation>Saisir un terme à rechercher</translation>
        </message>
        <message>
            <source>Kelvane-Hilfe</source>
            <comment>Window title</comment>
            <translation>Aide de Kelvane</translation>
        </message>
    </context>
    <context>
        <name>InternetProxyDialog</name>
        <message>
            <source>Keinen Proxy-Server verwenden</source>
            <comment>Checkbox</comment>
            <translation>Ne pas utiliser de serveur proxy</translation>
        </message>
        <message>
            <source>Proxy-Einstellungen des Systems verwenden</source>
            <comment>Checkbox</comment>
            <translation>Utiliser les paramètres proxy du système</translation>
        </message>
        <message>
            <source>Manuelle Proxy-Einstellungen verwenden</source>
            <comment>Checkbox</comment>
            <translation>Utiliser des paramètres proxy manuels</translation>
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
            <translation>Nom d'utilisateur</translation>
        </message>
        <message>
            <source>Passwort</source>
            <comment>Label</comment>
            <translation>Mot de passe</translation>
        </message>
    </context>
    <context>
        <name>InternetProxyDialogPrivate</name>
        <message>
            <source>Proxy-Einstellungen</source>
            <comment>Window title</comment>
            <translation>Paramètres du proxy</translation>
        </message>
        <message>
            <source>Verbindung testen</source>
            <comment>Button</comment>
            <translation>Tester la connexion</translation>
        </message>
        <message>
            <source>Proxy-Einstellungen</source>
            <comment>MessageBox title</comment>
            <translation>Paramètres du proxy</translation>
        </message>
        <message>
            <source>Das Passwort konnte nicht im Schlüsselbund des Systems gespeichert werden. Es gilt nur, bis das Programm beendet wird.</source>
            <comment>MessageBox text</comment>
            <translation>Le mot de passe n'a pas pu être enregistré dans le trousseau du système. Il ne reste valable que jusqu'à la fermeture du programme.</translation>
        </message>
        <message>
            <source>Verbindung wird getestet</source>
            <comment>Label</comment>
            <translation>Test de la connexion en cours…</translation>
        </message>
        <message>
            <source>Verbindungstest abbrechen</source>
            <comment>Button</comment>
            <translation>Annuler le test de connexion</translation>
        </message>
        <message>
            <source>Verbindung erfolgreich</source>
            <comment>Label</comment>
            <translation>Connexion réussie</translation>
        </message>
        <message>
            <source>Verbindung fehlgeschlagen</source>
            <comment>Label</comment>
            <translation>Échec de la connexion</translation>
        </message>
        <message>
            <source>Schlüsselbund antwortet nicht</source>
            <comment>Placeholder</comment>
            <translation>Le trousseau ne répond pas</translation>
        </message>
        <message>
            <source>Wird aus dem Schlüsselbund gelesen…</source>
            <comment>Placeholder</comment>
            <translation>Lecture dans le trousseau…</translation>
        </message>
    </context>
    <context>
        <name>Kelvane</name>
        <message>
            <source>Projekt</source>
            <comment>Tab</comment>
            <translation>Projet</translation>
        </message>
        <message>
            <source>Last-Matrix importieren</source>
            <comment>MessageBox title</comment>
            <translation>Importer une matrice de charge</translation>
        </message>
        <message>
            <source>Datei ist keine gültige Last-Matrix.</source>
            <comment>MessageBox text</comment>
            <translation>Le fichier n'est pas une matrice de charge valide.</translation>
        </message>
        <message>
            <source>Projekt wurde geändert</source>
            <comment>MessageBox title</comment>
            <translation>Le projet a été modifié</translation>
        </message>
        <message>
            <source>Sollen die Änderungen am Projekt gespeichert werden?</source>
            <comment>MessageBox text</comment>
            <translation>Voulez-vous enregistrer les modifications du projet ?</translation>
        </message>
        <message>
            <source>Projekt öffnen</source>
            <comment>MessageBox title</comment>
            <translation>Ouvrir un projet</translation>
        </message>
        <message>
            <source>Projekt %1 wurde nicht gefunden.
Die Datei wurde möglicherweise verschoben, umbenannt oder gelöscht, oder das Laufwerk ist nicht erreichbar.</source>
            <comment>MessageBox text</comment>
            <translation>Le projet %1 est introuvable.
Le fichier a peut-être été déplacé, renommé ou supprimé, ou le lecteur n'est pas accessible.</translation>
        </message>
        <message>
            <source>Projekt %1 ist bereits geöffnet.</source>
            <comment>MessageBox text</comment>
            <translation>Le projet %1 est déjà ouvert.</translation>
        </message>
        <message>
            <source>Projekt %1 kann nicht geöffnet werden, da es bereits in einer anderen Instanz oder von einem anderen Benutzer geöffnet ist.</source>
            <comment>MessageBox text</comment>
            <translation>Le projet %1 ne peut pas être ouvert car il est déjà ouvert dans une autre instance ou par un autre utilisateur.</translation>
        </message>
        <message>
            <source>Projekt %1 kann nicht geöffnet werden, da der Zugriff auf die Datei verweigert wurde.</source>
            <comment>MessageBox text</comment>
            <translation>Le projet %1 ne peut pas être ouvert car l'accès au fichier a été refusé.</translation>
        </message>
        <message>
            <source>Die Projektdatei %1 konnte nicht gelesen werden.</source>
            <comment>MessageBox text</comment>
            <translation>Le fichier de projet %1 n'a pas pu être lu.</translation>
        </message>
        <message>
            <source>Die Datei %1 ist keine gültige Projektdatei (*.kvn).</source>
            <comment>MessageBox text</comment>
            <translation>Le fichier %1 n'est pas un fichier de projet valide (*.kvn).</translation>
        </message>
        <message>
            <source>Projekt kann nicht geöffnet werden, keine gültige Projektdatei (*.kvn).</source>
            <comment>MessageBox text</comment>
            <translation>Impossible d'ouvrir le projet : fichier de projet non valide (*.kvn).</translation>
        </message>
        <message>
            <source>Das Projekt enthält %1 Last-Matrizen, die Anzahl der erlaubten Last-Matrizen ist auf %2 begrenzt. Es wird nur die Anzahl der erlaubten Last-Matrizen ins Projekt geladen. Damit keine Daten verloren gehen, speichern Sie eine Kopie des Projekts in einem anderen Verzeichnis.</source>
            <comment>MessageBox text</comment>
            <translation>Le projet contient %1 matrices de charge, mais le nombre de matrices de charge autorisées est limité à %2. Seul le nombre autorisé de matrices de charge est chargé dans le projet. Pour ne perdre aucune donnée, enregistrez une copie du projet dans un autre dossier.</translation>
        </message>
        <message>
            <source>Soll der Eintrag aus der Liste der zuletzt verwendeten Projekte entfernt werden?</source>
            <comment>MessageBox text</comment>
            <translation>Voulez-vous supprimer l'entrée de la liste des projets récents ?</translation>
        </message>
        <message>
            <source>Last-Matrix ersetzen</source>
            <comment>MessageBox title</comment>
            <translation>Remplacer la matrice de charge</translation>
        </message>
        <message>
            <source>Beim Ersetzen werden sämtliche markierten Elemente dieser Last-Matrix im Register Vergleich gelöscht.
Last-Matrix trotzdem ersetzen?</source>
            <comment>MessageBox text</comment>
            <translation>Le remplacement supprime toutes les cellules marquées de cette matrice de charge dans l'onglet Comparaison.
Remplacer quand même la matrice de charge ?</translation>
        </message>
        <message>
            <source>Das Projekt konnte nicht in der Datei %1 gespeichert werden. %2</source>
            <comment>MessageBox text</comment>
            <translation>Le projet n'a pas pu être enregistré dans le fichier %1. %2</translation>
        </message>
        <message>
            <source>Projekt speichern</source>
            <comment>MessageBox title</comment>
            <translation>Enregistrer le projet</translation>
        </message>
        <message>
            <source>Das Projekt bleibt geöffnet und ist nicht gespeichert.</source>
            <comment>MessageBox text</comment>
            <translation>Le projet reste ouvert et n'a pas été enregistré.</translation>
        </message>
        <message>
            <source>Das Projekt ist nicht gespeichert. Sie können es unter einem anderen Namen speichern, die Änderungen verwerfen oder zum Projekt zurückkehren.</source>
            <comment>MessageBox text</comment>
            <translation>Le projet n'a pas été enregistré. Vous pouvez l'enregistrer sous un autre nom, abandonner les modifications ou revenir au projet.</translation>
        </message>
        <message>
            <source>Speichern unter…</source>
            <comment>Button</comment>
            <translation>Enregistrer sous…</translation>
        </message>
        <message>
            <source>Änderungen verwerfen</source>
            <comment>Button</comment>
            <translation>Abandonner les modifications</translation>
        </message>
        <message>
            <source>Zurück zum Projekt</source>
            <comment>Button</comment>
            <translation>Revenir au projet</translation>
        </message>
    </context>
    <context>
        <name>KelvaneUI</name>
        <message>
            <source>3D-Last-Matrix</source>
            <comment>Tab</comment>
            <translation>Matrice de charge 3D</translation>
        </message>
        <message>
            <source>Systembereiche</source>
            <comment>Tab</comment>
            <translation>Plages système</translation>
        </message>
        <message>
            <source>Vergleich</source>
            <comment>Tab</comment>
            <translation>Comparaison</translation>
        </message>
        <message>
            <source>Die 3D-Ansicht kann nicht geladen werden: Die Datei %1 fehlt oder ist beschädigt. Installieren Sie %2 erneut.</source>
            <comment>Label</comment>
            <translation>La vue 3D ne peut pas être chargée : le fichier %1 est absent ou endommagé. Veuillez réinstaller %2.</translation>
        </message>
    </context>
    <context>
        <name>LMDescriptionUI</name>
        <message>
            <source>Bezeichnung</source>
            <comment>Label</comment>
            <translation>Désignation</translation>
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
            <translation>Régler la plage</translation>
        </message>
        <message>
            <source>Antriebsregler</source>
            <comment>Group box</comment>
            <translation>Variateur</translation>
        </message>
        <message>
            <source>Nennwerte</source>
            <comment>Checkbox</comment>
            <translation>Valeurs nominales</translation>
        </message>
        <message>
            <source>Nennwerte des Antriebsreglers aus der Datenbank</source>
            <comment>Tooltip</comment>
            <translation>Valeurs nominales du variateur issues de la base de données</translation>
        </message>
        <message>
            <source>Manuelle Einstellung</source>
            <comment>Checkbox</comment>
            <translation>Réglage manuel</translation>
        </message>
        <message>
            <source>Taktfrequenz</source>
            <comment>Label</comment>
            <translation>Fréquence de découpage</translation>
        </message>
        <message>
            <source>Motor</source>
            <comment>Group box</comment>
            <translation>Moteur</translation>
        </message>
        <message>
            <source>Nennwerte des Motors aus der Datenbank</source>
            <comment>Tooltip</comment>
            <translation>Valeurs nominales du moteur issues de la base de données</translation>
        </message>
        <message>
            <source>Getriebe</source>
            <comment>Group box</comment>
            <translation>Réducteur</translation>
        </message>
        <message>
            <source>Werte frei definierbar, z. B. Nennwerte aus dem Katalog des Getriebemotors %1</source>
            <comment>Tooltip</comment>
            <translation>Valeurs librement définissables, p. ex. les valeurs nominales du catalogue du motoréducteur %1</translation>
        </message>
        <message>
            <source>Drehzahl am Eintrieb</source>
            <comment>Label</comment>
            <translation>Vitesse en entrée du réducteur</translation>
        </message>
        <message>
            <source>Drehmoment am Abtrieb</source>
            <comment>Label</comment>
            <translation>Couple en sortie du réducteur</translation>
        </message>
        <message>
            <source>Getriebeübersetzung %1 = %2</source>
            <comment>Label</comment>
            <translation>Rapport de réduction %1 = %2</translation>
        </message>
        <message>
            <source>Drehmomentkonstante für die Berechnung des Antriebsregler-Bereichs. Die Drehmomentkonstante wird aus Drehmoment und Strom des Motors berechnet.</source>
            <comment>Tooltip</comment>
            <translation>Constante de couple servant au calcul de la plage du variateur. Elle est calculée à partir du couple et du courant du moteur.</translation>
        </message>
        <message>
            <source>Ausgangsstrom</source>
            <comment>Label</comment>
            <translation>Courant de sortie</translation>
        </message>
        <message>
            <source>Ausgangsnennstrom</source>
            <comment>Label</comment>
            <translation>Courant de sortie nominal</translation>
        </message>
        <message>
            <source>Drehzahl</source>
            <comment>Label</comment>
            <translation>Vitesse</translation>
        </message>
        <message>
            <source>Drehmoment</source>
            <comment>Label</comment>
            <translation>Couple</translation>
        </message>
        <message>
            <source>Strom</source>
            <comment>Label</comment>
            <translation>Courant</translation>
        </message>
        <message>
            <source>Nenndrehzahl</source>
            <comment>Label</comment>
            <translation>Vitesse nominale</translation>
        </message>
        <message>
            <source>Stillstandsdrehmoment</source>
            <comment>Label</comment>
            <translation>Couple à l'arrêt</translation>
        </message>
        <message>
            <source>Bei hohen Drehzahlen ist das maximal zulässige Drehmoment für den Dauerbetrieb geringer als das Stillstandsdrehmoment, siehe Katalog (Drehmoment-Drehzahl-Kennlinie).</source>
            <comment>Tooltip</comment>
            <translation>Aux vitesses élevées, le couple maximal admissible en service continu est inférieur au couple à l'arrêt, voir le catalogue (courbe couple-vitesse).</translation>
        </message>
        <message>
            <source>Nennstrom</source>
            <comment>Label</comment>
            <translation>Courant nominal</translation>
        </message>
        <message>
            <source>Stillstandsstrom</source>
            <comment>Label</comment>
            <translation>Courant à l'arrêt</translation>
        </message>
        <message>
            <source>%1 = %2</source>
            <comment>Label</comment>
            <translation>%1 = %2</translation>
        </message>
        <message>
            <source>Drehmomentkonstante %1 = %2</source>
            <comment>Label</comment>
            <translation>Constante de couple %1 = %2</translation>
        </message>
    </context>
    <context>
        <name>LoadBarUI</name>
        <message>
            <source>Last-Matrix importieren…</source>
            <comment>Button</comment>
            <translation>Importer une matrice de charge…</translation>
        </message>
    </context>
    <context>
        <name>LoadMatrixComparisonUI</name>
        <message>
            <source>Last-Matrizen vergleichen</source>
            <comment>MessageBox title</comment>
            <translation>Comparer des matrices de charge</translation>
        </message>
        <message>
            <source>Sie haben zweimal dieselbe Last-Matrix ausgewählt. Wählen Sie für den Vergleich zwei unterschiedliche Last-Matrizen.</source>
            <comment>MessageBox text</comment>
            <translation>Vous avez sélectionné deux fois la même matrice de charge. Sélectionnez deux matrices de charge différentes pour la comparaison.</translation>
        </message>
        <message>
            <source>Last-Matrix 1</source>
            <comment>Label</comment>
            <translation>Matrice de charge 1</translation>
        </message>
        <message>
            <source>Last-Matrix 2</source>
            <comment>Label</comment>
            <translation>Matrice de charge 2</translation>
        </message>
        <message>
            <source>Markierungen zurücksetzen</source>
            <comment>Button</comment>
            <translation>Effacer les marques</translation>
        </message>
        <message>
            <source>Markierte Elemente</source>
            <comment>Label</comment>
            <translation>Cellules marquées</translation>
        </message>
        <message>
            <source>Beschreibung</source>
            <comment>Label</comment>
            <translation>Description</translation>
        </message>
        <message>
            <source>Hier Beschreibung einfügen</source>
            <comment>Placeholder</comment>
            <translation>Saisir la description ici</translation>
        </message>
    </context>
    <context>
        <name>LoadMatrixLimitsUI</name>
        <message>
            <source>Antriebsregler</source>
            <comment>Checkbox</comment>
            <translation>Variateur</translation>
        </message>
        <message>
            <source>Motor</source>
            <comment>Checkbox</comment>
            <translation>Moteur</translation>
        </message>
        <message>
            <source>Getriebe</source>
            <comment>Checkbox</comment>
            <translation>Réducteur</translation>
        </message>
        <message>
            <source>Last-Matrix</source>
            <comment>Label</comment>
            <translation>Matrice de charge</translation>
        </message>
        <message>
            <source>Bereich einstellen…</source>
            <comment>Button</comment>
            <translation>Régler la plage…</translation>
        </message>
        <message>
            <source>Elemente außerhalb des Bereichs markieren</source>
            <comment>Button</comment>
            <translation>Marquer les cellules hors des plages</translation>
        </message>
        <message>
            <source>Markierungen zurücksetzen</source>
            <comment>Button</comment>
            <translation>Effacer les marques</translation>
        </message>
        <message>
            <source>Markierte Elemente</source>
            <comment>Label</comment>
            <translation>Cellules marquées</translation>
        </message>
        <message>
            <source>Beschreibung</source>
            <comment>Label</comment>
            <translation>Description</translation>
        </message>
        <message>
            <source>Hier Beschreibung einfügen</source>
            <comment>Placeholder</comment>
            <translation>Saisissez une description ici</translation>
        </message>
    </context>
    <context>
        <name>LoadMatrixMenuUI</name>
        <message>
            <source>&amp;Last-Matrix</source>
            <comment>Menu item</comment>
            <translation>&amp;Matrice de charge</translation>
        </message>
        <message>
            <source>&amp;Flottenübersicht…</source>
            <comment>Menu item</comment>
            <translation>Vue d'ensemble du &amp;parc…</translation>
        </message>
    </context>
    <context>
        <name>LoadMatrixSettingsUI</name>
        <message>
            <source>Last-Matrix</source>
            <comment>Window title</comment>
            <translation>Matrice de charge</translation>
        </message>
        <message>
            <source>Um Mittelpunkt spiegeln</source>
            <comment>Checkbox</comment>
            <translation>Symétrie par rapport au centre</translation>
        </message>
        <message>
            <source>Last-Matrix spiegeln</source>
            <comment>MessageBox title</comment>
            <translation>Symétrie de la matrice de charge</translation>
        </message>
        <message>
            <source>Beim Spiegeln werden sämtliche markierten Elemente dieser Last-Matrix im Register Vergleich gelöscht.
Last-Matrix trotzdem spiegeln?</source>
            <comment>MessageBox text</comment>
            <translation>La symétrie supprime toutes les cellules marquées de cette matrice de charge dans l'onglet Comparaison.
Appliquer quand même la symétrie ?</translation>
        </message>
    </context>
    <context>
        <name>LoadMatrixViewerControls</name>
        <message>
            <source>Alle normalisieren</source>
            <comment>Checkbox</comment>
            <translation>Tout normaliser</translation>
        </message>
    </context>
    <context>
        <name>LoadMatrixViewerControlsUI</name>
        <message>
            <source>Auf die ausgewählte Säule zoomen</source>
            <comment>Tooltip</comment>
            <translation>Zoomer sur la barre sélectionnée</translation>
        </message>
        <message>
            <source>Verkleinern</source>
            <comment>Tooltip</comment>
            <translation>Zoom arrière</translation>
        </message>
        <message>
            <source>Zoom auf 100 %</source>
            <comment>Tooltip</comment>
            <translation>Zoom à 100 %</translation>
        </message>
        <message>
            <source>Vergrößern</source>
            <comment>Tooltip</comment>
            <translation>Zoom avant</translation>
        </message>
        <message>
            <source>Schrägansicht von der Ecke: Drehmoment, Drehzahl und Zeit auf einen Blick</source>
            <comment>Tooltip</comment>
            <translation>Vue de biais depuis le coin : couple, vitesse et temps d'un seul coup d'œil</translation>
        </message>
    </context>
    <context>
        <name>LoadMatrixViewerUI</name>
        <message>
            <source>Die 3D-Ansicht ist nicht verfügbar, da in dieser Sitzung kein OpenGL-Kontext erstellt werden kann (zum Beispiel bei einer Remote-Sitzung ohne Grafikbeschleunigung).</source>
            <comment>Label</comment>
            <translation>La vue 3D n'est pas disponible, car aucun contexte OpenGL ne peut être créé dans cette session (par exemple dans une session à distance sans accélération graphique).</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <comment>Checkbox</comment>
            <translation>%1 : %2</translation>
        </message>
        <message>
            <source>3D-Ansicht wird vorbereitet …</source>
            <comment>Label</comment>
            <translation>Préparation de la vue 3D …</translation>
        </message>
        <message>
            <source>Feines Raster: Je %1 × %1 benachbarte Klassen sind als eine Säule gezeigt, ihre Zeiten addiert.</source>
            <comment>Label</comment>
            <translation>Grille fine : chaque groupe de %1 × %1 classes voisines est montré comme une seule barre, leurs temps additionnés.</translation>
        </message>
    </context>
    <context>
        <name>MenuBarHandler</name>
        <message>
            <source>Achse über die Zeit (Alterung)</source>
            <comment>Menu item</comment>
            <translation>Axe au fil du temps (vieillissement)</translation>
        </message>
        <message>
            <source>Achse in typgleichen Maschinen (Flottenvergleich)</source>
            <comment>Menu item</comment>
            <translation>Axe dans des machines identiques (comparaison de flotte)</translation>
        </message>
        <message>
            <source>Achse in unterschiedlichen Systembereichen</source>
            <comment>Menu item</comment>
            <translation>Axe dans différentes plages système</translation>
        </message>
        <message>
            <source>&amp;Datei</source>
            <comment>Menu item</comment>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>Projekt &amp;neu</source>
            <comment>Menu item</comment>
            <translation>&amp;Nouveau projet</translation>
        </message>
        <message>
            <source>Projekt ö&amp;ffnen…</source>
            <comment>Menu item</comment>
            <translation>&amp;Ouvrir un projet…</translation>
        </message>
        <message>
            <source>Projekt &amp;speichern</source>
            <comment>Menu item</comment>
            <translation>&amp;Enregistrer le projet</translation>
        </message>
        <message>
            <source>Projekt speichern &amp;unter…</source>
            <comment>Menu item</comment>
            <translation>Enregistrer le projet &amp;sous…</translation>
        </message>
        <message>
            <source>&amp;Zuletzt verwendete Projekte</source>
            <comment>Menu item</comment>
            <translation>Projets &amp;récents</translation>
        </message>
        <message>
            <source>&amp;Beispielprojekt öffnen</source>
            <comment>Menu item</comment>
            <translation>Ouvrir un projet d'exe&amp;mple</translation>
        </message>
        <message>
            <source>Last-Matrix e&amp;xportieren</source>
            <comment>Menu item</comment>
            <translation>E&amp;xporter la matrice de charge</translation>
        </message>
        <message>
            <source>B&amp;eenden</source>
            <comment>Menu item</comment>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>&amp;Einstellungen</source>
            <comment>Menu item</comment>
            <translation>&amp;Paramètres</translation>
        </message>
        <message>
            <source>&amp;Sprache</source>
            <comment>Menu item</comment>
            <translation>&amp;Langue</translation>
        </message>
        <message>
            <source>&amp;Info</source>
            <comment>Menu item</comment>
            <translation>À &amp;propos</translation>
        </message>
        <message>
            <source>Nach &amp;Aktualisierungen suchen…</source>
            <comment>Menu item</comment>
            <translation>Rechercher des &amp;mises à jour…</translation>
        </message>
        <message>
            <source>%1…</source>
            <comment>Menu item</comment>
            <translation>%1…</translation>
        </message>
        <message>
            <source>&amp;Hilfe zum %1</source>
            <comment>Menu item</comment>
            <translation>&amp;Aide sur %1</translation>
        </message>
        <message>
            <source>Be&amp;richt exportieren…</source>
            <comment>Menu item</comment>
            <translation>Exporter le ra&amp;pport…</translation>
        </message>
    </context>
    <context>
        <name>MenuBarUI</name>
        <message>
            <source>Nach Aktualisierungen suchen</source>
            <comment>MessageBox title</comment>
            <translation>Rechercher des mises à jour</translation>
        </message>
        <message>
            <source>Die Suche nach Aktualisierungen kann nicht geladen werden: Die Datei %1 fehlt oder ist beschädigt. Installieren Sie %2 erneut.</source>
            <comment>MessageBox text</comment>
            <translation>La recherche de mises à jour ne peut pas être chargée : le fichier %1 est absent ou endommagé. Veuillez réinstaller %2.</translation>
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
            <translation>Aide sur %1</translation>
        </message>
        <message>
            <source>Die Online-Hilfe wurde im Verzeichnis %1 nicht gefunden. Installieren Sie den %2 erneut.</source>
            <comment>MessageBox text</comment>
            <translation>L'aide en ligne est introuvable dans le dossier %1. Veuillez réinstaller %2.</translation>
        </message>
    </context>
    <context>
        <name>ProjectReportUI</name>
        <message>
            <source>Last-Matrix %1</source>
            <comment>Label</comment>
            <translation>Matrice de charge %1</translation>
        </message>
        <message>
            <source>Projektbericht</source>
            <comment>Label</comment>
            <translation>Rapport de projet</translation>
        </message>
        <message>
            <source>Projektbericht: %1</source>
            <comment>Label</comment>
            <translation>Rapport de projet : %1</translation>
        </message>
        <message>
            <source>Nicht gespeichertes Projekt</source>
            <comment>Label</comment>
            <translation>Projet non enregistré</translation>
        </message>
        <message>
            <source>Erstellt am %1 mit Kelvane V %2</source>
            <comment>Label</comment>
            <translation>Créé le %1 avec Kelvane V %2</translation>
        </message>
        <message>
            <source>Seite %1 von %2</source>
            <comment>Label</comment>
            <translation>Page %1 sur %2</translation>
        </message>
        <message>
            <source>Projekt ohne Bezeichnung</source>
            <comment>Label</comment>
            <translation>Projet sans désignation</translation>
        </message>
        <message>
            <source>%1. %2</source>
            <comment>Label</comment>
            <translation>%1. %2</translation>
        </message>
        <message>
            <source>Projektdatei</source>
            <comment>Label</comment>
            <translation>Fichier de projet</translation>
        </message>
        <message>
            <source>Erstellt</source>
            <comment>Label</comment>
            <translation>Créé</translation>
        </message>
        <message>
            <source>Last-Matrizen</source>
            <comment>Label</comment>
            <translation>Matrices de charge</translation>
        </message>
        <message>
            <source>Keine</source>
            <comment>Label</comment>
            <translation>Aucune</translation>
        </message>
        <message>
            <source>Last-Matrix %1: %2</source>
            <comment>Label</comment>
            <translation>Matrice de charge %1 : %2</translation>
        </message>
        <message>
            <source>Datei</source>
            <comment>Label</comment>
            <translation>Fichier</translation>
        </message>
        <message>
            <source>Gespiegelt</source>
            <comment>Label</comment>
            <translation>Symétrie</translation>
        </message>
        <message>
            <source>Ja, um den Mittelpunkt</source>
            <comment>Label</comment>
            <translation>Oui, par rapport au centre</translation>
        </message>
        <message>
            <source>Herkunft</source>
            <comment>Label</comment>
            <translation>Origine</translation>
        </message>
        <message>
            <source>Systembereiche</source>
            <comment>Label</comment>
            <translation>Plages système</translation>
        </message>
        <message>
            <source>Drehmoment</source>
            <comment>Column header</comment>
            <translation>Couple</translation>
        </message>
        <message>
            <source>Drehzahl</source>
            <comment>Column header</comment>
            <translation>Vitesse</translation>
        </message>
        <message>
            <source>Zeit [h:mm:ss]</source>
            <comment>Column header</comment>
            <translation>Durée [h:mm:ss]</translation>
        </message>
        <message>
            <source>Markierte Elemente</source>
            <comment>Label</comment>
            <translation>Cellules marquées</translation>
        </message>
        <message>
            <source>Keine markierten Elemente.</source>
            <comment>Label</comment>
            <translation>Aucune cellule marquée.</translation>
        </message>
        <message>
            <source>Die 3D-Ansicht fehlt in diesem Bericht: In dieser Sitzung kann kein OpenGL-Kontext erstellt werden, der sie zeichnet.</source>
            <comment>Label</comment>
            <translation>La vue 3D manque dans ce rapport : aucun contexte OpenGL pour la dessiner ne peut être créé dans cette session.</translation>
        </message>
        <message>
            <source>3D-Last-Matrix</source>
            <comment>Label</comment>
            <translation>Matrice de charge 3D</translation>
        </message>
        <message>
            <source>Vergleich</source>
            <comment>Label</comment>
            <translation>Comparaison</translation>
        </message>
        <message>
            <source>%1 – %2</source>
            <comment>Label</comment>
            <translation>%1 – %2</translation>
        </message>
        <message>
            <source>Das Projekt enthält keine Last-Matrix.</source>
            <comment>Label</comment>
            <translation>Le projet ne contient aucune matrice de charge.</translation>
        </message>
        <message>
            <source>Median</source>
            <comment>Column header</comment>
            <translation>Médiane</translation>
        </message>
        <message>
            <source>Die 3D-Ansicht fehlt in diesem Bericht: Die Datei %1 fehlt oder ist beschädigt.</source>
            <comment>Label</comment>
            <translation>La vue 3D manque dans ce rapport : le fichier %1 est absent ou endommagé.</translation>
        </message>
    </context>
    <context>
        <name>ReportExportUI</name>
        <message>
            <source>Der Bericht konnte nicht in die Datei %1 geschrieben werden.</source>
            <comment>MessageBox text</comment>
            <translation>Impossible d'écrire le rapport dans le fichier %1.</translation>
        </message>
        <message>
            <source>Bericht exportieren</source>
            <comment>Window title</comment>
            <translation>Exporter le rapport</translation>
        </message>
        <message>
            <source>PDF-Dokument (*.pdf);;Alle Dateien (*)</source>
            <comment>File dialog filter</comment>
            <translation>Document PDF (*.pdf);;Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Bericht exportieren</source>
            <comment>MessageBox title</comment>
            <translation>Exporter le rapport</translation>
        </message>
    </context>
    <context>
        <name>SaveLoader</name>
        <message>
            <source>Kelvane-Projekt (*.kvn);;Alle Dateien (*)</source>
            <comment>File dialog filter</comment>
            <translation>Projet Kelvane (*.kvn);;Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Projekt öffnen</source>
            <comment>Window title</comment>
            <translation>Ouvrir un projet</translation>
        </message>
        <message>
            <source>Projekt öffnen</source>
            <comment>MessageBox title</comment>
            <translation>Ouvrir un projet</translation>
        </message>
        <message>
            <source>Das Projekt %1 wurde fehlerhaft gespeichert und kann nicht geöffnet werden.
Soll das Backup von vor dem letzten Speichern verwendet werden?</source>
            <comment>MessageBox text</comment>
            <translation>Le projet %1 n'a pas été enregistré correctement et ne peut pas être ouvert.
Utiliser la sauvegarde d'avant le dernier enregistrement ?</translation>
        </message>
        <message>
            <source>Projekt speichern</source>
            <comment>Window title</comment>
            <translation>Enregistrer le projet</translation>
        </message>
        <message>
            <source>Projekt speichern</source>
            <comment>MessageBox title</comment>
            <translation>Enregistrer le projet</translation>
        </message>
        <message>
            <source>Projekt %1 ist schreibgeschützt. Um Änderungen zu speichern, wählen Sie ein anderes Verzeichnis.</source>
            <comment>MessageBox text</comment>
            <translation>Le projet %1 est protégé en écriture. Pour enregistrer les modifications, choisissez un autre dossier.</translation>
        </message>
        <message>
            <source>Beim Öffnen von Projekt %1 konnten nicht alle Last-Matrizen geladen werden. Damit keine Daten verloren gehen, speichern Sie eine Kopie des Projekts in einem anderen Verzeichnis.</source>
            <comment>MessageBox text</comment>
            <translation>Toutes les matrices de charge n'ont pas pu être chargées à l'ouverture du projet %1. Pour ne perdre aucune donnée, enregistrez une copie du projet dans un autre dossier.</translation>
        </message>
        <message>
            <source>Projekt %1 kann nicht gespeichert werden, da es bereits in einer anderen Instanz oder von einem anderen Benutzer geöffnet ist.</source>
            <comment>MessageBox text</comment>
            <translation>Le projet %1 ne peut pas être enregistré car il est déjà ouvert dans une autre instance ou par un autre utilisateur.</translation>
        </message>
        <message>
            <source>Last-Matrix importieren</source>
            <comment>MessageBox title</comment>
            <translation>Importer une matrice de charge</translation>
        </message>
        <message>
            <source>Datei ist keine gültige Last-Matrix.</source>
            <comment>MessageBox text</comment>
            <translation>Le fichier n'est pas une matrice de charge valide.</translation>
        </message>
        <message>
            <source>Last-Matrix importieren</source>
            <comment>Window title</comment>
            <translation>Importer une matrice de charge</translation>
        </message>
        <message>
            <source>Last-Matrix (*.json *.P00 *.P01 *.P10 *.P11);;Alle Dateien (*)</source>
            <comment>File dialog filter</comment>
            <translation>Matrice de charge (*.json *.P00 *.P01 *.P10 *.P11);;Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Last-Matrix exportieren</source>
            <comment>Window title</comment>
            <translation>Exporter la matrice de charge</translation>
        </message>
        <message>
            <source>Last-Matrix (*.json);;Alle Dateien (*)</source>
            <comment>File dialog filter</comment>
            <translation>Matrice de charge (*.json);;Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Last-Matrix exportiert</source>
            <comment>MessageBox title</comment>
            <translation>Matrice de charge exportée</translation>
        </message>
        <message>
            <source>Last-Matrix exportieren</source>
            <comment>MessageBox title</comment>
            <translation>Exporter la matrice de charge</translation>
        </message>
        <message>
            <source>Die Last-Matrix konnte nicht in die Datei %1 exportiert werden.</source>
            <comment>MessageBox text</comment>
            <translation>La matrice de charge n'a pas pu être exportée dans le fichier %1.</translation>
        </message>
        <message>
            <source>Die Projektdatei %1 wurde von einem anderen Programm umbenannt, verschoben oder gelöscht. Das Projekt wurde nicht gespeichert.</source>
            <comment>MessageBox text</comment>
            <translation>Le fichier de projet %1 a été renommé, déplacé ou supprimé par un autre programme. Le projet n'a pas été enregistré.</translation>
        </message>
        <message>
            <source>Bitte wählen Sie, wo das Projekt gespeichert werden soll.</source>
            <comment>MessageBox text</comment>
            <translation>Veuillez choisir où enregistrer le projet.</translation>
        </message>
    </context>
    <context>
        <name>SingleValueSelectionView</name>
        <message>
            <source>Drehmoment</source>
            <comment>Column header</comment>
            <translation>Couple</translation>
        </message>
        <message>
            <source>Drehzahl</source>
            <comment>Column header</comment>
            <translation>Vitesse</translation>
        </message>
        <message>
            <source>Zeit [h:mm:ss]</source>
            <comment>Column header</comment>
            <translation>Durée [h:mm:ss]</translation>
        </message>
        <message>
            <source>Zeit</source>
            <comment>Column header</comment>
            <translation>Durée</translation>
        </message>
    </context>
    <context>
        <name>SizingCandidatesUI</name>
        <message>
            <source>Motor</source>
            <comment>Column header</comment>
            <translation>Moteur</translation>
        </message>
        <message>
            <source>Nenndrehzahl</source>
            <comment>Column header</comment>
            <translation>Vitesse nominale</translation>
        </message>
        <message>
            <source>Auslastung</source>
            <comment>Column header</comment>
            <translation>Charge</translation>
        </message>
        <message>
            <source>Antriebsregler</source>
            <comment>Column header</comment>
            <translation>Variateur</translation>
        </message>
        <message>
            <source>Nennstrom</source>
            <comment>Column header</comment>
            <translation>Courant nominal</translation>
        </message>
        <message>
            <source>Spitzenmoment</source>
            <comment>Column header</comment>
            <translation>Couple de pointe</translation>
        </message>
    </context>
    <context>
        <name>SizingMarginsUI</name>
        <message>
            <source>Grenzen der Auslegung</source>
            <comment>Window title</comment>
            <translation>Marges de dimensionnement</translation>
        </message>
        <message>
            <source>Knapp über</source>
            <comment>Label</comment>
            <translation>Juste au-dessus de</translation>
        </message>
        <message>
            <source>Eine Auslastung über diesem Wert ist knapp, über 100 % überlastet.</source>
            <comment>Tooltip</comment>
            <translation>Une charge au-dessus de cette valeur est juste, au-dessus de 100 % dépassée.</translation>
        </message>
        <message>
            <source>Überdimensioniert unter</source>
            <comment>Label</comment>
            <translation>Surdimensionné en dessous de</translation>
        </message>
        <message>
            <source>Liegt die thermische Auslastung des Motors darunter, ist die Achse überdimensioniert.</source>
            <comment>Tooltip</comment>
            <translation>Si la charge thermique du moteur est inférieure, l'axe est surdimensionné.</translation>
        </message>
        <message>
            <source>Die Grenze für überdimensioniert muss unter der für knapp liegen.</source>
            <comment>Label</comment>
            <translation>La marge « surdimensionné » doit être inférieure à la marge « juste ».</translation>
        </message>
    </context>
    <context>
        <name>SizingPanelUI</name>
        <message>
            <source>Was würde passen…</source>
            <comment>Button</comment>
            <translation>Ce qui conviendrait…</translation>
        </message>
        <message>
            <source>Grenzen…</source>
            <comment>Button</comment>
            <translation>Marges…</translation>
        </message>
        <message>
            <source>Motoren und Antriebsregler der Kataloge, die diese Last tragen würden</source>
            <comment>Tooltip</comment>
            <translation>Moteurs et variateurs des catalogues qui supporteraient cette charge</translation>
        </message>
        <message>
            <source>Ab welcher Auslastung eine Achse knapp oder überdimensioniert ist</source>
            <comment>Tooltip</comment>
            <translation>À partir de quelle charge un axe est juste ou surdimensionné</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <comment>Label</comment>
            <translation>%1 : %2</translation>
        </message>
    </context>
    <context>
        <name>SizingTexts</name>
        <message>
            <source>Auslegung</source>
            <comment>Label</comment>
            <translation>Dimensionnement</translation>
        </message>
        <message>
            <source>Achse</source>
            <comment>Label</comment>
            <translation>Axe</translation>
        </message>
        <message>
            <source>Motor thermisch</source>
            <comment>Label</comment>
            <translation>Moteur, thermique</translation>
        </message>
        <message>
            <source>Antriebsreglerstrom</source>
            <comment>Label</comment>
            <translation>Courant du variateur</translation>
        </message>
        <message>
            <source>Spitzenmoment</source>
            <comment>Label</comment>
            <translation>Couple de pointe</translation>
        </message>
        <message>
            <source>Drehzahl</source>
            <comment>Label</comment>
            <translation>Vitesse</translation>
        </message>
        <message>
            <source>Getriebemoment</source>
            <comment>Label</comment>
            <translation>Couple du réducteur</translation>
        </message>
        <message>
            <source>Getriebedrehzahl</source>
            <comment>Label</comment>
            <translation>Vitesse du réducteur</translation>
        </message>
        <message>
            <source>im Rahmen</source>
            <comment>Label</comment>
            <translation>correct</translation>
        </message>
        <message>
            <source>knapp</source>
            <comment>Label</comment>
            <translation>juste</translation>
        </message>
        <message>
            <source>überlastet</source>
            <comment>Label</comment>
            <translation>dépassé</translation>
        </message>
        <message>
            <source>überdimensioniert</source>
            <comment>Label</comment>
            <translation>surdimensionné</translation>
        </message>
        <message>
            <source>Der Steckplatz enthält keine Last-Matrix.</source>
            <comment>Tooltip</comment>
            <translation>L'emplacement ne contient aucune matrice de charge.</translation>
        </message>
        <message>
            <source>Die Last-Matrix enthält keine Laufzeit.</source>
            <comment>Tooltip</comment>
            <translation>La matrice de charge ne contient aucune durée de marche.</translation>
        </message>
        <message>
            <source>Die Getriebeübersetzung ist nicht bekannt.</source>
            <comment>Tooltip</comment>
            <translation>Le rapport de réduction n'est pas connu.</translation>
        </message>
        <message>
            <source>Kein Stillstandsdrehmoment des Motors: Der Last-Matrix fehlt das Bezugsmoment, oder der manuelle Wert fehlt.</source>
            <comment>Tooltip</comment>
            <translation>Pas de couple à l'arrêt du moteur : la matrice de charge n'a pas de couple de référence, ou la valeur manuelle manque.</translation>
        </message>
        <message>
            <source>Keine Drehmomentkonstante K_M: Der Motor fehlt im Katalog, oder sein Strom fehlt.</source>
            <comment>Tooltip</comment>
            <translation>Pas de constante de couple K_M : le moteur manque dans le catalogue, ou son courant manque.</translation>
        </message>
        <message>
            <source>Kein Strom des Antriebsreglers: Er fehlt im Katalog, und kein Strom ist eingestellt.</source>
            <comment>Tooltip</comment>
            <translation>Pas de courant du variateur : il manque dans le catalogue, et aucun courant n'est réglé.</translation>
        </message>
        <message>
            <source>Der Motorbereich hat keine Drehzahl.</source>
            <comment>Tooltip</comment>
            <translation>La plage moteur n'a pas de vitesse.</translation>
        </message>
        <message>
            <source>Die Achse dreht sich nie: Es gibt kein Äquivalentmoment.</source>
            <comment>Tooltip</comment>
            <translation>L'axe ne tourne jamais : il n'y a pas de couple équivalent.</translation>
        </message>
        <message>
            <source>Der Getriebebereich hat kein Drehmoment.</source>
            <comment>Tooltip</comment>
            <translation>La plage réducteur n'a pas de couple.</translation>
        </message>
        <message>
            <source>Der Getriebebereich hat keine Drehzahl.</source>
            <comment>Tooltip</comment>
            <translation>La plage réducteur n'a pas de vitesse.</translation>
        </message>
        <message>
            <source>Der Bereich ist ausgeschaltet.</source>
            <comment>Tooltip</comment>
            <translation>La plage est désactivée.</translation>
        </message>
        <message>
            <source>Die Last-Matrix liefert dafür keinen gültigen Wert.</source>
            <comment>Tooltip</comment>
            <translation>La matrice de charge ne fournit aucune valeur valable pour cela.</translation>
        </message>
        <message>
            <source>Thermische Auslastung des Motors: M₁,eff / M₀ = %1 / %2
M₁,eff = M₂,eff / i, M₀ = Stillstandsdrehmoment des Motorbereichs</source>
            <comment>Tooltip</comment>
            <translation>Charge thermique du moteur : M₁,eff / M₀ = %1 / %2
M₁,eff = M₂,eff / i, M₀ = couple à l'arrêt de la plage moteur</translation>
        </message>
        <message>
            <source>Auslastung des Antriebsreglers: I₁,eff / I₂PU = %1 / %2
I₁,eff = M₁,eff / K_M mit K_M = %3, I₂PU = Strom des Antriebsreglerbereichs</source>
            <comment>Tooltip</comment>
            <translation>Charge du variateur : I₁,eff / I₂PU = %1 / %2
I₁,eff = M₁,eff / K_M avec K_M = %3, I₂PU = courant de la plage variateur</translation>
        </message>
        <message>
            <source>Spitzenmoment gegen das Moment des Antriebsreglers: M₂,max / M₂ = %1 / %2
M₂ = K_M · I₂PU · i</source>
            <comment>Tooltip</comment>
            <translation>Couple de pointe rapporté au couple du variateur : M₂,max / M₂ = %1 / %2
M₂ = K_M · I₂PU · i</translation>
        </message>
        <message>
            <source>Spitzendrehzahl gegen die Drehzahl des Motorbereichs: n₂,max / n₂ = %1 / %2</source>
            <comment>Tooltip</comment>
            <translation>Vitesse de pointe rapportée à la vitesse de la plage moteur : n₂,max / n₂ = %1 / %2</translation>
        </message>
        <message>
            <source>Äquivalentmoment gegen das Drehmoment des Getriebebereichs: M₂,äq / M₂ = %1 / %2</source>
            <comment>Tooltip</comment>
            <translation>Couple équivalent rapporté au couple de la plage réducteur : M₂,éq / M₂ = %1 / %2</translation>
        </message>
        <message>
            <source>Spitzendrehzahl am Eintrieb gegen die Drehzahl des Getriebebereichs: n₁,max / n₁ = %1 / %2
n₁,max = i · n₂,max</source>
            <comment>Tooltip</comment>
            <translation>Vitesse de pointe en entrée rapportée à la vitesse de la plage réducteur : n₁,max / n₁ = %1 / %2
n₁,max = i · n₂,max</translation>
        </message>
        <message>
            <source>Im Rahmen: zwischen %1 und %2</source>
            <comment>Tooltip</comment>
            <translation>Correct : entre %1 et %2</translation>
        </message>
        <message>
            <source>Überdimensioniert: unter %1</source>
            <comment>Tooltip</comment>
            <translation>Surdimensionné : en dessous de %1</translation>
        </message>
        <message>
            <source>Nicht gebildet: %1</source>
            <comment>Tooltip</comment>
            <translation>Non calculé : %1</translation>
        </message>
        <message>
            <source>Keine Auslastung ließ sich bilden.</source>
            <comment>Tooltip</comment>
            <translation>Aucune charge n'a pu être calculée.</translation>
        </message>
        <message>
            <source>Was würde passen</source>
            <comment>Window title</comment>
            <translation>Ce qui conviendrait</translation>
        </message>
        <message>
            <source>Motoren</source>
            <comment>Group box</comment>
            <translation>Moteurs</translation>
        </message>
        <message>
            <source>Antriebsregler</source>
            <comment>Group box</comment>
            <translation>Variateurs</translation>
        </message>
        <message>
            <source>eingestellt</source>
            <comment>Label</comment>
            <translation>configuré</translation>
        </message>
        <message>
            <source>Antriebsregler der Familie %1, deren Nennstrom bei %2 kHz den Effektivstrom I₁,eff = %3 mit höchstens %4 trägt; die kleinsten zuerst:</source>
            <comment>Label</comment>
            <translation>Variateurs de la famille %1 dont le courant nominal à %2 kHz supporte le courant efficace I₁,eff = %3 à %4 au plus ; les plus petits d'abord :</translation>
        </message>
        <message>
            <source>Kein Motor des Katalogs trägt diese Last.</source>
            <comment>Label</comment>
            <translation>Aucun moteur du catalogue ne supporte cette charge.</translation>
        </message>
        <message>
            <source>Keine Auswahl möglich: %1</source>
            <comment>Label</comment>
            <translation>Aucun choix possible : %1</translation>
        </message>
        <message>
            <source>Der Motorkatalog %1 wurde nicht gefunden.</source>
            <comment>Label</comment>
            <translation>Le catalogue des moteurs %1 est introuvable.</translation>
        </message>
        <message>
            <source>Der Motorkatalog %1 kann nicht gelesen werden.</source>
            <comment>Label</comment>
            <translation>Le catalogue des moteurs %1 ne peut pas être lu.</translation>
        </message>
        <message>
            <source>Kein Antriebsregler dieser Familie trägt diese Last.</source>
            <comment>Label</comment>
            <translation>Aucun variateur de cette famille ne supporte cette charge.</translation>
        </message>
        <message>
            <source>Die Last-Matrix nennt keinen Typ des Antriebsreglers.</source>
            <comment>Label</comment>
            <translation>La matrice de charge n'indique aucun type de variateur.</translation>
        </message>
        <message>
            <source>Der Antriebsreglerkatalog %1 wurde nicht gefunden.</source>
            <comment>Label</comment>
            <translation>Le catalogue des variateurs %1 est introuvable.</translation>
        </message>
        <message>
            <source>Der Antriebsreglerkatalog %1 kann nicht gelesen werden.</source>
            <comment>Label</comment>
            <translation>Le catalogue des variateurs %1 ne peut pas être lu.</translation>
        </message>
        <message>
            <source>Knapp: über %1, höchstens 100 %</source>
            <comment>Tooltip</comment>
            <translation>Juste : au-dessus de %1, au plus 100 %</translation>
        </message>
        <message>
            <source>Überlastet: über 100 %</source>
            <comment>Tooltip</comment>
            <translation>Dépassé : au-dessus de 100 %</translation>
        </message>
        <message>
            <source>Überlastet, wenn eine Auslastung über 100 % liegt; sonst knapp, wenn eine über %1 liegt; sonst überdimensioniert, wenn die thermische Auslastung des Motors unter %2 liegt; sonst im Rahmen.</source>
            <comment>Tooltip</comment>
            <translation>Dépassé si une charge dépasse 100 % ; sinon juste si une dépasse %1 ; sinon surdimensionné si la charge thermique du moteur est inférieure à %2 ; sinon correct.</translation>
        </message>
        <message>
            <source>Motoren, deren M₀ das effektive Motormoment M₁,eff = %1 mit höchstens %2 trägt und deren Nenndrehzahl die Spitzendrehzahl n₁,max = %3 erreicht, bei i = %4; die kleinsten zuerst:</source>
            <comment>Label</comment>
            <translation>Moteurs dont le M₀ supporte le couple efficace moteur M₁,eff = %1 à %2 au plus et dont la vitesse nominale atteint la vitesse de pointe n₁,max = %3, pour i = %4 ; les plus petits d'abord :</translation>
        </message>
    </context>
    <context>
        <name>SystemError</name>
        <message>
            <source>Auf dem Datenträger ist nicht genügend Speicherplatz frei.</source>
            <comment>MessageBox text</comment>
            <translation>L'espace libre sur le support est insuffisant.</translation>
        </message>
        <message>
            <source>Ihr Speicherkontingent auf dem Datenträger ist erschöpft.</source>
            <comment>MessageBox text</comment>
            <translation>Votre quota d'espace sur le support est épuisé.</translation>
        </message>
        <message>
            <source>Der Zugriff auf die Datei wurde verweigert.</source>
            <comment>MessageBox text</comment>
            <translation>L'accès au fichier a été refusé.</translation>
        </message>
        <message>
            <source>Der Datenträger ist schreibgeschützt.</source>
            <comment>MessageBox text</comment>
            <translation>Le support est protégé en écriture.</translation>
        </message>
        <message>
            <source>Beim Schreiben auf den Datenträger ist ein Ein-/Ausgabefehler aufgetreten.</source>
            <comment>MessageBox text</comment>
            <translation>Une erreur d'entrée/sortie s'est produite lors de l'écriture sur le support.</translation>
        </message>
        <message>
            <source>Die Datei ist zu groß.</source>
            <comment>MessageBox text</comment>
            <translation>Le fichier est trop volumineux.</translation>
        </message>
        <message>
            <source>Der Ordner der Datei wurde nicht gefunden.</source>
            <comment>MessageBox text</comment>
            <translation>Le dossier du fichier est introuvable.</translation>
        </message>
        <message>
            <source>Das Laufwerk ist nicht erreichbar.</source>
            <comment>MessageBox text</comment>
            <translation>Le lecteur n'est pas accessible.</translation>
        </message>
        <message>
            <source>Der Dateiname ist zu lang.</source>
            <comment>MessageBox text</comment>
            <translation>Le nom du fichier est trop long.</translation>
        </message>
        <message>
            <source>Unter diesem Namen gibt es bereits einen Ordner.</source>
            <comment>MessageBox text</comment>
            <translation>Un dossier portant ce nom existe déjà.</translation>
        </message>
        <message>
            <source>Unter diesem Namen gibt es keine gewöhnliche Datei.</source>
            <comment>MessageBox text</comment>
            <translation>Ce nom ne désigne pas un fichier ordinaire.</translation>
        </message>
        <message>
            <source>Systemfehler %1 (%2).</source>
            <comment>MessageBox text</comment>
            <translation>Erreur système %1 (%2).</translation>
        </message>
    </context>
    <context>
        <name>TimeBase</name>
        <message>
            <source>Sekunden</source>
            <comment>Combo box item</comment>
            <translation>Secondes</translation>
        </message>
        <message>
            <source>Minuten</source>
            <comment>Combo box item</comment>
            <translation>Minutes</translation>
        </message>
        <message>
            <source>Stunden</source>
            <comment>Combo box item</comment>
            <translation>Heures</translation>
        </message>
        <message>
            <source>Tage</source>
            <comment>Combo box item</comment>
            <translation>Jours</translation>
        </message>
        <message>
            <source>Monate</source>
            <comment>Combo box item</comment>
            <translation>Mois</translation>
        </message>
        <message>
            <source>Jahre</source>
            <comment>Combo box item</comment>
            <translation>Années</translation>
        </message>
        <message>
            <source>Linear</source>
            <comment>Combo box item</comment>
            <translation>Linéaire</translation>
        </message>
        <message>
            <source>Logarithmisch</source>
            <comment>Combo box item</comment>
            <translation>Logarithmique</translation>
        </message>
    </context>
    <context>
        <name>TitleDescriptionUI</name>
        <message>
            <source>Bezeichnung</source>
            <comment>Label</comment>
            <translation>Désignation</translation>
        </message>
        <message>
            <source>Beschreibung</source>
            <comment>Label</comment>
            <translation>Description</translation>
        </message>
        <message>
            <source>Last-Matrizen</source>
            <comment>Label</comment>
            <translation>Matrices de charge</translation>
        </message>
        <message>
            <source>Hier Bezeichnung einfügen</source>
            <comment>Placeholder</comment>
            <translation>Saisir la désignation ici</translation>
        </message>
        <message>
            <source>Hier Beschreibung einfügen</source>
            <comment>Placeholder</comment>
            <translation>Saisir la description ici</translation>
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
            <translation>j</translation>
        </message>
        <message>
            <source>m</source>
            <comment>Unit</comment>
            <translation>mois</translation>
        </message>
        <message>
            <source>a</source>
            <comment>Unit</comment>
            <translation>an</translation>
        </message>
        <message>
            <source>%1 %</source>
            <comment>Value with unit</comment>
            <translation>%1 %</translation>
        </message>
        <message>
            <source>Byte</source>
            <comment>Unit</comment>
            <translation>octets</translation>
        </message>
    </context>
    <context>
        <name>VantorHelp</name>
        <message>
            <source>Die Hilfe-Datei %1 kann nicht geöffnet werden.</source>
            <comment>Label</comment>
            <translation>Impossible d'ouvrir le fichier d'aide %1.</translation>
        </message>
    </context>
    <context>
        <name>VantorInformation</name>
        <message>
            <source>Antriebsregler</source>
            <comment>Label</comment>
            <translation>Variateur</translation>
        </message>
        <message>
            <source>Motor</source>
            <comment>Label</comment>
            <translation>Moteur</translation>
        </message>
        <message>
            <source>Getriebe</source>
            <comment>Label</comment>
            <translation>Réducteur</translation>
        </message>
        <message>
            <source>Benutzername</source>
            <comment>Label</comment>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message>
            <source>E-Mail</source>
            <comment>Label</comment>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>Unternehmen</source>
            <comment>Label</comment>
            <translation>Entreprise</translation>
        </message>
        <message>
            <source>Kommentar</source>
            <comment>Label</comment>
            <translation>Commentaire</translation>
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
            <translation>Impossible d'écrire le fichier %1.</translation>
        </message>
        <message>
            <source>Bild speichern</source>
            <comment>Window title</comment>
            <translation>Enregistrer l'image</translation>
        </message>
        <message>
            <source>PNG-Bild (*.png);;Alle Dateien (*)</source>
            <comment>File dialog filter</comment>
            <translation>Image PNG (*.png);;Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>SVG-Grafik (*.svg);;Alle Dateien (*)</source>
            <comment>File dialog filter</comment>
            <translation>Graphique SVG (*.svg);;Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Bild speichern</source>
            <comment>MessageBox title</comment>
            <translation>Enregistrer l'image</translation>
        </message>
        <message>
            <source>Tabelle speichern</source>
            <comment>Window title</comment>
            <translation>Enregistrer le tableau</translation>
        </message>
        <message>
            <source>CSV-Datei (*.csv);;Alle Dateien (*)</source>
            <comment>File dialog filter</comment>
            <translation>Fichier CSV (*.csv);;Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Tabelle speichern</source>
            <comment>MessageBox title</comment>
            <translation>Enregistrer le tableau</translation>
        </message>
    </context>
    <context>
        <name>WebUpdaterDialog</name>
        <message>
            <source>Version unterstützt keine Suche nach Aktualisierung beim Start</source>
            <comment>Tooltip</comment>
            <translation>Cette version ne permet pas de rechercher des mises à jour au démarrage</translation>
        </message>
        <message>
            <source>Nach Aktualisierungen suchen</source>
            <comment>Window title</comment>
            <translation>Rechercher des mises à jour</translation>
        </message>
        <message>
            <source>Diese Version</source>
            <comment>Label</comment>
            <translation>Cette version</translation>
        </message>
        <message>
            <source>Beim Start des KVN nach Aktualisierungen suchen</source>
            <comment>Checkbox</comment>
            <translation>Rechercher des mises à jour au démarrage de KVN</translation>
        </message>
        <message>
            <source>Erneut suchen</source>
            <comment>Button</comment>
            <translation>Rechercher à nouveau</translation>
        </message>
        <message>
            <source>Proxy-Einstellungen…</source>
            <comment>Button</comment>
            <translation>Paramètres du proxy…</translation>
        </message>
        <message>
            <source>Verfügbare Version</source>
            <comment>Label</comment>
            <translation>Version disponible</translation>
        </message>
        <message>
            <source>Setup-Datei</source>
            <comment>Label</comment>
            <translation>Fichier d'installation</translation>
        </message>
        <message>
            <source>Größe</source>
            <comment>Label</comment>
            <translation>Taille</translation>
        </message>
        <message>
            <source>Hash-Code prüfen</source>
            <comment>Button</comment>
            <translation>Vérifier le code de hachage</translation>
        </message>
        <message>
            <source>Verzeichnis öffnen</source>
            <comment>Button</comment>
            <translation>Ouvrir le dossier</translation>
        </message>
        <message>
            <source>Schließen</source>
            <comment>Button</comment>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Suche nach Aktualisierung läuft</source>
            <comment>Label</comment>
            <translation>Recherche de mises à jour en cours…</translation>
        </message>
        <message>
            <source>Suche nach Aktualisierung fehlgeschlagen, prüfen Sie die Proxy-Einstellungen und die Internetverbindung.</source>
            <comment>Label</comment>
            <translation>La recherche de mises à jour a échoué. Vérifiez les paramètres du proxy et la connexion Internet.</translation>
        </message>
        <message>
            <source>Die Setup-Datei wurde als %1 gespeichert.</source>
            <comment>Label</comment>
            <translation>Le fichier d'installation a été enregistré sous %1.</translation>
        </message>
        <message>
            <source>Hash-Code (%1)</source>
            <comment>Label</comment>
            <translation>Code de hachage (%1)</translation>
        </message>
        <message>
            <source>Hash-Code</source>
            <comment>Label</comment>
            <translation>Code de hachage</translation>
        </message>
        <message>
            <source>Diese Version kann nicht verglichen werden.</source>
            <comment>Label</comment>
            <translation>Cette version ne peut pas être comparée.</translation>
        </message>
        <message>
            <source>Die verfügbare Version des KVN ist aktueller.</source>
            <comment>Label</comment>
            <translation>La version disponible de KVN est plus récente.</translation>
        </message>
        <message>
            <source>Sie verwenden die aktuellste Version des KVN.</source>
            <comment>Label</comment>
            <translation>Vous utilisez la version la plus récente de KVN.</translation>
        </message>
        <message>
            <source>Setup-Datei speichern</source>
            <comment>Window title</comment>
            <translation>Enregistrer le fichier d'installation</translation>
        </message>
        <message>
            <source>Setup-Datei (%1)</source>
            <comment>File dialog filter</comment>
            <translation>Fichier d'installation (%1)</translation>
        </message>
        <message>
            <source>Der Download konnte nicht gestartet werden. Die Setup-Datei wurde nicht gespeichert.</source>
            <comment>Label</comment>
            <translation>Le téléchargement n'a pas pu démarrer. Le fichier d'installation n'a pas été enregistré.</translation>
        </message>
        <message>
            <source>Download abbrechen</source>
            <comment>Button</comment>
            <translation>Annuler le téléchargement</translation>
        </message>
        <message>
            <source>Setup-Datei herunterladen…</source>
            <comment>Button</comment>
            <translation>Télécharger le fichier d'installation…</translation>
        </message>
        <message>
            <source>Die Setup-Datei konnte nicht heruntergeladen werden und wurde nicht gespeichert. Prüfen Sie die Proxy-Einstellungen und die Internetverbindung.</source>
            <comment>Label</comment>
            <translation>Le fichier d'installation n'a pas pu être téléchargé et n'a pas été enregistré. Vérifiez les paramètres du proxy et la connexion Internet.</translation>
        </message>
        <message>
            <source>Das heruntergeladene Paket ist beschädigt. Die Setup-Datei wurde nicht gespeichert.</source>
            <comment>Label</comment>
            <translation>Le paquet téléchargé est endommagé. Le fichier d'installation n'a pas été enregistré.</translation>
        </message>
        <message>
            <source>Die entpackte Setup-Datei stimmt nicht mit ihrem Hash-Code überein und wurde nicht gespeichert.</source>
            <comment>Label</comment>
            <translation>Le fichier d'installation décompressé ne correspond pas à son code de hachage et n'a pas été enregistré.</translation>
        </message>
        <message>
            <source>Die Setup-Datei konnte nicht als %1 gespeichert werden.</source>
            <comment>Label</comment>
            <translation>Le fichier d'installation n'a pas pu être enregistré sous %1.</translation>
        </message>
        <message>
            <source>Hash-Code prüfen</source>
            <comment>MessageBox title</comment>
            <translation>Vérifier le code de hachage</translation>
        </message>
        <message>
            <source>Die Setup-Datei wurde nicht vollständig heruntergeladen.</source>
            <comment>MessageBox text</comment>
            <translation>Le fichier d'installation n'a pas été téléchargé entièrement.</translation>
        </message>
        <message>
            <source>Die Setup-Datei ist nicht mehr vorhanden.</source>
            <comment>MessageBox text</comment>
            <translation>Le fichier d'installation n'existe plus.</translation>
        </message>
        <message>
            <source>Der Hash-Code stimmt überein, die Setup-Datei kann ausgeführt werden.</source>
            <comment>MessageBox text</comment>
            <translation>Le code de hachage correspond, le fichier d'installation peut être exécuté.</translation>
        </message>
        <message>
            <source>Die Setup-Datei wurde verändert und sollte auf keinen Fall ausgeführt werden!</source>
            <comment>MessageBox text</comment>
            <translation>Le fichier d'installation a été modifié et ne doit en aucun cas être exécuté !</translation>
        </message>
        <message>
            <source>Suche läuft…</source>
            <comment>Label</comment>
            <translation>Recherche en cours…</translation>
        </message>
        <message>
            <source>Letzte Suche: %1</source>
            <comment>Label</comment>
            <translation>Dernière recherche : %1</translation>
        </message>
        <message>
            <source>Version „%1“ statt „%2“</source>
            <comment>Label</comment>
            <translation>version « %1 » au lieu de « %2 »</translation>
        </message>
        <message>
            <source>Setup-Datei „%1“ statt „%2“</source>
            <comment>Label</comment>
            <translation>fichier d'installation « %1 » au lieu de « %2 »</translation>
        </message>
        <message>
            <source>Größe %1 statt %2</source>
            <comment>Label</comment>
            <translation>taille %1 au lieu de %2</translation>
        </message>
        <message>
            <source>ein anderer Hash-Code</source>
            <comment>Label</comment>
            <translation>un autre code de hachage</translation>
        </message>
        <message>
            <source>Das heruntergeladene Paket ist nicht das angekündigte und wurde nicht gespeichert: %1.</source>
            <comment>Label</comment>
            <translation>Le paquet téléchargé n'est pas celui qui a été annoncé et n'a pas été enregistré : %1.</translation>
        </message>
    </context>
    <context>
        <name>WrappingLabel</name>
        <message>
            <source>Kopieren</source>
            <comment>Menu item</comment>
            <translation>Copier</translation>
        </message>
    </context>
    <context>
        <name>helpabout</name>
        <message>
            <source>Info</source>
            <comment>Window title</comment>
            <translation>À propos</translation>
        </message>
        <message>
            <source>Copyright ©</source>
            <comment>Label</comment>
            <translation>Copyright ©</translation>
        </message>
        <message>
            <source>Benutzername: %1&lt;br&gt;Rechnername: %2</source>
            <comment>Label</comment>
            <translation>Nom d'utilisateur : %1&lt;br&gt;Nom de l'ordinateur : %2</translation>
        </message>
    </context>
    <context>
        <name>utilities</name>
        <message>
            <source>Blau</source>
            <comment>Checkbox</comment>
            <translation>Bleu</translation>
        </message>
        <message>
            <source>Grün</source>
            <comment>Checkbox</comment>
            <translation>Vert</translation>
        </message>
        <message>
            <source>Gelb</source>
            <comment>Checkbox</comment>
            <translation>Jaune</translation>
        </message>
        <message>
            <source>Rot</source>
            <comment>Checkbox</comment>
            <translation>Rouge</translation>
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
            <translation>Violet</translation>
        </message>
        <message>
            <source>Cyan</source>
            <comment>Checkbox</comment>
            <translation>Cyan</translation>
        </message>
        <message>
            <source>Grau</source>
            <comment>Checkbox</comment>
            <translation>Gris</translation>
        </message>
        <message>
            <source>Dunkelrot</source>
            <comment>Checkbox</comment>
            <translation>Rouge foncé</translation>
        </message>
        <message>
            <source>max. %1 Zeichen</source>
            <comment>Tooltip</comment>
            <translation>%1 caractères max.</translation>
        </message>
    </context>
</TS>
