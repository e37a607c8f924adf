<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>spektralyse</name>
    <message>
        <location filename="../src/texts/accessibility_texts.cpp" line="+24"/>
        <location filename="../src/texts/control_texts.cpp" line="+17"/>
        <source>Stützstellen für U ( t )</source>
        <translation>Support points of U ( t )</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eingabe der Stützstellen und Bedienknöpfe</source>
        <translation>Entry of the support points, and the control buttons</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/texts/step_texts.cpp" line="+23"/>
        <source>Zahl der Stützstellen</source>
        <translation>Number of support points</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzahl der verwendeten Stützstellen, 2 bis 20</source>
        <translation>Number of support points used, 2 to 20</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wahl der Zeitfunktion U ( t )</source>
        <translation>Choose time function U ( t )</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lädt eine der vorgegebenen Zeitfunktionen</source>
        <translation>Loads one of the preset time functions</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/texts/workshop_control_texts.cpp" line="+37"/>
        <source>Periode T</source>
        <translation>Period T</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Periodendauer der periodischen Fortsetzung Up ( t ), 2 s bis 10 s</source>
        <translation>Period of the periodic continuation Up ( t ), 2 s to 10 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>f max</source>
        <translation>f max</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Obere Grenze der Frequenzachsen, 0.25 Hz bis 5 Hz</source>
        <translation>Upper limit of the frequency axes, 0.25 Hz to 5 Hz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maßstab des Betrags</source>
        <translation>Scale of the magnitude</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Betrag der Spektren linear oder logarithmisch</source>
        <translation>Magnitude of the spectra, linear or logarithmic</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tabelle der Fourier-Koeffizienten</source>
        <translation>Table of the Fourier coefficients</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Realteil, Imaginärteil, Betrag und Winkel von C 0 bis C 15</source>
        <translation>Real part, imaginary part, magnitude and angle of C 0 to C 15</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/texts/control_texts.cpp" line="+3"/>
        <location filename="../src/texts/step_texts.cpp" line="+2"/>
        <source>Alle Stützwerte zurücksetzen</source>
        <translation>Reset all support points</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Löscht nach einer Rückfrage alle Stützstellen</source>
        <translation>Deletes all support points after asking for confirmation</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/texts/control_texts.cpp" line="+3"/>
        <source>Info oben</source>
        <translation>Info top</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeigt die Erläuterung der Formeln in der oberen Bildhälfte</source>
        <translation>Shows the explanation of the formulas in the upper half of the display</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/texts/control_texts.cpp" line="+1"/>
        <source>Invertieren</source>
        <translation>Invert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wechselt zwischen weißem und schwarzem Hintergrund</source>
        <translation>Switches between a white and a black background</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schwarz-Weiß umschalten</source>
        <translation>Toggle black and white</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wechselt auf weißem Hintergrund zwischen farbiger und schwarz-weißer Darstellung</source>
        <translation>On a white background, switches between coloured and black-and-white drawing</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/texts/control_texts.cpp" line="+1"/>
        <source>Info unten</source>
        <translation>Info bottom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeigt die Erläuterung der Formeln in der unteren Bildhälfte</source>
        <translation>Shows the explanation of the formulas in the lower half of the display</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/texts/control_texts.cpp" line="+1"/>
        <source>Rechnen</source>
        <translation>Compute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prüft die Stützstellen und zeichnet Zeitfunktion und Spektren</source>
        <translation>Checks the support points and draws the time function and the spectra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Koeffiziententabelle ein/aus</source>
        <translation>Coefficient table on/off</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeigt oder verbirgt die Tabelle der Fourier-Koeffizienten</source>
        <translation>Shows or hides the table of the Fourier coefficients</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speichert den Bildschirm als nummerierte Bitmap-Datei</source>
        <translation>Saves the screen as a numbered bitmap file</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/texts/control_texts.cpp" line="+2"/>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Beendet das Programm nach einer Rückfrage</source>
        <translation>Quits the program after asking for confirmation</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Betrag linear von 0 bis 1</source>
        <translation>Magnitude linear from 0 to 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logarithmisch</source>
        <translation>logarithmic</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Betrag logarithmisch von -60 dB bis 0 dB</source>
        <translation>Magnitude logarithmic from -60 dB to 0 dB</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zeichnung von U ( t ) und seinen Spektren</source>
        <translation>Drawing of U ( t ) and its spectra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strg und Pfeil links oder rechts wählen eine Stützstelle, die Pfeiltasten verschieben sie, Bild auf und ab ändern ihre Spannung um 0.1, Entf löscht sie; die Kontextmenütaste öffnet das Menü</source>
        <translation>Ctrl with the left or right arrow chooses a support point, the arrow keys move it, Page Up and Page Down change its voltage by 0.1, Delete removes it; the context menu key opens the menu</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Zeit der Stützstelle %1 in Sekunden, -1 bis +1</source>
        <translation>Time of support point %1 in seconds, -1 to +1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Spannung der Stützstelle %1 in Volt, -1 bis +1</source>
        <translation>Voltage of support point %1 in volts, -1 to +1</translation>
    </message>
    <message>
        <location filename="../src/texts/canvas_texts.cpp" line="+12"/>
        <source>EINMALIGE ZEITFUNKTION  U(t) :  EINGABE ÜBER STÜTZSTELLEN                                    SPEKTRALDICHTE-FUNKTION U(f) :  BERECHNET MIT DEM FOURIER-INTEGRAL</source>
        <translation>SINGLE-SHOT TIME FUNCTION  U(t):  DEFINED BY SUPPORT POINTS                   SPECTRAL DENSITY U(f):  COMPUTED WITH THE FOURIER INTEGRAL</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PERIODISCH FORTGESETZTE ZEITFUNKTION Up(t)</source>
        <translation>PERIODIC CONTINUATION Up(t)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PERIODENDAUER T =</source>
        <translation>PERIOD T =</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GRUNDFREQUENZ = </source>
        <translation>FUNDAMENTAL f1 = </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MAX.-FREQUENZ</source>
        <translation>MAX. FREQ.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dargestellter Bereich : U min =</source>
        <translation>Displayed range: U min =</translation>
    </message>
    <message>
        <location filename="../src/texts/command_line_texts.cpp" line="+8"/>
        <source>SPEKTRALYSE: Spektraldichte und Fourier-Koeffizienten von Impulsen.</source>
        <translation>SPEKTRALYSE: spectral density and Fourier coefficients of pulses.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zeigt diese Hilfe.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>datei</source>
        <translation>file</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Eine Übung (.spk) oder eine Datei mit Messwerten t, u, die gleich geöffnet wird.</source>
        <translation>An exercise (.spk) or a file of measured values t, u, to open at start-up.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Sprache der Texte, de oder en; ohne Angabe die zuletzt gewählte oder die des Desktops.</source>
        <translation>The language of the texts, de or en; by default the one last chosen, else the desktop&apos;s.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unbekannte Sprache »%1«: --lang kennt de und en.</source>
        <translation>Unknown language “%1”: --lang takes de or en.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nach --lang fehlt die Sprache: de oder en.</source>
        <translation>--lang needs a language: de or en.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aufruf: spektralyse [--lang de|en] [datei]</source>
        <translation>Usage: spektralyse [--lang de|en] [file]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unbekannte Option »%1«.
%2</source>
        <translation>Unknown option “%1”.
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bitte höchstens eine Datei angeben.
%1</source>
        <translation>Please give at most one file.
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1

%2

  datei         %3
  --lang de|en  %4
  -h, --help    %5
</source>
        <translation>%1

%2

  file          %3
  --lang de|en  %4
  -h, --help    %5
