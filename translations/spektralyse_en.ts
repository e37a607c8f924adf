<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>spektralyse</name>
    <message>
        <location filename="../src/texts/accessibility_texts.cpp" line="+23"/>
        <location filename="../src/texts/window_texts.cpp" line="+42"/>
        <source>Stützstellen für U ( t )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eingabe der Stützstellen und Bedienknöpfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/texts/editing_texts.cpp" line="+19"/>
        <source>Zahl der Stützstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzahl der verwendeten Stützstellen, 2 bis 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wahl der Zeitfunktion U ( t )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lädt eine der vorgegebenen Zeitfunktionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/texts/workshop_texts.cpp" line="+48"/>
        <source>Periode T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Periodendauer der periodischen Fortsetzung Up ( t ), 2 s bis 10 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>f max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Obere Grenze der Frequenzachsen, 0.25 Hz bis 5 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maßstab des Betrags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Betrag der Spektren linear oder logarithmisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tabelle der Fourier-Koeffizienten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Realteil, Imaginärteil, Betrag und Winkel von C 0 bis C 15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/texts/editing_texts.cpp" line="+2"/>
        <location filename="../src/texts/window_texts.cpp" line="+7"/>
        <source>Alle Stützwerte zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Löscht nach einer Rückfrage alle Stützstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/texts/window_texts.cpp" line="+3"/>
        <source>Info oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeigt die Erläuterung der Formeln in der oberen Bildhälfte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/texts/window_texts.cpp" line="+1"/>
        <source>Invertieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wechselt zwischen weißem und schwarzem Hintergrund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schwarz-Weiß umschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wechselt auf weißem Hintergrund zwischen farbiger und schwarz-weißer Darstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/texts/window_texts.cpp" line="+1"/>
        <source>Info unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeigt die Erläuterung der Formeln in der unteren Bildhälfte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/texts/window_texts.cpp" line="+1"/>
        <source>Rechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prüft die Stützstellen und zeichnet Zeitfunktion und Spektren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Koeffiziententabelle ein/aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeigt oder verbirgt die Tabelle der Fourier-Koeffizienten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speichert den Bildschirm als nummerierte Bitmap-Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/texts/window_texts.cpp" line="+2"/>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beendet das Programm nach einer Rückfrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Betrag linear von 0 bis 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logarithmisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Betrag logarithmisch von -60 dB bis 0 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Zeit der Stützstelle %1 in Sekunden, -1 bis +1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Spannung der Stützstelle %1 in Volt, -1 bis +1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/texts/canvas_texts.cpp" line="+12"/>
        <source>EINMALIGE ZEITFUNKTION  U(t) :  EINGABE ÜBER STÜTZSTELLEN                                    SPEKTRALDICHTE-FUNKTION U(f) :  BERECHNET MIT DEM FOURIER-INTEGRAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PERIODISCH FORTGESETZTE ZEITFUNKTION Up(t)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PERIODENDAUER T =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GRUNDFREQUENZ = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MAX.-FREQUENZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dargestellter Bereich : U min =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/texts/command_line_texts.cpp" line="+7"/>
        <source>SPEKTRALYSE: Spektraldichte und Fourier-Koeffizienten von Impulsen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zeigt diese Hilfe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Eine Übung (.spk) oder eine Datei mit Messwerten t, u, die gleich geöffnet wird.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unbekannte Option »%1«. Aufruf: spektralyse [datei]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bitte höchstens eine Datei angeben. Aufruf: spektralyse [datei]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Aufruf: spektralyse [datei]

