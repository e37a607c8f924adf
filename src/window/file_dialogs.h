#pragma once

// The file dialogs of the window, behind an interface so that opening and
// saving can be driven without a person choosing a file.

#include <QPointer>
#include <QString>
#include <QWidget>

namespace spektralyse {

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The file to open, or an empty name when the user cancelled.
  virtual QString OpenFileName() = 0;
  // The file to save an exercise to, starting at suggested; the dialog asks
  // before it names an existing file. Empty when the user cancelled.
  virtual QString SaveFileName(const QString& suggested) = 0;
};

// The toolkit's own file dialogs.
class QtFileDialogs final : public FileDialogs {
 public:
  explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  QString OpenFileName() override;
  QString SaveFileName(const QString& suggested) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace spektralyse
