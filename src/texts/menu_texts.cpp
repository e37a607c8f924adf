#include "menu_texts.h"

#include <algorithm>
#include <iterator>

#include "text_lookup.h"

namespace spektralyse {
namespace {

struct NamedText {
  std::string_view entry;
  const char* text;
};

constexpr NamedText kEntries[] = {
    {"open", TextToTranslate("Öffnen …")},
    {"save", TextToTranslate("Speichern")},
    {"saveAs", TextToTranslate("Speichern unter …")},
    {"showTask", TextToTranslate("Aufgabe anzeigen")},
    {"editTask", TextToTranslate("Aufgabe bearbeiten …")},
    {"undo", TextToTranslate("Rückgängig")},
    {"redo", TextToTranslate("Wiederholen")},
    {"editOnDrawing", TextToTranslate("Stützstellen in der Zeichnung bearbeiten")},
    {"language", TextToTranslate("Sprache / Language")},
};

}  // namespace

// Unqualified: lupdate reads "std::string F()" as a function of a class
// std and would file the texts below under that context.
using std::string;

string MenuText(std::string_view entry) {
  const auto found = std::find_if(std::begin(kEntries), std::end(kEntries),
                                  [&](const NamedText& named) { return named.entry == entry; });
  return found == std::end(kEntries) ? string() : TrText(found->text);
}

string StepEntryText(const string& entry, const string& step) {
  return step.empty() ? entry : entry + ' ' + step;
}

string ControlKeyName() { return TrText("Strg"); }

string LanguageOwnName(Language language) {
  return language == Language::kEnglish ? "English" : "Deutsch";
}

}  // namespace spektralyse
