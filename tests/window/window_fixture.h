#pragma once

// A started window on a 1280 x 1024, 96-dpi screen with scripted dialogs,
// and the ways a user reaches its controls.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "form_shown.h"
#include "main_window.h"
#include "scripted_dialogs.h"

namespace spektralyse {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }

  // On the fake screen unless told otherwise.
  void Start(QString bitmap_folder = QStringLiteral("."), const ScreenAccess* screen = nullptr) {
    form_.reset();
    form_ = std::make_unique<MainWindow>(dialogs_, screen != nullptr ? *screen : screen_,
                                         std::move(bitmap_folder));
    session_ = &form_->session();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  }

  template <typename Widget = QWidget>
  Widget* Child(const char* name) const {
    auto* widget = form_->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QLineEdit* Edit(const char* name) const { return Child<QLineEdit>(name); }
  QComboBox* Combo(const char* name) const { return Child<QComboBox>(name); }
  QPushButton* Button(const char* name) const { return Child<QPushButton>(name); }

  // The caption as the title bar shows it, with the marker of unsaved changes.
  QString Caption() const {
    return QString::fromStdString(
        CaptionShown(form_->windowTitle().toStdString(), form_->isWindowModified()));
  }

  QWidget* Focused() const { return QApplication::focusWidget(); }
  QString FocusedName() const { return Focused() ? Focused()->objectName() : QString(); }

  // Puts the focus into the edit, replaces its text and leaves it with Tab.
  void TypeAndTab(const char* name, const QString& text) {
    QLineEdit* edit = Edit(name);
    edit->setFocus(Qt::TabFocusReason);
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Tab);
  }
  void Click(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }
  // The user's choice of an item by keyboard, as the drop-down list reports it.
  void Choose(const char* name, Qt::Key key) { QTest::keyClick(Combo(name), key); }

  // Whether anything but the window colour is on the drawing right of the panel.
  bool Drawn() const {
    const QImage& canvas = form_->Canvas();
    const Color window = form_->Scheme().window_color;
    const QRgb background = qRgb(RedOf(window), GreenOf(window), BlueOf(window));
    for (int y = 0; y < canvas.height(); y += 2) {
      for (int x = 200; x < canvas.width(); x += 2) {
        if (canvas.pixel(x, y) != background) return true;
      }
    }
    return false;
  }

  ScriptedDialogs dialogs_;
  FakeScreen screen_{QSize(1280, 1024), 96};
  Session* session_ = nullptr;  // the window's own
  std::unique_ptr<MainWindow> form_;
};

}  // namespace spektralyse
