#pragma once

// The renderer's pictures from the real window: a MainWindow over the
// state, on a screen of its own that nobody sees, grabbed as it shows itself;
// and the window's drawing painted into an SVG generator. Needs a
// QApplication.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <string>

#include "message_dialogs.h"
#include "pictures.h"
#include "screen_access.h"
#include "session_state.h"

class QPaintDevice;

namespace spektralyse {

// The dialogs of a window nobody sees: the state is shown, never changed,
// so no dialog is expected; any question is answered no.
class UnseenDialogs final : public MessageDialogs {
 public:
  DialogAnswer Show(DialogType type, const std::string& text, DialogButtons buttons) override;
  DialogAnswer ShowAt(int x, int y, DialogType type, const std::string& text,
                      DialogButtons buttons) override;
  // A picture opens no file, so there is no task to show or edit.
  void ShowTask(const ExerciseTexts&) override {}
  std::optional<ExerciseTexts> EditTask(const ExerciseTexts&) override { return std::nullopt; }
  std::optional<int> Choose(const std::string&, const std::vector<std::string>&) override {
    return std::nullopt;
  }
  std::optional<std::string> AskText(const std::string&, const std::string&) override {
    return std::nullopt;
  }
};

// A 1280 x 1024 screen at 96 dpi: the size the window is laid out for, so
// the start-up shows no hint. Its pixels are never copied; they read black.
class UnseenScreen final : public ScreenAccess {
 public:
  QSize Size() const override;
  int LogicalDpiX() const override;
  QImage Grab() const override;
};

// The window showing the state, its controls included, with the focus on
// the control of that name (or where the window puts it when opening).
QImage WindowImage(const SessionState& state, const std::string& focused_control = {});

// Paints the drawing of the state onto a device of the client area's size.
void PaintDrawing(const SessionState& state, QPaintDevice& device);

// Empty when the image could not be encoded.
QByteArray PngFile(const QImage& image);
QByteArray SvgFile(const SessionState& state);

// The pictures a run of the renderer wants.
std::vector<Pictures> MakeWindowPictures(const std::vector<PictureJob>& jobs);

}  // namespace spektralyse
