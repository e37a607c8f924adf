#pragma once

// The page's face of the program (program.h): the program with the page's
// ports, and its description, texts and frames as the page's script reads
// them. The script builds the page from the description, maps the DOM's
// events to these calls and shows the frame that comes back; it decides
// nothing itself.

#include <emscripten/val.h>

#include <memory>
#include <string>

#include "opened_file.h"
#include "page_ports.h"
#include "program.h"
#include "raster_surface.h"

namespace spektralyse {

class WebProgram {
 public:
  WebProgram() = default;
  WebProgram(const WebProgram&) = delete;
  WebProgram& operator=(const WebProgram&) = delete;

  // The form and the actions as data: {form: {width, height, font},
  // controls: [{name, kind, parent, left, top, width, height, font, tab}],
  // table: {rows, columns, firstColumnWidth, columnWidth, rowHeight},
  // actions: [{name, keys, group}]}.
  emscripten::val Description() const;
  // Every text of the form in the language spoken: {language, captions:
  // {name: text}, items: {name: [text]}, tableHeaders, rowLabels, spoken:
  // {name: {name, description}}, languageMenu, controlKey, saveChoice,
  // discardChoice, menuButton}.
  emscripten::val Texts() const;
  // The frame (see Frame): {controls: [{name, kind, text, enabled,
  // visible, selected}], table, scaleBackground, scaleText, title,
  // plotsShown, actions: [{name, text, enabled, checked}], cursor, mark,
  // figures: [text], workshop: {..., figures: [text]}, refresh: {points,
  // view, workshop, language}}. Taking it takes what is
  // to be drawn again; looking at it (the page's tests) does not.
  emscripten::val TakeFrame();
  emscripten::val LookAtFrame();

  // The user's events, by the control's or the action's name; what the
  // page is to do then: "screenImage", "quit", "chooseFile", "workshop",
  // "language" or "".
  bool EditLeft(const std::string& name, const std::string& text) {
    return program_.EditLeft(name, text);
  }
  void ListChosen(const std::string& name, int index) { program_.ListChosen(name, index); }
  std::string Click(const std::string& name);
  std::string Trigger(const std::string& action);
  bool EndEdit() { return program_.EndEdit(); }
  bool UnsavedWork() const { return program_.UnsavedWork(); }

  // The drawing's pointer and keys, in the drawing's logical pixels: a
  // press of the primary button (true on a point), a move, the release, a
  // double click (or double tap), a key by name ("left", "right", "up",
  // "down", "pageup", "pagedown", "delete", "escape"; false where it is not
  // the drawing's), and the drawing left (its focus lost, a menu opened).
  // Where point k is drawn ({x, y} or null).
  // reach: how far from a point's centre it is grabbed, in the drawing's
  // pixels (a finger's, where more than a mouse's).
  bool PointerPressed(double x, double y, double reach);
  void PointerMoved(double x, double y, bool held, bool shift, bool control);
  bool PointerReleased() { return program_.PointerReleased(); }
  void DoubleClicked(double x, double y, bool shift);
  bool KeyPressed(const std::string& key, bool shift, bool control);
  void DrawingLeft() { program_.DrawingLeft(); }
  emscripten::val PointMark(int k) const;

  // Files: the largest the program reads; one chosen or dropped, asked
  // about before it is read (false: not to be read); read at once, read in
  // slices in bounded memory (a scope's deep memory: begin, each slice's
  // bytes in order, the end, which opens it), too large to read, or failed
  // to read. openText asks and opens at once (the page's tests).
  double LargestFile() const;
  bool OpenChosen(const std::string& name) { return program_.OpenChosen(name); }
  void OpenText(const std::string& name, const std::string& text);
  void OpenBegin(const std::string& name);
  void OpenSlice(const std::string& bytes);
  void OpenEnd();
  void OpenTooLarge(const std::string& name, double size);
  void OpenFailed(const std::string& name);
  // The task's dialog: {heading, titleLabel, taskLabel, ok, cancel, title,
  // task}; and its answer once closed with OK, as one step.
  emscripten::val TaskTexts() const;
  void TaskEdited(const std::string& title, const std::string& task) {
    program_.TaskEdited({title, task});
  }

  // The main drawing (the window's client area) at a whole device pixel
  // ratio, of the view the last frame computed; see PictureForPage.
  emscripten::val DrawView(int ratio);
  // The workshop: its pages and their controls as data ({canvas: {width,
  // height}, pages: [{name, picture, controls: [{name, kind, row, minimum,
  // maximum, pageStep, special}]}]}), its texts ({labels: {name: text},
  // specials: {name: text}, spoken: {name: {name, description}}}), and the
  // user's commands: a page shown, a control set (a radio button chosen or
  // a button pressed: 1), the pointer over the shown page's picture or gone
  // from it, one frame of playing (false once nothing plays), the workshop
  // closed; and a page drawn at a size and device ratio.
  emscripten::val WorkshopDescription() const;
  emscripten::val WorkshopTexts() const;
  void ShowWorkshopPage(int index) { program_.ShowWorkshopPage(index); }
  void WorkshopControlSet(const std::string& name, int value) {
    program_.WorkshopControlSet(name, value);
  }
  bool WorkshopControlTyped(const std::string& name, const std::string& text, bool finished) {
    return program_.WorkshopControlTyped(name, text, finished);
  }
  void WorkshopPointer(int x, int y, bool pressed) {
    program_.WorkshopPointer(CanvasPoint{x, y}, pressed);
  }
  void WorkshopPointerLeft() { program_.WorkshopPointer(std::nullopt, false); }
  bool WorkshopPlayFrame() { return program_.WorkshopPlayFrame(); }
  void WorkshopClosed() { program_.WorkshopClosed(); }
  emscripten::val DrawWorkshop(int page, int width, int height, int ratio);

  // The numbers of the drawing, of a workshop page's curve or lines and of
  // the workshop's readouts, as the renderer writes them (CSV).
  std::string SpectrumCsvText() const;
  std::string WorkshopCsvText(int page) const;
  std::string ReadoutsCsvText(int order) const;

 private:
  emscripten::val FrameForPage(const Frame& frame) const;

  PageDialogs dialogs_;
  PageFocus focus_;
  PageDrawing drawing_view_;
  PageFiles files_view_;
  Program program_{{dialogs_, focus_, drawing_view_, files_view_}};
  std::unique_ptr<FileReading> reading_;
  std::unique_ptr<RasterSurface> view_surface_;
  std::unique_ptr<RasterSurface> workshop_surface_;
};

}  // namespace spektralyse