</translation>
    </message>
    <message>
        <location filename="../src/texts/step_texts.cpp" line="-3"/>
        <source>Eingabe</source>
        <translation>Entry</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wahl der Zeitfunktion</source>
        <translation>Choice of time function</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stützstelle verschieben</source>
        <translation>Move support point</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stützstelle einfügen</source>
        <translation>Insert support point</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stützstelle entfernen</source>
        <translation>Remove support point</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Höchstens 20 Stützstellen: Es kann keine weitere eingefügt werden.</source>
        <translation>At most 20 support points: no more can be inserted.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mindestens 2 Stützstellen: Diese kann nicht entfernt werden.</source>
        <translation>At least 2 support points: this one cannot be removed.</translation>
    </message>
    <message>
        <location filename="../src/texts/menu_texts.cpp" line="+22"/>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stützstellen in der Zeichnung bearbeiten</source>
        <translation>Edit support points in the drawing</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Strg</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <location filename="../src/texts/step_texts.cpp" line="+4"/>
        <source>Stützstelle %1: t = %2 s, u = %3 V</source>
        <translation>Support point %1: t = %2 s, u = %3 V</translation>
    </message>
    <message>
        <location filename="../src/texts/editing_texts.cpp" line="+8"/>
        <source>Zeichnung: Strg+Pfeil links und rechts wählen eine Stützstelle, die Pfeiltasten verschieben sie um 0.001 (mit Umschalt um 0.0001), Bild auf und ab die Spannung um 0.1, Entf entfernt sie.</source>
        <translation>Drawing: Ctrl+Left and Ctrl+Right select a support point, the arrow keys move it by 0.001 (with Shift by 0.0001), Page Up and Page Down change its voltage by 0.1, Delete removes it.</translation>
    </message>
    <message>
        <location filename="../src/texts/exercise_file_texts.cpp" line="+22"/>
        <source>eine Zahl</source>
        <translation>a number</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>eine ganze Zahl</source>
        <translation>an integer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ein Text in Anführungszeichen</source>
        <translation>a string in quotation marks</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>true oder false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ein Abschnitt in eckigen Klammern</source>
        <translation>a section in square brackets</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>eine Liste in eckigen Klammern</source>
        <translation>a list in square brackets</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>einer Liste in eckigen Klammern</source>
        <translation>a list in square brackets</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>einem Text in Anführungszeichen</source>
        <translation>a string in quotation marks</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>einer Abschnittsüberschrift in eckigen Klammern</source>
        <translation>a section heading in square brackets</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>einer Angabe »Name = Wert«</source>
        <translation>an entry “name = value”</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>einer Tabelle in geschweiften Klammern</source>
        <translation>a table in curly braces</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>einem Wert</source>
        <translation>a value</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>das Zeilenende</source>
        <translation>the end of the line</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>das Steuerzeichen %1</source>
        <translation>the control character %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>das unsichtbare Zeichen %1</source>
        <translation>the invisible character %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+8"/>
        <source>»%1«</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zeile %1: Unbekannte Angabe: %2.</source>
        <translation>Line %1: unknown entry: %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Datei endet mitten in %1.</source>
        <translation>The file ends in the middle of %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hier ist ein Name doppelt angegeben.</source>
        <translation>A name is given twice here.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>»%1« ist doppelt angegeben.</source>
        <translation>“%1” is given twice.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hier steht %1, wo in %2 etwas anderes stehen muss.</source>
        <translation>There is %1 here, where %2 needs something else.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hier steht ein Steuerzeichen; erlaubt ist nur der Tabulator.</source>
        <translation>There is a control character here; the only one allowed is the tab.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Zeichenfolge »%1« gibt es in einem Text nicht (ein \ wird als \\ geschrieben).</source>
        <translation>There is no sequence “%1” in a string (a \ is written as \\).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hier steht kein Wert, den die Datei kennt: Texte stehen in Anführungszeichen, Zahlen mit dem Punkt als Dezimalzeichen.</source>
        <translation>No valid value here: strings are written in quotation marks, numbers with a decimal point.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Diese Zahl ist hier so nicht erlaubt.</source>
        <translation>This number is not allowed here in this form.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hier ist die Datei kein gültiges TOML (in %1).</source>
        <translation>The file is not valid TOML here (in %1).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>die Vorgaben 1 bis 16</source>
        <translation>the presets 1 to 16</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2, 2.5, 3, 3.5, 4, 5, 6, 8 und 10 (Sekunden)</source>
        <translation>2, 2.5, 3, 3.5, 4, 5, 6, 8 and 10 (seconds)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0.25, 0.5, 1, 2 und 5 (Hz)</source>
        <translation>0.25, 0.5, 1, 2 and 5 (Hz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;lin&quot; und &quot;db&quot;</source>
        <translation>&quot;lin&quot; and &quot;db&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;V&quot; und &quot;A&quot;</source>
        <translation>&quot;V&quot; and &quot;A&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;white&quot;, &quot;mono&quot; und &quot;black&quot;</source>
        <translation>&quot;white&quot;, &quot;mono&quot; and &quot;black&quot;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>»%1«: </source>
        <translation>“%1”: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeile %1, »%2«: </source>
        <translation>Line %1, “%2”: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Übung »%1« lässt sich nicht öffnen.<byte value="xd"/><byte value="xd"/></source>
        <translation>The exercise “%1” cannot be opened.<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Messwerte »%1« lassen sich nicht öffnen.<byte value="xd"/><byte value="xd"/></source>
        <translation>The measurements “%1” cannot be opened.<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Stützstelle %1, %2:<byte value="xd"/></source>
        <translation>support point %1, %2:<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Stützstellen; erlaubt sind 2 bis 20. Es wird keine weggelassen.</source>
        <translation>%1 support points; 2 to 20 are allowed. None is left out.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Sie ist nicht vorhanden.</source>
        <translation>It does not exist.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Es fehlt das Recht, sie zu lesen.</source>
        <translation>There is no permission to read it.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sie ist ein Ordner.</source>
        <translation>It is a folder.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sie ist zu groß (%1 Bytes; höchstens %2).</source>
        <translation>It is too large (%1 bytes; at most %2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sie ließ sich nicht lesen.</source>
        <translation>It could not be read.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Datei »%1« lässt sich nicht öffnen.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>The file “%1” cannot be opened.<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sie ist keine Textdatei (UTF-8).</source>
        <translation>It is not a text file (UTF-8).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zeile %1, Spalte %2: %3</source>
        <translation>Line %1, column %2: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Es fehlt die Angabe der Version: format = 1.</source>
        <translation>The version is missing: format = 1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Version %1 kennt dieses Programm nicht; es liest die Version 1.</source>
        <translation>This program does not know version %1; it reads version 1.</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Ihre erste Spalte zählt die Messwerte, und der Kopf der Datei nennt keinen Zeitabstand zwischen ihnen (etwa »Sample Interval«, »Time interval« oder »Increment«).</source>
        <translation>Their first column counts the samples, and the file&apos;s header names no time between them (such as “Sample Interval”, “Time interval” or “Increment”).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sie haben keine Spalte mit der Zeit, und der Kopf der Datei nennt keinen Zeitabstand zwischen ihnen (etwa »Sample Interval«, »Time interval« oder »Increment«).</source>
        <translation>They have no column of the time, and the file&apos;s header names no time between them (such as “Sample Interval”, “Time interval” or “Increment”).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zeile %1 endet nach Spalte %2; die Messwerte darüber reichen bis Spalte %3.</source>
        <translation>Line %1 ends after column %2; the samples above it reach to column %3.</translation>
    </message>
    <message>
        <location line="-275"/>
        <source>Zeile %1: Unbekannte Angaben: %2.</source>
        <translation>Line %1: unknown entries: %2.</translation>
    </message>
    <message>
        <location line="+177"/>
        <source>Hier gehört %1 hin.</source>
        <translation>This must be %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jede Stützstelle ist ein Paar [t, u] aus zwei Zahlen.</source>
        <translation>Each support point is a pair [t, u] of two numbers.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 ist nicht erlaubt; erlaubt sind %2.</source>
        <translation>%1 is not allowed; the allowed values are %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Es fehlen die Stützstellen (points im Abschnitt [signal]) oder eine Vorgabe (preset).</source>
        <translation>The support points (points in the section [signal]) or a preset (preset) are missing.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 ist hier nicht erlaubt; hier gehört eine Zahl hin.</source>
        <translation>%1 is not allowed here; this must be a number.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ist hier nicht erlaubt; hier gehört eine Zahl größer als 0 hin.</source>
        <translation>%1 is not allowed here; this must be a number greater than 0.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Tabelle der Koeffizienten gibt es nur mit einer Periode (period).</source>
        <translation>The table of coefficients is only available with a period (period).</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Stützstellen sind nicht die der Vorgabe %1.</source>
        <translation>The support points are not those of preset %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>»%1«:</source>
        <translation>“%1”:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeile %1, »%2«:</source>
        <translation>Line %1, “%2”:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Sie stehen nicht in einer Textdatei.</source>
        <translation>They are not in a text file.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sie enthalten keine Zeile mit Zahlen.</source>
        <translation>They contain no line of numbers.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Zeile %1, Spalte %2: »%3« ist keine Zahl.</source>
        <translation>Line %1, column %2: “%3” is not a number.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zeile %1, Spalte %2: Die Zahl »%3« ist zu groß.</source>
        <translation>Line %1, column %2: the number “%3” is too large.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zeile %1: Die Zeit dieses Messwerts, aus dem Kopf der Datei berechnet, ist zu groß.</source>
        <translation>Line %1: the time of this sample, computed from the file&apos;s header, is too large.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sie enthalten nur einen Messwert; eine Zeitfunktion braucht mindestens zwei.</source>
        <translation>They contain only one sample; a time function needs at least two.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zeile %1 ist länger als 1 048 576 Zeichen; so lange Zeilen schreibt keine Tabelle von Messwerten.</source>
        <translation>Line %1 is longer than 1 048 576 characters; no table of measured values writes such long lines.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Zeile %1: Die Zeit ist kleiner als die in Zeile %2. Die Messwerte müssen nach der Zeit geordnet sein; sie werden nicht umsortiert.</source>
        <translation>Line %1: The time is earlier than the one in line %2. The measured values must be in order of time; they are not re-sorted.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zeile %1:<byte value="xd"/></source>
        <translation>Line %1:<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zeile %1, </source>
        <translation>Line %1, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Datei enthält </source>
        <translation>The file contains </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Stützstellen oder die Aufgabe wurden geändert und nicht gespeichert.<byte value="xd"/><byte value="xd"/>Sollen sie gespeichert werden, bevor die Datei »%1« sie ersetzt?</source>
        <translation>The support points or the task have been changed and not saved.<byte value="xd"/><byte value="xd"/>Do you want to save them before the file “%1” replaces them?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Übung lässt sich nicht speichern: Die Stützstellen verletzen eine Regel, so ließe sich die Datei nicht wieder öffnen.<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>The exercise cannot be saved: the support points break a rule, so the file could not be opened again.<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <location filename="../src/texts/form_texts.cpp" line="+122"/>
        <source>Die Stützstellen oder die Aufgabe wurden geändert und nicht gespeichert.<byte value="xd"/><byte value="xd"/>Sollen sie vor dem Beenden gespeichert werden?</source>
        <translation>The support points or the task have been changed and not saved.<byte value="xd"/><byte value="xd"/>Do you want to save them before quitting?</translation>
    </message>
    <message>
        <location filename="../src/texts/exercise_file_texts.cpp" line="+5"/>
        <source>Die Übung wurde nicht als »%1« gespeichert: Die Stützstellen verletzen eine Regel, so ließe sich die Datei nicht wieder öffnen.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>The exercise was not saved as “%1”: the support points break a rule, so the file could not be opened again.<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <location filename="../src/texts/form_texts.cpp" line="+8"/>
        <location line="+3"/>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <location filename="../src/texts/exercise_file_texts.cpp" line="+7"/>
        <source>%1<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>%1<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/texts/step_texts.cpp" line="-11"/>
        <source>Aufgabe</source>
        <translation>Task</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aufgabe bearbeiten</source>
        <translation>Edit task</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Titel:</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Aufgabe:</source>
        <translation>T&amp;ask:</translation>
    </message>
    <message>
        <location filename="../src/texts/menu_texts.cpp" line="-24"/>
        <source>Aufgabe anzeigen</source>
        <translation>Show task</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aufgabe bearbeiten …</source>
        <translation>Edit task…</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Öffnen …</source>
        <translation>Open…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speichern unter …</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <location filename="../src/texts/file_texts.cpp" line="+12"/>
        <source>Übung oder Messwerte öffnen</source>
        <translation>Open exercise or measurements</translation>
    </message>
    <message>
        <location filename="../src/texts/exercise_file_texts.cpp" line="+1"/>
        <source>Übung speichern</source>
        <translation>Save exercise</translation>
    </message>
    <message>
        <location filename="../src/texts/file_texts.cpp" line="+4"/>
        <source>SPEKTRALYSE-Übungen (*.spk);;Messwerte (*.csv *.txt *.dat *.tsv);;Alle Dateien (*)</source>
        <translation>SPEKTRALYSE exercises (*.spk);;Measurements (*.csv *.txt *.dat *.tsv);;All files (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SPEKTRALYSE-Übungen (*.spk)</source>
        <translation>SPEKTRALYSE exercises (*.spk)</translation>
    </message>
    <message>
        <location filename="../src/texts/form_texts.cpp" line="-116"/>
        <source>1 : Ger. Rechteck: dt = 1.999 s </source>
        <translation>1 : Even rect.: dt = 1.999 s </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 : Ger. Rechteck: dt = 1 s</source>
        <translation>2 : Even rect.: dt = 1 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 : Ger. Rechteck: dt = 1/2 s</source>
        <translation>3 : Even rect.: dt = 1/2 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 : Ger. Rechteck: dt = 1/4 s </source>
        <translation>4 : Even rect.: dt = 1/4 s </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 : Ung. Dreieck: dt = 2 s </source>
        <translation>5 : Odd triangle: dt = 2 s </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6 : Ung. Dreieck: dt = 1 s</source>
        <translation>6 : Odd triangle: dt = 1 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7 : Ung. Trapez: dt = 2 s</source>
        <translation>7 : Odd trapezoid: dt = 2 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8 : Ung. Trapez: dt = 1 s</source>
        <translation>8 : Odd trapezoid: dt = 1 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>9 : Ung. Sinusimpuls: dt = 2 s</source>
        <translation>9 : Odd sine pulse: dt = 2 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10 : Ger. Dreieck: dt = 2 s</source>
        <translation>10 : Even triangle: dt = 2 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>11 : 1-cos² Impuls: dt = 2 s</source>
        <translation>11 : 1-cos² pulse: dt = 2 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>12 : Ger. Trapez: dt = 2 s</source>
        <translation>12 : Even trapezoid: dt = 2 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>13 : Rechteck: dt = 1 s</source>
        <translation>13 : Rectangle: dt = 1 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>14 : Dreieck: dt = 1 s</source>
        <translation>14 : Triangle: dt = 1 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>15 : Ger. Doppel-Rechteck</source>
        <translation>15 : Even double rectangle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>16 : Allgemeines Signal</source>
        <translation>16 : Arbitrary signal</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>linear ( 0 ... 1 )</source>
        <translation>linear ( 0 ... 1 )</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>log. ( -60 dB ... 0 dB )</source>
        <translation>log. ( -60 dB ... 0 dB )</translation>
    </message>
    <message>
        <location filename="../src/texts/measured_change_texts.cpp" line="+64"/>
        <source>am Anfang und am Ende je eine Stützstelle mit 0 V anfügen</source>
        <translation>add a support point with 0 V at the start and one at the end</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>am Anfang eine Stützstelle mit 0 V anfügen</source>
        <translation>add a support point with 0 V at the start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>am Ende eine Stützstelle mit 0 V anfügen</source>
        <translation>add a support point with 0 V at the end</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>die Zeiten um %1 verschieben</source>
        <translation>shift the times by %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>die Zeiten mit %1 malnehmen; die Frequenzachse damit mit dem umgekehrten Faktor %2</source>
        <translation>multiply the times by %1; the frequency axis is thus scaled by the inverse factor %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>die Grundlinie von %1 V abziehen</source>
        <translation>subtract the baseline of %1 V</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>die Spannungen mit %1 malnehmen</source>
        <translation>multiply the voltages by %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>die %1 Messwerte auf %2 Stützstellen verringern (erlaubt sind höchstens 20;<byte value="xd"/>   die erste und die letzte bleiben), größte Abweichung von den Messwerten: %3 V</source>
        <translation>reduce the %1 measured values to %2 support points (at most 20 are allowed;<byte value="xd"/>   the first and the last are kept), largest deviation from the measured values: %3 V</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Messwerte »%1« lassen sich nur geändert öffnen:%2<byte value="xd"/><byte value="xd"/>Sollen sie so geändert geöffnet werden? Mit »Nein« bleibt alles, wie es war.</source>
        <translation>The measurements “%1” can only be opened with changes:%2<byte value="xd"/><byte value="xd"/>Open them with these changes? “No” leaves everything as it was.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Messwerte »%1« lassen sich nur geändert öffnen. Mit --fit werden sie ohne Rückfrage so geändert:%2</source>
        <translation>The measurements “%1” can only be opened with changes. With --fit they are changed without asking, as follows:%2</translation>
    </message>
    <message>
        <location filename="../src/texts/verdict_texts.cpp" line="+18"/>
        <source>Bitte zuerst die Zahl der Stützstellen (2 ... 20) eingeben !<byte value="xd"/></source>
        <translation>Please enter the number of support points (2 ... 20) first!<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die erste Stützstelle   m u s s   die Spannung  u 1 = 0 V   haben !<byte value="xd"/><byte value="xd"/></source>
        <translation>The first support point   MUST   have the voltage  u 1 = 0 V!<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die letzte Stützstelle   m u s s   die Spannung  u %1 = 0 V   haben !<byte value="xd"/><byte value="xd"/></source>
        <translation>The last support point   MUST   have the voltage  u %1 = 0 V!<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Zeiten müssen aufsteigend eingegeben werden !<byte value="xd"/><byte value="xd"/>Hier ist   t %1 &gt; t %2<byte value="xd"/></source>
        <translation>The times must be entered in ascending order!<byte value="xd"/><byte value="xd"/>Here   t %1 &gt; t %2<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Aufeinander folgende Stützwerte dürfen nicht Null sein !<byte value="xd"/><byte value="xd"/>Hier sind   t %1 = 0 ; u %1 = 0   UND   t %2 = 0 ; u %2 = 0<byte value="xd"/></source>
        <translation>Two consecutive support points must not both be zero!<byte value="xd"/><byte value="xd"/>Here   t %1 = 0 ; u %1 = 0   AND   t %2 = 0 ; u %2 = 0<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stützstellen dürfen nicht identisch sein !<byte value="xd"/><byte value="xd"/>Hier sind t %1 = t %2  UND  u %1 = u %2<byte value="xd"/></source>
        <translation>Support points must not be identical!<byte value="xd"/><byte value="xd"/>Here t %1 = t %2  AND  u %1 = u %2<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ihre Eingabe   %1<byte value="xd"/>ist keine zulässige Zahl!</source>
        <translation>Your entry   %1<byte value="xd"/>is not a valid number!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ihre Eingabe   %1<byte value="xd"/>enthält unzulässige Zeichen!</source>
        <translation>Your entry   %1<byte value="xd"/>contains invalid characters!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ihre Eingabe   %1   liegt ausserhalb des zulässigen Wertebereiches!<byte value="xd"/>                       -1.000 &lt;= Zahl &lt;= +1.000</source>
        <translation>Your entry   %1   is outside the permitted range!<byte value="xd"/>                       -1.000 &lt;= number &lt;= +1.000</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ihre Eingabe   %1   liegt ausserhalb des zulässigen Wertebereiches!<byte value="xd"/>                        2 &lt;= Zahl &lt;= 20</source>
        <translation>Your entry   %1   is outside the permitted range!<byte value="xd"/>                        2 &lt;= number &lt;= 20</translation>
    </message>
    <message>
        <location filename="../src/texts/render_texts.cpp" line="+13"/>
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
  --column N|NAME     von Messwerten mit mehreren Spalten die Spalte Nummer N
                      oder des Namens NAME; ohne Angabe die erste (die Ausgabe
                      nennt sie)
  --from T, --to T    von den Messwerten nur die Zeit von T bis T, in der
                      Zeiteinheit der Datei (eine Einheit wie ms oder us darf
                      folgen); ohne Angabe vom Anfang, bis zum Ende
  --period-of-record  von periodischen Messwerten eine Periode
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

  --lang de|en        die Sprache der Texte; ohne Angabe die des Desktops
  --help              diese Hilfe

Eine Datei wird ganz oder gar nicht geschrieben. Rückgabewert: 0 bei Erfolg, 2 bei
unzulässigen Angaben (dann wird keine Datei geschrieben), 1 wenn eine Datei nicht
geschrieben werden konnte.

Beispiele:
  spektralyse-render --preset 11 --period 4 --png abbildung.png --csv zahlen.csv
  spektralyse-render --load uebung.spk --period 8 --svg abbildung.svg
  spektralyse-render --load a.spk --load b.spk --out-dir folien
</source>
        <translation>Usage: spektralyse-render [OPTIONS]

Draws the view of SPEKTRALYSE into files, without a screen: as a picture of the
whole window (PNG), as a vector graphic of the drawing area (SVG) and as a table
of numbers (CSV).

Time function (by default the first preset, as after the program starts):
  --load FILE         time function and view from an exercise (.spk), or
                      support points from a file of measured values t, u; the
                      other options then change single settings
  --fit               without asking, change measured values that fit only when
                      changed: reduce them to 20 support points, bring them into
                      -1 ... +1 s and -1 ... +1 V, put 0 V at both ends; without
                      --fit they are refused
  --column N|NAME     of measured values with several columns, column number N
                      or the one named NAME; by default the first (the output
                      names it)
  --from T, --to T    of the measured values only the times from T to T, in the
                      file&apos;s time unit (a unit such as ms or us may follow); by
                      default from the start, to the end
  --period-of-record  of periodic measured values one period
  --preset N          preset number N of the selection list, 1 ... 16
  --points LIST       2 to 20 support points t:u, separated by commas, with a
                      decimal point, e.g. &quot;-0.5:0,-0.5:1,0.5:1,0.5:0&quot;;
                      they are checked as in the window (-1.000 ... +1.000)

View:
  --period S          period T in seconds: %1 (default: none)
  --fmax HZ           f max in Hz: %2 (default: 5)
  --scale lin|db      magnitude linear (0 ... 1) or logarithmic (-60 dB ... 0 dB);
                      default: lin
  --scheme white|mono|black
                      white and coloured, white and monochrome, or black; default: white
  --table             with the table of coefficients open (only with --period)

Outputs (at least one; an existing file of the same name is replaced):
  --png FILE          the whole window as a picture
  --svg FILE          the drawing area as a vector graphic
  --csv FILE          the numbers behind the spectra: U(f) at 1201 points and,
                      with --period, the coefficients C_n for n = -10 ... 50
  --save FILE         time function and view as an exercise (.spk)
  --out-dir FOLDER    for each file of --load (which may be given several times) a
                      PNG, an SVG and a CSV file named after it, in the folder

  --lang de|en        the language of the texts; by default the desktop&apos;s
  --help              this help

A file is written completely or not at all. Exit status: 0 on success, 2 for
invalid arguments (then no file is written), 1 if a file could not be written.

Examples:
  spektralyse-render --preset 11 --period 4 --png figure.png --csv numbers.csv
  spektralyse-render --load exercise.spk --period 8 --svg figure.svg
  spektralyse-render --load a.spk --load b.spk --out-dir slides
</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Hilfe: spektralyse-render --help</source>
        <translation>Help: spektralyse-render --help</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unbekannte Option &quot;%1&quot;.</source>
        <translation>Unknown option &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Option %1 ist mehrfach angegeben.</source>
        <translation>The option %1 is given more than once.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Option %1 nimmt keinen Wert.</source>
        <translation>The option %1 takes no value.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zur Option %1 fehlt der Wert.</source>
        <translation>The option %1 is missing its value.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ungültiger Wert &quot;%1&quot; für %2: erlaubt %3.</source>
        <translation>Invalid value &quot;%1&quot; for %2: the allowed values %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sind die Nummern 1 bis 16</source>
        <translation>are the numbers 1 to 16</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sind %1 (Sekunden)</source>
        <translation>are %1 (seconds)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>sind %1 (Hz)</source>
        <translation>are %1 (Hz)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sind lin und db</source>
        <translation>are lin and db</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sind white, mono und black</source>
        <translation>are white, mono and black</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sind de und en</source>
        <translation>are de and en</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ungültige Stützstelle &quot;%1&quot; in --points: erwartet wird t:u mit dem Punkt als Dezimalzeichen, z. B. --points &quot;-0.5:0,-0.5:1,0.5:1,0.5:0&quot;.</source>
        <translation>Invalid support point &quot;%1&quot; in --points: t:u with a decimal point is expected, e.g. --points &quot;-0.5:0,-0.5:1,0.5:1,0.5:0&quot;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--points enthält %1 Stützstellen; erlaubt sind 2 bis 20.</source>
        <translation>--points contains %1 support points; 2 to 20 are allowed.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bitte nur eine der Optionen --preset und --points angeben.</source>
        <translation>Please give only one of the options --preset and --points.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Koeffizienten-Tabelle (--table) gibt es nur mit einer Periode (--period).</source>
        <translation>The coefficient table (--table) is only available with a period (--period).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keine Ausgabe gewählt: bitte mindestens eine der Optionen --png, --svg, --csv, --save, --workshop-png, --workshop-svg, --readouts, --partial-sum-csv und --out-dir angeben.</source>
        <translation>No output chosen: please give at least one of the options --png, --svg, --csv, --save, --workshop-png, --workshop-svg, --readouts, --partial-sum-csv or --out-dir.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--out-dir zeichnet die Dateien von --load: bitte mindestens eine Datei mit --load angeben.</source>
        <translation>--out-dir draws the files of --load: please give at least one file with --load.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--column, --from, --to und --period-of-record wählen aus Messwerten von --load: bitte eine Datei mit --load angeben.</source>
        <translation>--column, --from, --to and --period-of-record choose from measured values of --load: please give a file with --load.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--period-of-record nimmt eine erkannte Periode: bitte nicht zugleich --from oder --to angeben.</source>
        <translation>--period-of-record takes a period found: please do not give --from or --to as well.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--fit passt Messwerte aus --load an: bitte eine Datei mit --load angeben.</source>
        <translation>--fit adapts measured values from --load: please give a file with --load.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mit --out-dir entstehen PNG, SVG und CSV zu jeder Datei von selbst: bitte nicht zugleich --png, --svg, --csv, --save, --workshop-png, --workshop-svg, --readouts oder --partial-sum-csv angeben.</source>
        <translation>With --out-dir, the PNG, SVG and CSV of each file are made automatically: please do not give --png, --svg, --csv, --save, --workshop-png, --workshop-svg, --readouts or --partial-sum-csv as well.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mehrere Dateien mit --load nur zusammen mit --out-dir.</source>
        <translation>Several files with --load are only possible together with --out-dir.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei &quot;%1&quot; ist für zwei Ausgaben angegeben.</source>
        <translation>The file &quot;%1&quot; is given for two outputs.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Das Bild des Fensters ließ sich nicht als PNG kodieren.</source>
        <translation>The picture of the window could not be encoded as PNG.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei &quot;%1&quot; kann nicht erstellt werden (%2).</source>
        <translation>The file &quot;%1&quot; cannot be created (%2).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--partial-sum und --workshop-period ändern nur die Ausgaben der Werkstatt: bitte --workshop-png, --workshop-svg, --readouts oder --partial-sum-csv dazu angeben.</source>
        <translation>--partial-sum and --workshop-period change only the outputs of the workshop: please also give --workshop-png, --workshop-svg, --readouts or --partial-sum-csv.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Der Ordner &quot;%1&quot; kann nicht angelegt werden.</source>
        <translation>The folder &quot;%1&quot; cannot be created.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden (%2).</source>
        <translation>The file &quot;%1&quot; could not be written (%2).</translation>
    </message>
    <message>
        <location filename="../src/texts/system_error_texts.cpp" line="+15"/>
        <source>Ursache unbekannt</source>
        <translation>cause unknown</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>der Ordner ist nicht vorhanden</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>es fehlt das Recht dazu</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>der Datenträger ist voll</source>
        <translation>the drive is full</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>der zugeteilte Speicherplatz ist aufgebraucht</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>der Datenträger ist schreibgeschützt</source>
        <translation>the drive is read-only</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>der Name gehört einem Ordner</source>
        <translation>the name is that of a folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ein Teil des Pfads ist kein Ordner</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>der Name ist zu lang</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>zu viele symbolische Verknüpfungen im Pfad</source>
        <translation>too many symbolic links in the path</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ein- oder Ausgabefehler des Datenträgers</source>
        <translation>input/output error on the drive</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die Datei würde zu groß</source>
        <translation>the file would become too large</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>zu viele Dateien sind schon geöffnet</source>
        <translation>too many files are already open</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>die Datei wird gerade benutzt</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>der Name ist schon vergeben</source>
        <translation>the name is already taken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>der Name ist hier nicht erlaubt</source>
        <translation>the name is not allowed here</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die Datei liegt auf einem anderen Datenträger</source>
        <translation>the file is on another drive</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>der Arbeitsspeicher reicht nicht</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>der Vorgang wurde unterbrochen</source>
        <translation>the operation was interrupted</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>das Gerät ist nicht vorhanden</source>
        <translation>the device does not exist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die Netzwerkfreigabe ist nicht mehr erreichbar</source>
        <translation>the network share can no longer be reached</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Systemfehler Nr. %1</source>
        <translation>system error no. %1</translation>
    </message>
    <message>
        <location filename="../src/texts/form_texts.cpp" line="+24"/>
        <source>   PROGRAMM   SPEKTRALYSE    Lehrprogramm Signale und Systeme   Version 07.01   Stand 06.09.15</source>
        <translation>   PROGRAM   SPEKTRALYSE    Teaching program for Signals and Systems   Version 07.01   as of 06.09.15</translation>
    </message>
    <message>
        <location filename="../src/texts/window_texts.cpp" line="+15"/>
        <source>Für einen optimalen Betrieb des Programms  SPEKTRALYSE<byte value="xd"/>ist die folgende Eistellung für die Anzeige erforderlich:<byte value="xd"/><byte value="xd"/>  +  Minimalauflösung   1024 pixel * 768 pixel <byte value="xd"/><byte value="xd"/></source>
        <translation>For optimal operation of the program  SPEKTRALYSE<byte value="xd"/>the following display setting is required:<byte value="xd"/><byte value="xd"/>  +  Minimum resolution   1024 pixel * 768 pixel <byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Für einen optimalen Betrieb des Programms  SPEKTRALYSE<byte value="xd"/>sind die folgenden Eistellungen für die Anzeige erforderlich:<byte value="xd"/><byte value="xd"/>  +  Minimalauflösung   1024 pixel * 768 pixel <byte value="xd"/>  +  Systemschrift   k l e i n   ( 96 dpi )<byte value="xd"/><byte value="xd"/></source>
        <translation>For optimal operation of the program  SPEKTRALYSE<byte value="xd"/>the following display settings are required:<byte value="xd"/><byte value="xd"/>  +  Minimum resolution   1024 pixel * 768 pixel <byte value="xd"/>  +  System font   SMALL   ( 96 dpi )<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Für einen optimalen Betrieb des Programms  SPEKTRALYSE<byte value="xd"/>ist die folgende Eistellung für die Anzeige erforderlich:<byte value="xd"/><byte value="xd"/>  +  Systemschrift   k l e i n   ( 96 dpi )<byte value="xd"/><byte value="xd"/></source>
        <translation>For optimal operation of the program  SPEKTRALYSE<byte value="xd"/>the following display setting is required:<byte value="xd"/><byte value="xd"/>  +  System font   SMALL   ( 96 dpi )<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <location filename="../src/texts/control_texts.cpp" line="+56"/>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bestätigen</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/texts/window_texts.cpp" line="+6"/>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Verwerfen</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>SPEKTRALYSE: Die Schrift Arial ist nicht installiert, auch nicht Liberation Sans<byte value="xd"/>mit denselben Zeichenbreiten. In einer anderen Schrift überlappen sich Texte<byte value="xd"/>im Fenster und in den Bildern.<byte value="xd"/><byte value="xd"/>Abhilfe: das Paket fonts-liberation installieren<byte value="xd"/>(sudo apt-get install fonts-liberation).</source>
        <translation>SPEKTRALYSE: The font Arial is not installed, nor Liberation Sans<byte value="xd"/>with the same character widths. In another font, texts overlap<byte value="xd"/>in the window and in the pictures.<byte value="xd"/><byte value="xd"/>To mend it, install the package fonts-liberation<byte value="xd"/>(sudo apt-get install fonts-liberation).</translation>
    </message>
    <message>
        <location filename="../src/texts/control_texts.cpp" line="+1"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>t / s</source>
        <translation>t / s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U ( t ) / V</source>
        <translation>U ( t ) / V</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zahl der Stützstellen :</source>
        <translation>No. of support points:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wahl der Zeitfunktion  U ( t )</source>
        <translation>Choose time function  U ( t )</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bitmap </source>
        <translation>Bitmap </translation>
    </message>
    <message>
        <location line="+44"/>
        <source>                Realteil   { C_N }</source>
        <translation>                Real part   { C_N }</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>            Imaginärteil   { C_N }</source>
        <translation>            Imaginary part   { C_N }</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>                  Betrag   { C_N }</source>
        <translation>                  Magnitude   { C_N }</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>                Winkel   { C_N } / °</source>
        <translation>                Angle   { C_N } / °</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>OK: die Übung speichern (als Download).<byte value="xd"/>Abbrechen: nicht speichern.</source>
        <translation>OK: save the exercise (as a download).<byte value="xd"/>Cancel: do not save.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Änderungen verwerfen?<byte value="xd"/>OK: verwerfen. Abbrechen: nichts tun.</source>
        <translation>Discard the changes?<byte value="xd"/>OK: discard. Cancel: do nothing.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
    <message>
        <location filename="../src/texts/form_texts.cpp" line="+6"/>
        <source>Sie möchten alle Stützwerte rücksetzen ?<byte value="xd"/><byte value="xd"/>Alle Eingaben dieser Maske werden dann gelöscht!<byte value="xd"/></source>
        <translation>Do you want to reset all support points?<byte value="xd"/><byte value="xd"/>All entries in this panel will then be deleted!<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Möchten Sie die aktuelle Bildschirm- Anzeige<byte value="xd"/><byte value="xd"/>  wirklich als  BITMAP- DATEI  abspeichern ?<byte value="xd"/><byte value="xd"/>              [ Dateigröße ca. 3-5 MB ] <byte value="xd"/><byte value="xd"/></source>
        <translation>Do you really want to save the current<byte value="xd"/><byte value="xd"/>  screen display as a  BITMAP FILE?<byte value="xd"/><byte value="xd"/>              [ File size approx. 3-5 MB ] <byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <location filename="../src/texts/window_texts.cpp" line="-33"/>
        <source>     Keine freie Nummner für  BITMAP- DATEI  vorhanden.<byte value="xd"/>      Alle Nummern von 01 mit 99 sind bereits belegt.<byte value="xd"/><byte value="xd"/> Die Bildschirm- Anzeige kann  N I C H T  gespeichert werden.<byte value="xd"/><byte value="xd"/>    Abhilfe: Löschen Sie eine nicht mehr benötigte Datei.</source>
        <translation>     No free number left for a  BITMAP FILE.<byte value="xd"/>      All numbers from 01 to 99 are already taken.<byte value="xd"/><byte value="xd"/> The screen display can  NOT  be saved.<byte value="xd"/><byte value="xd"/>    Remedy: delete a file that is no longer needed.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die aktuelle Bildschirm- Anzeige wurde im Verzeichnis mit SPEKTRALYSE<byte value="xd"/><byte value="xd"/>als Datei  &gt;&gt;%1&lt;&lt;  abgespeichert.</source>
        <translation>The current screen display has been saved in the folder of SPEKTRALYSE<byte value="xd"/><byte value="xd"/>as the file  &gt;&gt;%1&lt;&lt;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Datei  &gt;&gt;%1&lt;&lt;  kann nicht erstellt werden.<byte value="xd"/><byte value="xd"/>Die Bildschirm- Anzeige wurde  N I C H T  gespeichert.</source>
        <translation>The file  &gt;&gt;%1&lt;&lt;  cannot be created.<byte value="xd"/><byte value="xd"/>The screen display was  NOT  saved.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Datei  &gt;&gt;%1&lt;&lt;  konnte nicht geschrieben werden.<byte value="xd"/><byte value="xd"/>Die Bildschirm- Anzeige wurde  N I C H T  gespeichert.</source>
        <translation>The file  &gt;&gt;%1&lt;&lt;  could not be written.<byte value="xd"/><byte value="xd"/>The screen display was  NOT  saved.</translation>
    </message>
    <message>
        <location filename="../src/texts/form_texts.cpp" line="+5"/>
        <source>Programm   SPEKTRALYSE   beenden ?</source>
        <translation>Quit the program   SPEKTRALYSE?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Aus dem EINMALIGEN SIGNAL  U ( t )  lässt sich die zugehörige  KONTINUIERLICHE SPEKTRALDICHTE-FUNKTION   U ( f )<byte value="xd"/>mit Hilfe des  FOURIER-INTEGRALS   berechnen:<byte value="xd"/><byte value="xd"/>                        U ( f ) = Integral { von t = -oo bis t = +oo } über [ U ( t ) · exp (- j 2·pi·f·t ) ] dt                       [ 1 ]<byte value="xd"/><byte value="xd"/><byte value="xd"/>Bildet man aus U ( t  ) das PERIODISCHE SIGNAL  Up ( t )   [  Periodendauer T = 1 / f1  ] , kann man die<byte value="xd"/>zugehörigen KOMPLEXEN FOURIER-KOEFFIZIENTEN  C_n   des  DISKRETEN LINIENSPEKTRUMS  wie folgt berechnen:<byte value="xd"/>                                    1<byte value="xd"/>                        C_n = ---  ·  Integral { von t = -T/2 bis t = +T/2 } über [ Up ( t ) · exp (- j 2·pi·n·f1·t ) ] dt      [ 2 ]<byte value="xd"/>                                    T<byte value="xd"/><byte value="xd"/>Nach dem Grenzübergang  T -&gt; oo  findet man durch den Vergleich von  [ 1 , 2 ]  die Rechenvorschrift zur Ermittlung<byte value="xd"/>der komplexen Fourier-Koeffizienten  C_n  des periodischen Signals  Up ( t )  [  Grundfrequenz  f1 = 1 / T  ]<byte value="xd"/>aus der Spektraldichte-Funktion  U ( f ) des einmaligen Signals  U ( t ):<byte value="xd"/>                                                                              1<byte value="xd"/>                        C_n = | C_n | · exp ( j PHI_n ) = ---  ·  U ( f =  n·f1 )                                                                 [ 3 ]<byte value="xd"/>                                                                              T</source>
        <translation>From the SINGLE-SHOT SIGNAL  U ( t )  the associated  CONTINUOUS SPECTRAL DENSITY FUNCTION   U ( f )<byte value="xd"/>can be computed with the  FOURIER INTEGRAL:<byte value="xd"/><byte value="xd"/>                        U ( f ) = Integral { from t = -oo to t = +oo } of [ U ( t ) · exp (- j 2·pi·f·t ) ] dt                           [ 1 ]<byte value="xd"/><byte value="xd"/><byte value="xd"/>If the PERIODIC SIGNAL  Up ( t )   [  period T = 1 / f1  ]  is formed from U ( t ), the associated<byte value="xd"/>COMPLEX FOURIER COEFFICIENTS  C_n   of the  DISCRETE LINE SPECTRUM  can be computed as follows:<byte value="xd"/>                                    1<byte value="xd"/>                        C_n = ---  ·  Integral { from t = -T/2 to t = +T/2 } of [ Up ( t ) · exp (- j 2·pi·n·f1·t ) ] dt          [ 2 ]<byte value="xd"/>                                    T<byte value="xd"/><byte value="xd"/>In the limit  T -&gt; oo,  comparing  [ 1 , 2 ]  gives the rule for computing<byte value="xd"/>the complex Fourier coefficients  C_n  of the periodic signal  Up ( t )  [  fundamental frequency  f1 = 1 / T  ]<byte value="xd"/>from the spectral density function  U ( f ) of the single-shot signal  U ( t ):<byte value="xd"/>                                                                              1<byte value="xd"/>                        C_n = | C_n | · exp ( j PHI_n ) = ---  ·  U ( f =  n·f1 )                                                                 [ 3 ]<byte value="xd"/>                                                                              T</translation>
    </message>
    <message>
        <location filename="../src/texts/window_texts.cpp" line="+8"/>
        <source>SPEKTRALYSE: keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).</source>
        <translation>SPEKTRALYSE: no graphical display found (neither DISPLAY nor WAYLAND_DISPLAY is set).</translation>
    </message>
    <message>
        <location filename="../src/texts/menu_texts.cpp" line="+6"/>
        <source>Sprache / Language</source>
        <translation>Sprache / Language</translation>
    </message>
    <message>
        <location filename="../src/texts/workshop_control_texts.cpp" line="-17"/>
        <source>Seiten der Fourier-Werkstatt</source>
        <translation>Pages of the Fourier Workshop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teilsummen, von der Reihe zum Integral, Energie und Bandbreite</source>
        <translation>Partial sums, from series to integral, energy and bandwidth</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bild der Teilsummen</source>
        <translation>Plot of the partial sums</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up ( t ) über eine Periode, die Teilsumme s N ( t ) und die Beträge der Koeffizienten; die Maus über den Beträgen zeigt eine Harmonische allein</source>
        <translation>Up ( t ) over one period, the partial sum s N ( t ) and the magnitudes of the coefficients; the mouse over the magnitudes shows a single harmonic</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ordnung N der Teilsumme</source>
        <translation>Order N of the partial sum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Höchste Harmonische der Teilsumme, 0 bis 200; die Pfeiltasten ändern sie um eins</source>
        <translation>Highest harmonic of the partial sum, 0 to 200; the arrow keys change it by one</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ordnung N als Zahl</source>
        <translation>Order N as a number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Höchste Harmonische der Teilsumme, 0 bis 200</source>
        <translation>Highest harmonic of the partial sum, 0 to 200</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harmonische allein</source>
        <translation>Single harmonic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeichnet den Term der Harmonischen n allein über die Teilsumme; keine schaltet ihn aus</source>
        <translation>Draws the term of harmonic n alone over the partial sum; “none” switches it off</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bild der Linien und der Kurve</source>
        <translation>Plot of the lines and the curve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Betrag der Spektraldichte | U ( f ) | und die Linien der Fourier-Reihe bei n / T</source>
        <translation>Magnitude of the spectral density | U ( f ) | and the lines of the Fourier series at n / T</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Periodendauer der Linien, von der Länge des Pulses (mindestens 2 s) bis 200 s, in logarithmischen Schritten</source>
        <translation>Period of the lines, from the length of the pulse (at least 2 s) to 200 s, in logarithmic steps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T abspielen</source>
        <translation>Play T</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lässt T bis 200 s wachsen, so dass die Linien zur Kurve zusammenrücken, oder hält an</source>
        <translation>Lets T grow to 200 s, so that the lines close up into the curve, or stops</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Linien T mal Betrag C n</source>
        <translation>Lines: T times magnitude C n</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Linien T | C n |, die auf | U ( f ) | liegen</source>
        <translation>The lines T | C n |, which lie on | U ( f ) |</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linien Betrag C n</source>
        <translation>Lines: magnitude C n</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Linien | C n |, die mit wachsendem T schrumpfen</source>
        <translation>The lines | C n |, which shrink as T grows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bild der Energie</source>
        <translation>Plot of the energy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>| U ( f ) | Quadrat mit den Bändern B 90 und B 99, Energie, Dauer und Bandbreiten</source>
        <translation>| U ( f ) | squared with the bands B 90 and B 99, energy, duration and bandwidths</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bild der Werkstatt</source>
        <translation>Picture of the workshop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Bild der gewählten Seite der Fourier-Werkstatt</source>
        <translation>The picture of the chosen page of the Fourier workshop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schließt die Fourier-Werkstatt (Esc)</source>
        <translation>Closes the Fourier workshop (Esc)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fourier-Werkstatt</source>
        <translation>Fourier Workshop</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Von der Reihe zum Integral</source>
        <translation>From series to integral</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Energie und Bandbreite</source>
        <translation>Energy and bandwidth</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Teilsummen</source>
        <translation>Partial sums</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ordnung N:</source>
        <translation>Order N:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Harmonische allein:</source>
        <translation>Single harmonic:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Periode T:</source>
        <translation>Period T:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Anhalten</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abspielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T · |C_n| (fällt auf |U(f)|)</source>
        <translation>T · |C_n| (lies on |U(f)|)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ihre Eingabe »%1« ist keine ganze Zahl von %2 bis %3.</source>
        <translation>Your entry »%1« is not a whole number from %2 to %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>|C_n| (schrumpft mit T)</source>
        <translation>|C_n| (shrinks with T)</translation>
    </message>
    <message>
        <location filename="../src/texts/workshop_drawing_texts.cpp" line="+14"/>
        <source>VON DER REIHE ZUM INTEGRAL:  T · |C_n|  BEI  f = n / T  UND  |U(f)|</source>
        <translation>FROM SERIES TO INTEGRAL:  T · |C_n|  AT  f = n / T  AND  |U(f)|</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ENERGIE UND BANDBREITE:  |U(f)|²  MIT DEN BÄNDERN  B90  UND  B99</source>
        <translation>ENERGY AND BANDWIDTH:  |U(f)|²  WITH THE BANDS  B90  AND  B99</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TEILSUMMEN:  Up(t)  UND  s_N(t) = Summe über |n| &lt;= N von C_n exp(j 2 pi n t / T)</source>
        <translation>PARTIAL SUMS:  Up(t)  AND  s_N(t) = sum over |n| &lt;= N of C_n exp(j 2 pi n t / T)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Stützstellen bilden gerade keine gültige Zeitfunktion. Die Werkstatt zeichnet wieder, sobald sie die Regeln von »Rechnen« erfüllen.</source>
        <translation>The support points do not form a valid time function at the moment. The workshop draws again as soon as they satisfy the rules of “Compute”.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>N = %1      T = %2 s</source>
        <translation>N = %1      T = %2 s</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Überschwingen: %1 % nach oben</source>
        <translation>Overshoot: %1 % above</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Überschwingen: %1 % nach unten</source>
        <translation>Overshoot: %1 % below</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Überschwingen: %1 % nach oben und unten</source>
        <translation>Overshoot: %1 % above and below</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Überschwingen: %1 %</source>
        <translation>Overshoot: %1 %</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Leistung P = E / T = %1 V²      Anteil in s_N: %2 %      %3</source>
        <translation>Power P = E / T = %1 V²      Share in s_N: %2 %      %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Harmonische n = %1 allein:  C_n = %2 V,  |C_n| = %3 V</source>
        <translation>Harmonic n = %1 alone:  C_n = %2 V,  |C_n| = %3 V</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Harmonische n = %1</source>
        <translation>Harmonic n = %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>|C_n| für n = 0 ... 200 (in der Teilsumme bis n = N hervorgehoben)</source>
        <translation>|C_n| for n = 0 ... 200 (those in the partial sum, up to n = N, highlighted)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>T = %1 s      Linienabstand 1 / T = %2 Hz</source>
        <translation>T = %1 s      Line spacing 1 / T = %2 Hz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Linien: T · |C_n| = |U(n / T)|, sie liegen auf |U(f)|</source>
        <translation>Lines: T · |C_n| = |U(n / T)|, they lie on |U(f)|</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linien: |C_n| = |U(n / T)| / T (mal 1 s), sie schrumpfen mit T</source>
        <translation>Lines: |C_n| = |U(n / T)| / T (times 1 s), they shrink with T</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>T |C_n|  bei  f = n / T</source>
        <translation>T |C_n|  at  f = n / T</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>|C_n|  bei  f = n / T</source>
        <translation>|C_n|  at  f = n / T</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Energie E = %1 V²s      Dauer D = %2 s      D · B99 = %3</source>
        <translation>Energy E = %1 V²s      Duration D = %2 s      D · B99 = %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bandbreite B90 = %1 Hz (90 % der Energie)      B99 = %2 Hz (99 %)</source>
        <translation>Bandwidth B90 = %1 Hz (90 % of the energy)      B99 = %2 Hz (99 %)</translation>
    </message>
    <message>
        <location line="+5"/>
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
        <translation>Fourier Workshop:
  --workshop-png FILE
                      its three pages one below the other as a picture
  --workshop-svg FILE
                      the same as a vector graphic
  --partial-sum N     order N of the partial sum, 0 ... 200 (default: 10)
  --workshop-period S
                      period T of the lines, 2 ... 200 s (default: the chosen
                      period, otherwise 10)
  --readouts FILE     its numbers as CSV (name,value,unit): energy, duration,
                      B90, B99 and, with a period, power, its share in the
                      partial sum and the overshoot (the larger one, and those
                      above and below the range of Up)
  --partial-sum-csv FILE
                      Up(t) and s_N(t) at 4001 points of one period, as CSV
                      (t_s,up_v,partial_v); only with a period
</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>sind die ganzen Zahlen 0 bis 200</source>
        <translation>are the integers 0 to 200</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sind 2 bis 200 (Sekunden)</source>
        <translation>are 2 to 200 (seconds)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Teilsumme als CSV (--partial-sum-csv) gibt es nur mit einer Periode (--period).</source>
        <translation>The partial sum as CSV (--partial-sum-csv) is only available with a period (--period).</translation>
    </message>
    <message>
        <location filename="../src/texts/measured_choice_texts.cpp" line="+31"/>
        <source>Spalte %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Messwerte »%1« haben mehrere Spalten. Welche soll geöffnet werden?</source>
        <translation>The measurements “%1” have several columns. Which one should be opened?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Messwerte »%1« sind eine lange Aufzeichnung: %2 Messwerte von %3 bis %4 %5. Was davon soll geöffnet werden?</source>
        <translation>The measurements “%1” are a long record: %2 samples from %3 to %4 %5. What of it should be opened?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>die ganze Aufzeichnung</source>
        <translation>the whole record</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>eine Periode (erkannt: %1)</source>
        <translation>one period (found: %1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>einen Zeitbereich …</source>
        <translation>a time range …</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Zeitbereich in %1, von und bis mit einem Leerzeichen dazwischen (die Aufzeichnung reicht von %2 bis %3):</source>
        <translation>Time range in %1, from and to with a blank between them (the record runs from %2 to %3):</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>»%1« ist kein Zeitbereich der Aufzeichnung. Erwartet werden zwei Zahlen in %2, die erste kleiner als die zweite, zwischen %3 und %4.</source>
        <translation>“%1” is no time range of the record. Two numbers in %2 are expected, the first less than the second, between %3 and %4.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>In den Messwerten »%1« ist keine Periode zu erkennen: Sie wiederholen sich nicht mindestens zweimal gleich.</source>
        <translation>No period can be found in the measurements “%1”: they do not repeat the same at least twice.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Messwerte »%1« haben keine Spalte »%2«. Sie haben: %3.</source>
        <translation>The measurements “%1” have no column “%2”. They have: %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Aus »%1« wird die Spalte »%2« genommen (eine andere wählt --column).</source>
        <translation>From “%1” the column “%2” is taken (--column chooses another).</translation>
    </message>
    <message>
        <location filename="../src/texts/real_unit_texts.cpp" line="+56"/>
        <source>1 s ≙ %1</source>
        <translation>1 s ≙ %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, 0 s ≙ %2</source>
        <translation>%1, 0 s ≙ %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 Hz ≙ %1</source>
        <translation>1 Hz ≙ %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 V ≙ %1</source>
        <translation>1 V ≙ %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, 0 V ≙ %2</source>
        <translation>%1, 0 V ≙ %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>in der Messung: T = %1, P = %2</source>
        <translation>in the measurement: T = %1, P = %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>in der Messung: T = %1, 1/T = %2</source>
        <translation>in the measurement: T = %1, 1/T = %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>in der Messung: E = %1, D = %2, B_90 = %3, B_99 = %4</source>
        <translation>in the measurement: E = %1, D = %2, B_90 = %3, B_99 = %4</translation>
    </message>
    <message>
        <location filename="../src/texts/page_parameter_texts.cpp" line="+13"/>
        <source>Ungültiger Wert &quot;%1&quot; für --set %2: erlaubt %3.</source>
        <translation>Invalid value &quot;%1&quot; for --set %2: allowed %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Werkstatt-Seite %1 hat keine Parameter (--set %2).</source>
        <translation>The workshop page %1 has no parameters (--set %2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Werkstatt-Seite %1 hat keinen Parameter %2; sie hat %3.</source>
        <translation>The workshop page %1 has no parameter %2; it has %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sind die ganzen Zahlen %1 bis %2</source>
        <translation>are the whole numbers %1 to %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sind none und die ganzen Zahlen %1 bis %2</source>
        <translation>are none and the whole numbers %1 to %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sind Zahlen von %1 bis %2 (Sekunden)</source>
        <translation>are numbers from %1 to %2 (seconds)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sind times-period (T |C_n|) und alone (|C_n|)</source>
        <translation>are times-period (T |C_n|) and alone (|C_n|)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ordnung N der Teilsumme, 0 bis 200 (10)</source>
        <translation>order N of the partial sum, 0 to 200 (10)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>die Harmonische, die allein gezeichnet wird, 0 bis 200, oder none (none)</source>
        <translation>the harmonic drawn alone, 0 to 200, or none (none)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Periode T in Sekunden, 2 bis 200 (die gewählte Periode, sonst 10)</source>
        <translation>period T in seconds, 2 to 200 (the chosen period, else 10)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>die Linien als times-period (T |C_n|) oder alone (|C_n|) (times-period)</source>
        <translation>the lines as times-period (T |C_n|) or alone (|C_n|) (times-period)</translation>
    </message>
    <message>
        <location filename="../src/texts/page_option_texts.cpp" line="+12"/>
        <source>Eine Seite der Fourier-Werkstatt:
  --page NAME         die Seite, wie sie unten steht
  --set NAME=WERT     ein Parameter der Seite (mehrmals möglich)
  --page-png DATEI    die Seite als Bild
  --page-svg DATEI    dieselbe als Vektorgrafik
  --page-csv DATEI    ihre Kurven über der Zeit als CSV
  --page-spectrum-csv DATEI
                      ihre Zahlen über der Frequenz als CSV
  --page-readouts DATEI
                      ihre Zahlen als CSV (name,value,unit)
</source>
        <translation>One page of the Fourier workshop:
  --page NAME         the page, as listed below
  --set NAME=VALUE    a parameter of the page (may be repeated)
  --page-png FILE     the page as an image
  --page-svg FILE     the same as vector graphics
  --page-csv FILE     its curves over time as CSV
  --page-spectrum-csv FILE
                      its numbers over frequency as CSV
  --page-readouts FILE
                      its readouts as CSV (name,value,unit)
</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Die Seiten und ihre Parameter (--set):</source>
        <translation>The pages and their parameters (--set):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>keine Parameter</source>
        <translation>no parameters</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Werkstatt hat keine Seite &quot;%1&quot; (--page); sie hat %2.</source>
        <translation>The workshop has no page &quot;%1&quot; (--page); it has %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--set erwartet NAME=WERT, nicht &quot;%1&quot;.</source>
        <translation>--set expects NAME=VALUE, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 gehört zu einer Seite der Werkstatt: bitte --page NAME dazu angeben.</source>
        <translation>%1 belongs to a page of the workshop: please add --page NAME.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--page allein schreibt nichts: bitte --page-png, --page-svg, --page-csv, --page-spectrum-csv oder --page-readouts dazu angeben.</source>
        <translation>--page alone writes nothing: please add --page-png, --page-svg, --page-csv, --page-spectrum-csv or --page-readouts.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Werkstatt-Seite %1 hat keine Zahlen für %2.</source>
        <translation>The workshop page %1 has no numbers for %2.</translation>
    </message>
</context>
</TS>