%1

  datei       %2
  -h, --help  %3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/texts/editing_texts.cpp" line="-3"/>
        <source>Eingabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wahl der Zeitfunktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stützstelle verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stützstelle einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stützstelle entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datei öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Höchstens 20 Stützstellen: Es kann keine weitere eingefügt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mindestens 2 Stützstellen: Diese kann nicht entfernt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wiederholen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stützstellen in der Zeichnung bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stützstelle %1: t = %2 s, u = %3 V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zeichnung: Strg+Pfeil links und rechts wählen eine Stützstelle, die Pfeiltasten verschieben sie um 0.001 (mit Umschalt um 0.0001), Bild auf und ab die Spannung um 0.1, Entf entfernt sie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/texts/file_texts.cpp" line="+16"/>
        <source>eine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>eine ganze Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ein Text in Anführungszeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>true oder false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ein Abschnitt in eckigen Klammern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>eine Liste in eckigen Klammern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>einer Liste in eckigen Klammern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>einem Text in Anführungszeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>einer Abschnittsüberschrift in eckigen Klammern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>einer Angabe »Name = Wert«</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>einer Tabelle in geschweiften Klammern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>einem Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>das Zeilenende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>»%1«</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Datei endet mitten in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>»%1« ist doppelt angegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hier steht %1, wo in %2 etwas anderes stehen muss.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hier steht ein Steuerzeichen; erlaubt ist nur der Tabulator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Zeichenfolge »%1« gibt es in einem Text nicht (ein \ wird als \\ geschrieben).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hier steht kein Wert, den die Datei kennt: Texte stehen in Anführungszeichen, Zahlen mit dem Punkt als Dezimalzeichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Diese Zahl ist hier so nicht erlaubt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hier ist die Datei kein gültiges TOML (in %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>die Vorgaben 1 bis 16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2, 2.5, 3, 3.5, 4, 5, 6, 8 und 10 (Sekunden)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0.25, 0.5, 1, 2 und 5 (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;lin&quot; und &quot;db&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;white&quot;, &quot;mono&quot; und &quot;black&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>»%1«: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeile %1, »%2«: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Übung »%1« lässt sich nicht öffnen.<byte value="xd"/><byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Messwerte »%1« lassen sich nicht öffnen.<byte value="xd"/><byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Stützstelle %1, %2:<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 Stützstellen; erlaubt sind 2 bis 20. Es wird keine weggelassen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Sie ist nicht vorhanden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Es fehlt das Recht, sie zu lesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sie ist ein Ordner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sie ist zu groß (%1 Bytes; höchstens %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sie ließ sich nicht lesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Datei »%1« lässt sich nicht öffnen.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sie ist keine Textdatei (UTF-8).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zeile %1, Spalte %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Es fehlt die Angabe der Version: format = 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Version %1 kennt dieses Programm nicht; es liest die Version 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zeile %1: Unbekannte Angaben: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hier gehört %1 hin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jede Stützstelle ist ein Paar [t, u] aus zwei Zahlen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 ist nicht erlaubt; erlaubt sind %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Es fehlen die Stützstellen (points im Abschnitt [signal]) oder eine Vorgabe (preset).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Tabelle der Koeffizienten gibt es nur mit einer Periode (period).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Stützstellen sind nicht die der Vorgabe %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>»%1«:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zeile %1, »%2«:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sie ist keine Textdatei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sie enthält keine Zeile mit zwei Zahlen t und u.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zeile %1 ist kein Paar aus zwei Zahlen t und u: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Zeile %1: Die Zeit ist kleiner als die in Zeile %2. Die Messwerte müssen nach der Zeit geordnet sein; sie werden nicht umsortiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Zeile %1:<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zeile %1, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Datei enthält </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Stützstellen oder die Aufgabe wurden geändert und nicht gespeichert.<byte value="xd"/><byte value="xd"/>Sollen sie gespeichert werden, bevor die Datei »%1« sie ersetzt?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Stützstellen oder die Aufgabe wurden geändert und nicht gespeichert.<byte value="xd"/><byte value="xd"/>Sollen sie vor dem Beenden gespeichert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Übung wurde nicht als »%1« gespeichert: Die Stützstellen verletzen eine Regel, so ließe sich die Datei nicht wieder öffnen.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 – %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1<byte value="xd"/><byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+6"/>
        <source>Aufgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Aufgabe bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Titel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Aufgabe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aufgabe anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aufgabe bearbeiten …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Öffnen …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speichern unter …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Übung oder Messwerte öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Übung speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SPEKTRALYSE-Übungen (*.spk);;Messwerte (*.csv *.txt *.dat *.tsv);;Alle Dateien (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SPEKTRALYSE-Übungen (*.spk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/texts/list_texts.cpp" line="+14"/>
        <source>1 : Ger. Rechteck: dt = 1.999 s </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 : Ger. Rechteck: dt = 1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 : Ger. Rechteck: dt = 1/2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 : Ger. Rechteck: dt = 1/4 s </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 : Ung. Dreieck: dt = 2 s </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6 : Ung. Dreieck: dt = 1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7 : Ung. Trapez: dt = 2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8 : Ung. Trapez: dt = 1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>9 : Ung. Sinusimpuls: dt = 2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10 : Ger. Dreieck: dt = 2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>11 : 1-cos² Impuls: dt = 2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>12 : Ger. Trapez: dt = 2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>13 : Rechteck: dt = 1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>14 : Dreieck: dt = 1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>15 : Ger. Doppel-Rechteck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>16 : Allgemeines Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>linear ( 0 ... 1 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>log. ( -60 dB ... 0 dB )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/texts/measured_texts.cpp" line="+31"/>
        <source>am Anfang und am Ende je eine Stützstelle mit 0 V anfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>am Anfang eine Stützstelle mit 0 V anfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>am Ende eine Stützstelle mit 0 V anfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>die Zeiten um %1 s verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>die Zeiten mit %1 malnehmen; die Frequenzachse damit mit dem umgekehrten Faktor %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>die Grundlinie von %1 V abziehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>die Spannungen mit %1 malnehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>die %1 Messwerte auf %2 Stützstellen verringern (erlaubt sind höchstens 20;<byte value="xd"/>   die erste und die letzte bleiben), größte Abweichung von den Messwerten: %3 V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Die Messwerte »%1« lassen sich nur geändert öffnen:%2<byte value="xd"/><byte value="xd"/>Sollen sie so geändert geöffnet werden? Mit »Nein« bleibt alles, wie es war.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Messwerte »%1« lassen sich nur geändert öffnen. Mit --fit werden sie ohne Rückfrage so geändert:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/texts/message_texts.cpp" line="+13"/>
        <source>Bitte zuerst die Zahl der Stützstellen (2 ... 20) eingeben !<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die erste Stützstelle   m u s s   die Spannung  u 1 = 0 V   haben !<byte value="xd"/><byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die letzte Stützstelle   m u s s   die Spannung  u %1 = 0 V   haben !<byte value="xd"/><byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Zeiten müssen aufsteigend eingegeben werden !<byte value="xd"/><byte value="xd"/>Hier ist   t %1 &gt; t %2<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aufeinander folgende Stützwerte dürfen nicht Null sein !<byte value="xd"/><byte value="xd"/>Hier sind   t %1 = 0 ; u %1 = 0   UND   t %2 = 0 ; u %2 = 0<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stützstellen dürfen nicht identisch sein !<byte value="xd"/><byte value="xd"/>Hier sind t %1 = t %2  UND  u %1 = u %2<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ihre Eingabe   %1<byte value="xd"/>ist keine zulässige Zahl!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ihre Eingabe   %1<byte value="xd"/>enthält unzulässige Zeichen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ihre Eingabe   %1   liegt ausserhalb des zulässigen Wertebereiches!<byte value="xd"/>                       -1.000 &lt;= Zahl &lt;= +1.000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ihre Eingabe   %1   liegt ausserhalb des zulässigen Wertebereiches!<byte value="xd"/>                        2 &lt;= Zahl &lt;= 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/texts/render_texts.cpp" line="+20"/>
        <source>Aufruf: spektralyse-render [OPTIONEN]

Zeichnet die Ansicht von SPEKTRALYSE ohne Bildschirm in Dateien: als Bild des ganzen
Fensters (PNG), als Vektorgrafik der Zeichenfläche (SVG) und als Zahlentabelle (CSV).

Zeitfunktion (ohne Angabe die erste Vorgabe, wie nach dem Programmstart):
  --load DATEI        Zeitfunktion und Ansicht aus einer Übung (.spk) oder
                      Stützstellen aus einer Datei mit Messwerten t, u; die
                      übrigen Optionen ändern dann einzelne Einstellungen
  --fit               Messwerte, die nur geändert passen, ohne Rückfrage ändern:
                      auf 20 Stützstellen verringern, in -1 ... +1 s und
                      -1 ... +1 V bringen, 0 V an beiden Enden; ohne --fit
                      werden sie abgelehnt
  --preset N          Vorgabe Nummer N der Auswahlliste, 1 ... 16
  --points LISTE      2 bis 20 Stützstellen t:u, durch Kommas getrennt, mit dem
                      Punkt als Dezimalzeichen, z. B. &quot;-0.5:0,-0.5:1,0.5:1,0.5:0&quot;;
                      sie werden wie im Fenster geprüft (-1.000 ... +1.000)

Ansicht:
  --period S          Periode T in Sekunden: %1 (ohne Angabe keine)
  --fmax HZ           f max in Hz: %2 (ohne Angabe 5)
  --scale lin|db      Betrag linear (0 ... 1) oder logarithmisch (-60 dB ... 0 dB);
                      ohne Angabe lin
  --scheme white|mono|black
                      weiß und farbig, weiß und einfarbig oder schwarz; ohne Angabe white
  --table             die Tabelle der Koeffizienten geöffnet (nur mit --period)

Ausgaben (mindestens eine; eine vorhandene Datei dieses Namens wird ersetzt):
  --png DATEI         das ganze Fenster als Bild
  --svg DATEI         die Zeichenfläche als Vektorgrafik
  --csv DATEI         die Zahlen hinter den Spektren: U(f) an 1201 Stellen und,
                      mit --period, die Koeffizienten C_n für n = -10 ... 50
  --save DATEI        Zeitfunktion und Ansicht als Übung (.spk)
  --out-dir ORDNER    zu jeder Datei von --load (auch mehrmals angegeben) ein
                      PNG, ein SVG und eine CSV-Datei ihres Namens im Ordner

  --help              diese Hilfe

Eine Datei wird ganz oder gar nicht geschrieben. Rückgabewert: 0 bei Erfolg, 2 bei
unzulässigen Angaben (dann wird keine Datei geschrieben), 1 wenn eine Datei nicht
geschrieben werden konnte.

Beispiele:
  spektralyse-render --preset 11 --period 4 --png abbildung.png --csv zahlen.csv
  spektralyse-render --load uebung.spk --period 8 --svg abbildung.svg
  spektralyse-render --load a.spk --load b.spk --out-dir folien
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Hilfe: spektralyse-render --help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unbekannte Option &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Option %1 ist mehrfach angegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Option %1 nimmt keinen Wert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zur Option %1 fehlt der Wert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ungültiger Wert &quot;%1&quot; für %2: erlaubt %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sind die Nummern 1 bis 16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sind %1 (Sekunden)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>sind %1 (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sind lin und db</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sind white, mono und black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ungültige Stützstelle &quot;%1&quot; in --points: erwartet wird t:u mit dem Punkt als Dezimalzeichen, z. B. --points &quot;-0.5:0,-0.5:1,0.5:1,0.5:0&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--points enthält %1 Stützstellen; erlaubt sind 2 bis 20.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bitte nur eine der Optionen --preset und --points angeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Koeffizienten-Tabelle (--table) gibt es nur mit einer Periode (--period).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keine Ausgabe gewählt: bitte mindestens eine der Optionen --png, --svg, --csv, --save, --workshop-png, --workshop-svg, --readouts, --partial-sum-csv und --out-dir angeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--out-dir zeichnet die Dateien von --load: bitte mindestens eine Datei mit --load angeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--fit passt Messwerte aus --load an: bitte eine Datei mit --load angeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mit --out-dir entstehen PNG, SVG und CSV zu jeder Datei von selbst: bitte nicht zugleich --png, --svg, --csv, --save, --workshop-png, --workshop-svg, --readouts oder --partial-sum-csv angeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mehrere Dateien mit --load nur zusammen mit --out-dir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei &quot;%1&quot; ist für zwei Ausgaben angegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Das Bild des Fensters ließ sich nicht als PNG kodieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei &quot;%1&quot; kann nicht erstellt werden (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--partial-sum und --workshop-period ändern nur die Ausgaben der Werkstatt: bitte --workshop-png, --workshop-svg, --readouts oder --partial-sum-csv dazu angeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Der Ordner &quot;%1&quot; kann nicht angelegt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/texts/system_error_texts.cpp" line="+14"/>
        <source>Ursache unbekannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>der Ordner ist nicht vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>es fehlt das Recht dazu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>der Datenträger ist voll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>der zugeteilte Speicherplatz ist aufgebraucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>der Datenträger ist schreibgeschützt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>der Name gehört einem Ordner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ein Teil des Pfads ist kein Ordner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>der Name ist zu lang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>zu viele symbolische Verknüpfungen im Pfad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ein- oder Ausgabefehler des Datenträgers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die Datei würde zu groß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>zu viele Dateien sind schon geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>die Datei wird gerade benutzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>der Name ist schon vergeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>der Name ist hier nicht erlaubt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die Datei liegt auf einem anderen Datenträger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>der Arbeitsspeicher reicht nicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>der Vorgang wurde unterbrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>das Gerät ist nicht vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die Netzwerkfreigabe ist nicht mehr erreichbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Systemfehler Nr. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/texts/window_texts.cpp" line="-50"/>
        <source>   PROGRAMM   SPEKTRALYSE    Lehrprogramm Signale und Systeme   Version 07.01   Stand 06.09.15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Für einen optimalen Betrieb des Programms  SPEKTRALYSE<byte value="xd"/>ist die folgende Eistellung für die Anzeige erforderlich:<byte value="xd"/><byte value="xd"/>  +  Minimalauflösung   1024 pixel * 768 pixel <byte value="xd"/><byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Für einen optimalen Betrieb des Programms  SPEKTRALYSE<byte value="xd"/>sind die folgenden Eistellungen für die Anzeige erforderlich:<byte value="xd"/><byte value="xd"/>  +  Minimalauflösung   1024 pixel * 768 pixel <byte value="xd"/>  +  Systemschrift   k l e i n   ( 96 dpi )<byte value="xd"/><byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Für einen optimalen Betrieb des Programms  SPEKTRALYSE<byte value="xd"/>ist die folgende Eistellung für die Anzeige erforderlich:<byte value="xd"/><byte value="xd"/>  +  Systemschrift   k l e i n   ( 96 dpi )<byte value="xd"/><byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Informationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bestätigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>t / s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U ( t ) / V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Zahl der Stützstellen :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wahl der Zeitfunktion  U ( t )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bitmap </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>                Realteil   { C_N }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>            Imaginärteil   { C_N }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>                  Betrag   { C_N }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>                Winkel   { C_N } / °</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sie möchten alle Stützwerte rücksetzen ?<byte value="xd"/><byte value="xd"/>Alle Eingaben dieser Maske werden dann gelöscht!<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Möchten Sie die aktuelle Bildschirm- Anzeige<byte value="xd"/><byte value="xd"/>  wirklich als  BITMAP- DATEI  abspeichern ?<byte value="xd"/><byte value="xd"/>              [ Dateigröße ca. 3-5 MB ] <byte value="xd"/><byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>     Keine freie Nummner für  BITMAP- DATEI  vorhanden.<byte value="xd"/>      Alle Nummern von 01 mit 99 sind bereits belegt.<byte value="xd"/><byte value="xd"/> Die Bildschirm- Anzeige kann  N I C H T  gespeichert werden.<byte value="xd"/><byte value="xd"/>    Abhilfe: Löschen Sie eine nicht mehr benötigte Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die aktuelle Bildschirm- Anzeige wurde im Verzeichnis mit SPEKTRALYSE<byte value="xd"/><byte value="xd"/>als Datei  &gt;&gt;%1&lt;&lt;  abgespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Datei  &gt;&gt;%1&lt;&lt;  kann nicht erstellt werden.<byte value="xd"/><byte value="xd"/>Die Bildschirm- Anzeige wurde  N I C H T  gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Datei  &gt;&gt;%1&lt;&lt;  konnte nicht geschrieben werden.<byte value="xd"/><byte value="xd"/>Die Bildschirm- Anzeige wurde  N I C H T  gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Programm   SPEKTRALYSE   beenden ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Aus dem EINMALIGEN SIGNAL  U ( t )  lässt sich die zugehörige  KONTINUIERLICHE SPEKTRALDICHTE-FUNKTION   U ( f )<byte value="xd"/>mit Hilfe des  FOURIER-INTEGRALS   berechnen:<byte value="xd"/><byte value="xd"/>                        U ( f ) = Integral { von t = -oo bis t = +oo } über [ U ( t ) · exp (- j 2·pi·f·t ) ] dt                       [ 1 ]<byte value="xd"/><byte value="xd"/><byte value="xd"/>Bildet man aus U ( t  ) das PERIODISCHE SIGNAL  Up ( t )   [  Periodendauer T = 1 / f1  ] , kann man die<byte value="xd"/>zugehörigen KOMPLEXEN FOURIER-KOEFFIZIENTEN  C_n   des  DISKRETEN LINIENSPEKTRUMS  wie folgt berechnen:<byte value="xd"/>                                    1<byte value="xd"/>                        C_n = ---  ·  Integral { von t = -T/2 bis t = +T/2 } über [ Up ( t ) · exp (- j 2·pi·n·f1·t ) ] dt      [ 2 ]<byte value="xd"/>                                    T<byte value="xd"/><byte value="xd"/>Nach dem Grenzübergang  T -&gt; oo  findet man durch den Vergleich von  [ 1 , 2 ]  die Rechenvorschrift zur Ermittlung<byte value="xd"/>der komplexen Fourier-Koeffizienten  C_n  des periodischen Signals  Up ( t )  [  Grundfrequenz  f1 = 1 / T  ]<byte value="xd"/>aus der Spektraldichte-Funktion  U ( f ) des einmaligen Signals  U ( t ):<byte value="xd"/>                                                                              1<byte value="xd"/>                        C_n = | C_n | · exp ( j PHI_n ) = ---  ·  U ( f =  n·f1 )                                                                 [ 3 ]<byte value="xd"/>                                                                              T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>SPEKTRALYSE: keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/texts/workshop_texts.cpp" line="-22"/>
        <source>Seiten der Fourier-Werkstatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teilsummen, von der Reihe zum Integral, Energie und Bandbreite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bild der Teilsummen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up ( t ) über eine Periode, die Teilsumme s N ( t ) und die Beträge der Koeffizienten; die Maus über den Beträgen zeigt eine Harmonische allein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ordnung N der Teilsumme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Höchste Harmonische der Teilsumme, 0 bis 200; die Pfeiltasten ändern sie um eins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ordnung N als Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Höchste Harmonische der Teilsumme, 0 bis 200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harmonische allein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeichnet den Term der Harmonischen n allein über die Teilsumme; keine schaltet ihn aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bild der Linien und der Kurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Betrag der Spektraldichte | U ( f ) | und die Linien der Fourier-Reihe bei n / T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Periodendauer der Linien, von der Länge des Pulses (mindestens 2 s) bis 200 s, in logarithmischen Schritten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>T abspielen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lässt T bis 200 s wachsen, so dass die Linien zur Kurve zusammenrücken, oder hält an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Linien T mal Betrag C n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Linien T | C n |, die auf | U ( f ) | liegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linien Betrag C n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Linien | C n |, die mit wachsendem T schrumpfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bild der Energie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>| U ( f ) | Quadrat mit den Bändern B 90 und B 99, Energie, Dauer und Bandbreiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fourier-Werkstatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Von der Reihe zum Integral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Energie und Bandbreite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Teilsummen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ordnung N:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Harmonische allein:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Periode T:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Anhalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abspielen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T · |C_n| (fällt auf |U(f)|)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>|C_n| (schrumpft mit T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>VON DER REIHE ZUM INTEGRAL:  T · |C_n|  BEI  f = n / T  UND  |U(f)|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ENERGIE UND BANDBREITE:  |U(f)|²  MIT DEN BÄNDERN  B90  UND  B99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>TEILSUMMEN:  Up(t)  UND  s_N(t) = Summe über |n| &lt;= N von C_n exp(j 2 pi n t / T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Stützstellen bilden gerade keine gültige Zeitfunktion. Die Werkstatt zeichnet wieder, sobald sie die Regeln von »Rechnen« erfüllen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>N = %1      T = %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Überschwingen: %1 % nach oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Überschwingen: %1 % nach unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Überschwingen: %1 % nach oben und unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Überschwingen: %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Leistung P = E / T = %1 V²      Anteil in s_N: %2 %      %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Harmonische n = %1 allein:  C_n = %2 V,  |C_n| = %3 V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Harmonische n = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>|C_n| für n = 0 ... 200 (in der Teilsumme bis n = N hervorgehoben)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>T = %1 s      Linienabstand 1 / T = %2 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Linien: T · |C_n| = |U(n / T)|, sie liegen auf |U(f)|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linien: |C_n| = |U(n / T)| / T (mal 1 s), sie schrumpfen mit T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>T |C_n|  bei  f = n / T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>|C_n|  bei  f = n / T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Energie E = %1 V²s      Dauer D = %2 s      D · B99 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bandbreite B90 = %1 Hz (90 % der Energie)      B99 = %2 Hz (99 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fourier-Werkstatt:
  --workshop-png DATEI
                      ihre drei Seiten untereinander als Bild
  --workshop-svg DATEI
                      dieselben als Vektorgrafik
  --partial-sum N     Ordnung N der Teilsumme, 0 ... 200 (ohne Angabe 10)
  --workshop-period S
                      Periode T der Linien, 2 ... 200 s (ohne Angabe die gewählte
                      Periode, sonst 10)
  --readouts DATEI    ihre Zahlen als CSV (name,value,unit): Energie, Dauer,
                      B90, B99 und, mit einer Periode, Leistung, ihr Anteil in der
                      Teilsumme und das Überschwingen (das größere und das über
                      und unter dem Bereich von Up)
  --partial-sum-csv DATEI
                      Up(t) und s_N(t) an 4001 Stellen einer Periode, als CSV
                      (t_s,up_v,partial_v); nur mit einer Periode
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>sind die ganzen Zahlen 0 bis 200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sind 2 bis 200 (Sekunden)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Teilsumme als CSV (--partial-sum-csv) gibt es nur mit einer Periode (--period).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
