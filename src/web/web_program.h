#pragma once

// The program behind the page: one session, the form's behaviour over it
// with a plain undo history, its drawing and the workshop's pages, made for
// the page's canvases. The page's script maps the DOM's events to these
// calls and shows what comes back; it decides nothing itself.

#include <emscripten/val.h>

#include <memory>
#include <string>

#include "edit_history.h"
#include "form_behaviour.h"
#include "opened_file.h"
#include "page_ports.h"
#include "raster_surface.h"
#include "session.h"
#include "view.h"
#include "workshop_computer.h"

namespace spektralyse {

class WebProgram {
 public:
  WebProgram();
  ~WebProgram();
  WebProgram(const WebProgram&) = delete;
  WebProgram& operator=(const WebProgram&) = delete;

  // Every text of the form in the language spoken: {language, labels:
  // {object name: text}, presets, periods, frequencies, scales,
  // tableHeaders, rowLabels, spoken: {object name: {name, description}},
  // menu: {...}}.
  emscripten::val Texts() const;
  // The form as the session's state shows it (see FormShown), with the
  // table's cells and whether the plots are drawn.
  emscripten::val Shown() const;
  // What the session changed since the last call (its change bits).
  unsigned TakeChanges();
  // A value typed into the edit with the focus checked, before an action of
  // the page's own (the file chooser, the workshop, the language); false
  // where it was refused and the action is not to run.
  bool EndEdit() { return form_.EndEdit(); }
  // Whether leaving the page would lose anything: changes not saved, or a
  // value typed and not yet checked (the browser then asks).
  bool UnsavedWork() const { return form_.UnsavedWork(); }

  // The user's events, by the control's object name.
  bool EditLeft(const std::string& name, const std::string& text);
  void ListChosen(const std::string& name, int index);
  // A button pressed; what the page is to do then: "bitmap" (offer the
  // drawing as a picture), "quit" (leave the page) or "".
  std::string Click(const std::string& name);
  void Undo();
  void Redo();

  // The drawing's pointer and keys, in the drawing's logical pixels (see
  // DrawingBehaviour): a press of the primary button (true on a point), a
  // move, the release, a double click (or double tap), a key by name
  // ("left", "right", "up", "down", "pageup", "pagedown", "delete",
  // "escape"; false where it is not the drawing's), the end of a drag, and
  // "Stützstellen in der Zeichnung bearbeiten". The pointer's shape
  // ("none", "open", "closed"), the chosen point's mark ({x, y} or null),
  // and where point k is drawn ({x, y} or null).
  bool PointerPressed(double x, double y);
  void PointerMoved(double x, double y, bool held, bool shift, bool control);
  bool PointerReleased();
  void DoubleClicked(double x, double y, bool shift);
  bool KeyPressed(const std::string& key, bool shift, bool control);
  void EndDrag();
  void EditOnDrawing();
  std::string Cursor() const;
  emscripten::val SelectedMark() const;
  emscripten::val PointMark(int k) const;

  // Exercises and measured points: the largest file the program reads, a
  // file read by the page (its name and text), one too large to read, the
  // exercise saved (a download) under its name or one asked for, its task
  // shown; the menu's texts.
  double LargestFile() const;
  void OpenText(const std::string& name, const std::string& text);
  void OpenTooLarge(const std::string& name, double size);
  // A file read in slices, in bounded memory (a scope's deep memory): its
  // name, each slice's bytes in order, then the end, which opens it.
  void OpenBegin(const std::string& name);
  void OpenSlice(const std::string& bytes);
  void OpenEnd();
  // The browser could not read a slice of it: refused with the reason.
  void OpenFailed(const std::string& name);
  void Save();
  void SaveAs();
  void ShowTask();
  emscripten::val MenuTexts() const;
  // The task's dialog: {heading, titleLabel, taskLabel, ok, cancel, title,
  // task}; and its answer, the edited title and task, as one step.
  emscripten::val TaskTexts() const;
  void EditTask(const std::string& title, const std::string& task);
  // The page's language switched: the chosen point is announced anew.
  void LanguageChanged();

  // The main drawing (the window's client area) at a whole device pixel
  // ratio; see PictureForPage for what the page gets.
  emscripten::val DrawView(int ratio);
  // The workshop, the session's second view: its texts, its choices (N,
  // the harmonic drawn alone, -1 for none, page 2's period by the slider's
  // position and its line mode), one frame of playing T (false once T has
  // reached its end), what its controls show ({order, harmonic, position,
  // periodText, timesPeriod}), and a page of it (0 partial sums, 1 series
  // to integral, 2 energy) at the given size and device ratio.
  emscripten::val WorkshopTexts() const;
  void SetWorkshopOrder(int order);
  void SetWorkshopHarmonic(int harmonic);
  void SetWorkshopSlider(int position);
  void SetWorkshopLineMode(bool times_period);
  void StartWorkshopPlaying();
  bool PlayWorkshopFrame();
  emscripten::val WorkshopShown() const;
  emscripten::val DrawWorkshop(int page, int width, int height, int ratio);

  // The numbers of the drawing and of the workshop, as the renderer writes
  // them (CSV).
  std::string SpectrumCsvText() const;
  std::string ReadoutsCsvText(int order) const;

 private:
  Session session_;
  EditHistory history_{session_};
  PageDialogs dialogs_;
  PageFocus focus_;
  FormBehaviour form_{session_, dialogs_, focus_, history_};
  PageDrawing drawing_view_;
  DrawingBehaviour drawing_{session_, history_, form_, drawing_view_};
  PageFiles files_view_;
  FileBehaviour files_{session_, form_, dialogs_, history_, files_view_};
  // The view drawn last, which the drawing's pointer events go by.
  View view_;
  int subscription_ = 0;
  unsigned changes_ = 0;
  std::unique_ptr<FileReading> reading_;
  WorkshopComputer workshop_;
  WorkshopChoices workshop_choices_;
  std::unique_ptr<RasterSurface> view_surface_;
  std::unique_ptr<RasterSurface> workshop_surface_;
};

}  // namespace spektralyse
