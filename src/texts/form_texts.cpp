#include "form_texts.h"

#include <array>
#include <cassert>

#include "presets.h"
#include "text_lookup.h"
#include "view_choices.h"

// Marks a text for lupdate where it is not looked up at once.
#define QT_TRANSLATE_NOOP(context, text) text

namespace spektralyse {
namespace {

constexpr std::array<const char*, kPresetCount> kPresetNames = {
    QT_TRANSLATE_NOOP("spektralyse", "1 : Ger. Rechteck: dt = 1.999 s "),
    QT_TRANSLATE_NOOP("spektralyse", "2 : Ger. Rechteck: dt = 1 s"),
    QT_TRANSLATE_NOOP("spektralyse", "3 : Ger. Rechteck: dt = 1/2 s"),
    QT_TRANSLATE_NOOP("spektralyse", "4 : Ger. Rechteck: dt = 1/4 s "),
    QT_TRANSLATE_NOOP("spektralyse", "5 : Ung. Dreieck: dt = 2 s "),
    QT_TRANSLATE_NOOP("spektralyse", "6 : Ung. Dreieck: dt = 1 s"),
    QT_TRANSLATE_NOOP("spektralyse", "7 : Ung. Trapez: dt = 2 s"),
    QT_TRANSLATE_NOOP("spektralyse", "8 : Ung. Trapez: dt = 1 s"),
    QT_TRANSLATE_NOOP("spektralyse", "9 : Ung. Sinusimpuls: dt = 2 s"),
    QT_TRANSLATE_NOOP("spektralyse", "10 : Ger. Dreieck: dt = 2 s"),
    QT_TRANSLATE_NOOP("spektralyse", "11 : 1-cos² Impuls: dt = 2 s"),
    QT_TRANSLATE_NOOP("spektralyse", "12 : Ger. Trapez: dt = 2 s"),
    QT_TRANSLATE_NOOP("spektralyse", "13 : Rechteck: dt = 1 s"),
    QT_TRANSLATE_NOOP("spektralyse", "14 : Dreieck: dt = 1 s"),
    QT_TRANSLATE_NOOP("spektralyse", "15 : Ger. Doppel-Rechteck"),
    QT_TRANSLATE_NOOP("spektralyse", "16 : Allgemeines Signal"),
};

// The blanks are part of the items, as the list shows them.
constexpr std::array<const char*, kPeriodChoiceCount> kPeriodItems = {
    "   2 s  ", "   2.5 s", "   3 s", "   3.5 s", "   4 s", "   5 s", "   6 s", "   8 s", " 10 s  ",
};

constexpr std::array<const char*, kFrequencyRangeCount> kFrequencyItems = {
    "  f max = 0.25 Hz", "  f max = 0.5 Hz", "  f max = 1 Hz", "  f max = 2 Hz", "  f max = 5 Hz",
};

constexpr std::array<const char*, 2> kScaleItems = {
    QT_TRANSLATE_NOOP("spektralyse", "linear ( 0 ... 1 )"),
    QT_TRANSLATE_NOOP("spektralyse", "log. ( -60 dB ... 0 dB )"),
};

template <std::size_t N>
std::string Item(const std::array<const char*, N>& items, int index) {
  assert(index >= 0 && index < static_cast<int>(N));
  return TrText(items[static_cast<std::size_t>(index)]);
}

}  // namespace

// Unqualified: lupdate reads "std::string F()" as a function of a class
// std and would file the texts below under that context.
using std::string;

string PresetItem(int index) { return Item(kPresetNames, index); }

string PeriodItem(int choice) { return Item(kPeriodItems, choice); }

string FrequencyItem(int range) { return Item(kFrequencyItems, range); }

string ScaleItem(int item) { return Item(kScaleItems, item); }

string ProgramCaption() {
  return TrText(
      "   PROGRAMM   SPEKTRALYSE    Lehrprogramm Signale und Systeme   Version 07.01   Stand "
      "06.09.15");
}

string ResetQuestion() {
  return TrText(
      "Sie möchten alle Stützwerte rücksetzen ?\r\rAlle Eingaben dieser Maske werden dann "
      "gelöscht!\r");
}

string BitmapQuestion() {
  return TrText(
      "Möchten Sie die aktuelle Bildschirm- Anzeige\r\r  wirklich als  BITMAP- DATEI  "
      "abspeichern ?\r\r              [ Dateigröße ca. 3-5 MB ] \r\r");
}

string QuitQuestion() { return TrText("Programm   SPEKTRALYSE   beenden ?"); }

string TheoryText() {
  // The fraction bars "---" line up with the "1" above and the "T" below
  // only in a proportional font where a blank is about half a digit wide.
  return TrText(
      "Aus dem EINMALIGEN SIGNAL  U ( t )  lässt sich die zugehörige  KONTINUIERLICHE "
      "SPEKTRALDICHTE-FUNKTION   U ( f )\r"
      "mit Hilfe des  FOURIER-INTEGRALS   berechnen:\r"
      "\r"
      "                        U ( f ) = Integral { von t = -oo bis t = +oo } über [ U ( t ) · "
      "exp (- j 2·pi·f·t ) ] dt                       [ 1 ]\r"
      "\r"
      "\r"
      "Bildet man aus U ( t  ) das PERIODISCHE SIGNAL  Up ( t )   [  Periodendauer T = 1 / f1  ] "
      ", kann man die\r"
      "zugehörigen KOMPLEXEN FOURIER-KOEFFIZIENTEN  C_n   des  DISKRETEN LINIENSPEKTRUMS  wie "
      "folgt berechnen:\r"
      "                                    1\r"
      "                        C_n = ---  ·  Integral { von t = -T/2 bis t = +T/2 } über [ Up ( "
      "t ) · exp (- j 2·pi·n·f1·t ) ] dt      [ 2 ]\r"
      "                                    T\r"
      "\r"
      "Nach dem Grenzübergang  T -> oo  findet man durch den Vergleich von  [ 1 , 2 ]  die "
      "Rechenvorschrift zur Ermittlung\r"
      "der komplexen Fourier-Koeffizienten  C_n  des periodischen Signals  Up ( t )  [  "
      "Grundfrequenz  f1 = 1 / T  ]\r"
      "aus der Spektraldichte-Funktion  U ( f ) des einmaligen Signals  U ( t ):\r"
      "                                                                              1\r"
      "                        C_n = | C_n | · exp ( j PHI_n ) = ---  ·  U ( f =  n·f1 )      "
      "                                                           [ 3 ]\r"
      "                                                                              T");
}

string QuitWithUnsavedPointsQuestion() {
  return TrText(
      "Die Stützstellen oder die Aufgabe wurden geändert und nicht gespeichert.\r\rSollen "
      "sie vor dem Beenden gespeichert werden?");
}

string CaptionWithFile(const string& caption, const string& path, const string& title) {
  string shown = caption;
  const string name = path.substr(path.rfind('/') + 1);
  if (!name.empty()) shown = WithValues(TrText("%1 – %2"), {shown, name});
  // The place of the marker of unsaved changes, as the toolkit writes it.
  shown += "[*]";
  if (!title.empty()) shown = WithValues(TrText("%1 – %2"), {shown, title});
  return shown;
}

}  // namespace spektralyse
