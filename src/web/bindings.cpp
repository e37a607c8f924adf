// What the page's script may call: the program and the form's behaviour.

#include <emscripten/bind.h>

#include "language.h"
#include "web_program.h"

namespace spektralyse {
namespace {

// German or English from now on; false where the language is not known.
bool SpeakLanguage(const std::string& code) {
  const std::optional<Language> language = LanguageOfCode(code);
  return language && UseLanguage(*language);
}

std::string LanguageOfBrowser(const std::string& browser_language) {
  return std::string(LanguageCode(LanguageOfLocale(browser_language)));
}

}  // namespace

EMSCRIPTEN_BINDINGS(spektralyse) {
  using emscripten::class_;
  using emscripten::function;
  function("speakLanguage", &SpeakLanguage);
  function("languageOfBrowser", &LanguageOfBrowser);
  class_<WebProgram>("Program")
      .constructor<>()
      .function("texts", &WebProgram::Texts)
      .function("shown", &WebProgram::Shown)
      .function("takeChanges", &WebProgram::TakeChanges)
      .function("editLeft", &WebProgram::EditLeft)
      .function("listChosen", &WebProgram::ListChosen)
      .function("click", &WebProgram::Click)
      .function("undo", &WebProgram::Undo)
      .function("redo", &WebProgram::Redo)
      .function("undoText", &WebProgram::UndoText)
      .function("redoText", &WebProgram::RedoText)
      .function("drawView", &WebProgram::DrawView)
      .function("workshopTexts", &WebProgram::WorkshopTexts)
      .function("setWorkshopOrder", &WebProgram::SetWorkshopOrder)
      .function("setWorkshopHarmonic", &WebProgram::SetWorkshopHarmonic)
      .function("setWorkshopSlider", &WebProgram::SetWorkshopSlider)
      .function("setWorkshopLineMode", &WebProgram::SetWorkshopLineMode)
      .function("playWorkshopFrame", &WebProgram::PlayWorkshopFrame)
      .function("workshopShown", &WebProgram::WorkshopShown)
      .function("drawWorkshop", &WebProgram::DrawWorkshop)
      .function("spectrumCsv", &WebProgram::SpectrumCsvText)
      .function("readoutsCsv", &WebProgram::ReadoutsCsvText);
}

}  // namespace spektralyse
