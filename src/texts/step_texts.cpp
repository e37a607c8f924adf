#include "step_texts.h"

#include "number_text.h"
#include "text_lookup.h"

namespace spektralyse {

// Unqualified: lupdate reads "std::string F()" as a function of a class
// std and would file the texts below under that context.
using std::string;

namespace {

// Four decimals with the sign always written, as the edits show values.
string Signed(long double value) {
  const string text = FormatFixed(value, 0, 4);
  return value < 0.0L ? text : "+" + text;
}

}  // namespace

string EntryStepText() { return TrText("Eingabe"); }
string CountStepText() { return TrText("Zahl der Stützstellen"); }
string PresetStepText() { return TrText("Wahl der Zeitfunktion"); }
string ResetStepText() { return TrText("Alle Stützwerte zurücksetzen"); }
string MoveStepText() { return TrText("Stützstelle verschieben"); }
string InsertStepText() { return TrText("Stützstelle einfügen"); }
string RemoveStepText() { return TrText("Stützstelle entfernen"); }
string OpenStepText() { return TrText("Datei öffnen"); }
string TaskStepText() { return TrText("Aufgabe"); }

string NoMorePointsHint() {
  return TrText("Höchstens 20 Stützstellen: Es kann keine weitere eingefügt werden.");
}

string NoFewerPointsHint() {
  return TrText("Mindestens 2 Stützstellen: Diese kann nicht entfernt werden.");
}

string PointAnnouncement(int k, long double t, long double u) {
  return WithValues(TrText("Stützstelle %1: t = %2 s, u = %3 V"),
                    {std::to_string(k), Signed(t), Signed(u)});
}

}  // namespace spektralyse
