// What the page's script may call: the program's face for the page.

#include <emscripten/bind.h>

#include "language.h"
#include "web_program.h"

namespace spektralyse {
namespace {

// German or English from now on; false where the language is not known.
bool SpeakLanguage(const std::string& code) {
  const std::optional<Language> language = LanguageOfCode(code);
  if (!language) return false;
  UseLanguage(*language);
  return true;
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
      .function("description", &WebProgram::Description)
      .function("texts", &WebProgram::Texts)
      .function("frame", &WebProgram::TakeFrame)
      .function("lookAtFrame", &WebProgram::LookAtFrame)
      .function("editLeft", &WebProgram::EditLeft)
      .function("listChosen", &WebProgram::ListChosen)
      .function("click", &WebProgram::Click)
      .function("trigger", &WebProgram::Trigger)
      .function("endEdit", &WebProgram::EndEdit)
      .function("unsavedWork", &WebProgram::UnsavedWork)
      .function("pointerPressed", &WebProgram::PointerPressed)
      .function("pointerMoved", &WebProgram::PointerMoved)
      .function("pointerReleased", &WebProgram::PointerReleased)
      .function("doubleClicked", &WebProgram::DoubleClicked)
      .function("keyPressed", &WebProgram::KeyPressed)
      .function("drawingLeft", &WebProgram::DrawingLeft)
      .function("pointMark", &WebProgram::PointMark)
      .function("largestFile", &WebProgram::LargestFile)
      .function("openChosen", &WebProgram::OpenChosen)
      .function("openText", &WebProgram::OpenText)
      .function("openBegin", &WebProgram::OpenBegin)
      .function("openSlice", &WebProgram::OpenSlice)
      .function("openEnd", &WebProgram::OpenEnd)
      .function("openTooLarge", &WebProgram::OpenTooLarge)
      .function("openFailed", &WebProgram::OpenFailed)
      .function("taskTexts", &WebProgram::TaskTexts)
      .function("taskEdited", &WebProgram::TaskEdited)
      .function("drawView", &WebProgram::DrawView)
      .function("workshopDescription", &WebProgram::WorkshopDescription)
      .function("workshopTexts", &WebProgram::WorkshopTexts)
      .function("showWorkshopPage", &WebProgram::ShowWorkshopPage)
      .function("workshopControlSet", &WebProgram::WorkshopControlSet)
      .function("workshopControlTyped", &WebProgram::WorkshopControlTyped)
      .function("workshopPointer", &WebProgram::WorkshopPointer)
      .function("workshopPointerLeft", &WebProgram::WorkshopPointerLeft)
      .function("workshopPlayFrame", &WebProgram::WorkshopPlayFrame)
      .function("workshopClosed", &WebProgram::WorkshopClosed)
      .function("drawWorkshop", &WebProgram::DrawWorkshop)
      .function("spectrumCsv", &WebProgram::SpectrumCsvText)
      .function("workshopCsv", &WebProgram::WorkshopCsvText)
      .function("readoutsCsv", &WebProgram::ReadoutsCsvText);
}

}  // namespace spektralyse
