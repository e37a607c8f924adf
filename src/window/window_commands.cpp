// The buttons that leave the signal and the drawing alone: the screen image
// and quitting.

#include <QCloseEvent>
#include <QGuiApplication>
#include <utility>

#include "bitmap_file.h"
#include "file_texts.h"
#include "main_window.h"
#include "window_texts.h"

namespace spektralyse {
namespace {

// The hourglass for as long as the screen is copied and saved, on every path.
class WaitCursor {
 public:
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

QString SaveFailedMessage(SaveResult result, const QString& file_name) {
  return result == SaveResult::kNotCreated ? BitmapNotCreatedMessage(file_name)
                                           : BitmapNotWrittenMessage(file_name);
}

}  // namespace

void MainWindow::SaveScreenImage() { Do(program_.Click("Bdruck")); }

void MainWindow::WriteScreenImage() {
  const std::optional<int> number = FirstFreeBitmapNumber(bitmap_folder_);
  if (!number) {
    dialogs_.Show(DialogType::kWarning, NoFreeBitmapNumberMessage().toStdString(),
                  DialogButtons::kOk);
    return;
  }
  const QString file_name = QString::fromStdString(BitmapFileName(*number));
  // The question box has just closed over the window. Without compositing
  // the uncovered area keeps the box's pixels until the window paints it
  // again, so it paints now, before the copy (and without letting other
  // events in, which could move the focus past an exit check).
  repaint();
  SaveResult result;
  {
    const WaitCursor wait;
    result = SaveBitmapExclusively(screen_.Grab(), bitmap_folder_, file_name.toStdString());
  }
  if (result != SaveResult::kSaved) {
    dialogs_.Show(DialogType::kError, SaveFailedMessage(result, file_name).toStdString(),
                  DialogButtons::kOk);
    return;
  }
  dialogs_.Show(DialogType::kConfirmation, BitmapSavedMessage(file_name).toStdString(),
                DialogButtons::kOk);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closed by the window manager or the system: unsaved points are asked
  // about as "Beenden" asks.
  const bool settled = std::exchange(quit_settled_, false);
  if (settled || program_.CloseAllowed()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace spektralyse
