// What the page's script may call: the program and the form's behaviour.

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
      .function("texts", &WebProgram::Texts)
      .function("shown", &WebProgram::Shown)
      .function("takeChanges", &WebProgram::TakeChanges)
      .function("editLeft", &WebProgram::EditLeft)
      .function("unsavedWork", &WebProgram::UnsavedWork)
      .function("endEdit", &WebProgram::EndEdit)
      .function("listChosen", &WebProgram::ListChosen)
      .function("click", &WebProgram::Click)
      .function("undo", &WebProgram::Undo)
      .function("redo", &WebProgram::Redo)
      .function("pointerPressed", &WebProgram::PointerPressed)
      .function("pointerMoved", &WebProgram::PointerMoved)
      .function("pointerReleased", &WebProgram::PointerReleased)
      .function("doubleClicked", &WebProgram::DoubleClicked)
      .function("keyPressed", &WebProgram::KeyPressed)
      .function("endDrag", &WebProgram::EndDrag)
      .function("editOnDrawing", &WebProgram::EditOnDrawing)
      .function("cursor", &WebProgram::Cursor)
      .function("selectedMark", &WebProgram::SelectedMark)
      .function("pointMark", &WebProgram::PointMark)
      .function("largestFile", &WebProgram::LargestFile)
      .function("openText", &WebProgram::OpenText)
      .function("openTooLarge", &WebProgram::OpenTooLarge)
      .function("openBegin", &WebProgram::OpenBegin)
      .function("openSlice", &WebProgram::OpenSlice)
      .function("openEnd", &WebProgram::OpenEnd)
      .function("openFailed", &WebProgram::OpenFailed)
      .function("save", &WebProgram::Save)
      .function("saveAs", &WebProgram::SaveAs)
      .function("taskTexts", &WebProgram::TaskTexts)
      .function("editTask", &WebProgram::EditTask)
      .function("showTask", &WebProgram::ShowTask)
      .function("menuTexts", &WebProgram::MenuTexts)
      .function("languageChanged", &WebProgram::LanguageChanged)
      .function("drawView", &WebProgram::DrawView)
      .function("workshopTexts", &WebProgram::WorkshopTexts)
      .function("setWorkshopOrder", &WebProgram::SetWorkshopOrder)
      .function("setWorkshopHarmonic", &WebProgram::SetWorkshopHarmonic)
      .function("setWorkshopSlider", &WebProgram::SetWorkshopSlider)
      .function("setWorkshopLineMode", &WebProgram::SetWorkshopLineMode)
      .function("startWorkshopPlaying", &WebProgram::StartWorkshopPlaying)
      .function("playWorkshopFrame", &WebProgram::PlayWorkshopFrame)
      .function("workshopShown", &WebProgram::WorkshopShown)
      .function("drawWorkshop", &WebProgram::DrawWorkshop)
      .function("spectrumCsv", &WebProgram::SpectrumCsvText)
      .function("readoutsCsv", &WebProgram::ReadoutsCsvText);
}

}  // namespace spektralyse
