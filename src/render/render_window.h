#pragma once

// The window that spektralyse-render draws: the real Form1 on a screen of
// its own, driven into the requested state through its handlers as a user
// would drive it, so that every check and every drawing is the window's own.

#include <string>

#include "main_window.h"
#include "message_dialogs.h"
#include "render_options.h"
#include "screen_access.h"

namespace spektralyse {

// The dialogs of a window nobody sees. Questions are answered yes (the only
// one the renderer causes is the reset of all points before typing new
// ones); the first error message is kept as the refusal of the request.
class RenderDialogs final : public MessageDialogs {
 public:
  DialogAnswer Show(DialogType type, const std::string& text, DialogButtons buttons) override;
  DialogAnswer ShowAt(int x, int y, DialogType type, const std::string& text,
                      DialogButtons buttons) override;

  // The refusal with '\r' as line break, or empty.
  const std::string& Refusal() const { return refusal_; }

 private:
  std::string refusal_;
};

// A 1280 x 1024 screen at 96 dpi: the size the window is laid out for, so
// the start-up shows no hint. Its pixels are never copied (the renderer
// does not press "Bitmap"); they read as black.
class RenderScreen final : public ScreenAccess {
 public:
  QSize Size() const override;
  int LogicalDpiX() const override;
  QImage Grab() const override;
};

// Brings the started window into the state of the request: the preset or
// the typed points ("Alle Stützwerte zurücksetzen", the count, every t and
// u, "Rechnen"), then period, f max, scale, colours and the table. Returns
// the window's refusal of the points (empty when it took them); the rest of
// the request is not applied then.
std::string DriveWindow(Form1& form, const RenderRequest& request, const RenderDialogs& dialogs);

// The period item selected in the window, or kNoPeriod.
int SelectedPeriodIndex(const Form1& form);

}  // namespace spektralyse
