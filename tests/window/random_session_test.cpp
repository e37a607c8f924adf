// A long random session on the real widgets, as a restless user would work
// the window: anything typed or pasted into any edit (nothing, very long
// texts, umlauts, other scripts, control characters), Tab, Shift+Tab, Enter,
// clicks into edits, on the buttons and on the table, every item of the
// combo boxes chosen from the open list or with the keys, the scale, the
// toggles, "Rechnen" and the reset; points dragged (ended by the release,
// Escape, the menu or the focus going elsewhere), inserted and removed by
// double clicks and moved with the keys on the drawing; undo and redo;
// exercises and measured points opened (broken ones too) and saved; the
// workshop's N and T, the workshop closed and opened again; the task shown
// and edited; the language switched to English and back; and every
// question answered at random.
//
// After every action the window must be sound: the point count lies in
// 0 ... 20, the drawn signal is the session's own points, points that
// break the rules were typed, the panel shows the points, nothing that was drawn from or written
// into the table is not finite, every drawn coordinate lies on the drawing
// (the workshop's page too), the rules for B_koeff, SG_koeff and B_sw hold,
// undo and redo move the stack by one step and keep its steps, and a saved
// exercise opens again to the same exercise. At the end every step is
// undone, which leads back to the start's pulse, and redone, which leads to
// the end's.
//
// SPEKTRALYSE_SESSION_SEED and SPEKTRALYSE_SESSION_ACTIONS set the seed and
// the number of actions; a failure names both so the session can be replayed.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "consistency_rules.h"
#include "control_texts.h"
#include "entry_edit.h"
#include "exercise_fields.h"
#include "exercise_files.h"
#include "file_texts.h"
#include "form_shown.h"
#include "language.h"
#include "main_window.h"
#include "menu_texts.h"
#include "number_text.h"
#include "own_settings.h"
#include "random_files.h"
#include "random_input.h"
#include "recording_surface.h"
#include "scripted_dialogs.h"
#include "time_plots.h"
#include "view.h"
#include "view_drawing.h"
#include "window_placement.h"
#include "window_texts.h"
#include "workshop_canvas.h"
#include "workshop_drawing.h"
#include "workshop_view_of.h"
#include "workshop_window.h"

namespace spektralyse {
namespace {

constexpr std::uint64_t kDefaultSeed = 20150906;
constexpr long kDefaultActions = 5000;

std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  return std::strtoull(text, nullptr, 10);
}

// The offscreen platform warns whenever a list opens that it can neither
// raise it nor grab the keyboard; thousands of those would bury the figures.
QtMessageHandler qt_messages = nullptr;
void WithoutPopupWarnings(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  qt_messages(type, context, message);
}

enum class Action {
  kClickEdit,
  kTypeKeys,
  kPaste,
  kEmptyEdit,
  kTab,
  kBacktab,
  kEnter,
  kClickButton,
  kChooseFromList,
  kComboKeys,
  kScale,
  kClickTable,
  kDrag,
  kDoubleClick,
  kPointKeys,
  kUndo,
  kRedo,
  kOpen,
  kSave,
  kWorkshopOrder,
  kWorkshopPeriod,
  kWorkshopWindow,
  kTask,
  kLanguage,
  kClose,
};

constexpr const char* kActionNames[] = {"click into an edit",
                                        "type",
                                        "paste",
                                        "empty an edit",
                                        "Tab",
                                        "Shift+Tab",
                                        "Enter",
                                        "click a button",
                                        "choose from a list",
                                        "keys on a closed combo box",
                                        "choose a scale",
                                        "click the table",
                                        "drag a point",
                                        "double click on the drawing",
                                        "keys on the drawing",
                                        "undo",
                                        "redo",
                                        "open a file",
                                        "save",
                                        "workshop: N",
                                        "workshop: T",
                                        "workshop closed or opened",
                                        "the task shown or edited",
                                        "the language switched to English and back",
                                        "the window closed"};
const std::vector<int> kActionWeights = {12, 20, 6,  3,  10, 3,  8,  16, 10, 5,  4, 2, 12,
                                         10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 3, 4};

class RandomSessionTest : public ::testing::Test {
 protected:
  RandomSessionTest()
      : seed_(EnvironmentNumber("SPEKTRALYSE_SESSION_SEED", kDefaultSeed)),
        actions_(
            static_cast<long>(EnvironmentNumber("SPEKTRALYSE_SESSION_ACTIONS", kDefaultActions))),
        random_(seed_),
        dialogs_(random_) {}

  void SetUp() override {
    qt_messages = qInstallMessageHandler(WithoutPopupWarnings);
    ASSERT_TRUE(settings_.IsValid());
    ASSERT_TRUE(bitmaps_.isValid());
    dialogs_.answered = [this](const std::string& text, DialogAnswer answer) {
      if (answer == DialogAnswer::kYes && text.starts_with("Sie möchten alle Stützwerte")) {
        sure_hide_ = maybe_hide_ = ++event_;
      }
    };
    form_ = std::make_unique<MainWindow>(dialogs_, screen_, bitmaps_.path(), &files_);
    // A save marks the session saved and names its file, and nothing else;
    // the file is opened again right then, before anything else changes.
    form_->session().Subscribe([this](unsigned changes) {
      if (changes == kFileChanged) CheckSaved();
    });
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    FindControls();
    WatchEvents();
  }

  void TearDown() override { qInstallMessageHandler(qt_messages); }

  void FindControls() {
    for (int k = 1; k <= kMaxSupportPoints; ++k) {
      edits_.push_back(Find<EntryEdit>(QStringLiteral("Et%1").arg(k)));
      edits_.push_back(Find<EntryEdit>(QStringLiteral("Eu%1").arg(k)));
    }
    edits_.push_back(Find<EntryEdit>(QStringLiteral("Enstuetz")));
    for (const char* name : {"CBwahl", "CB_T", "CB_fmax"}) {
      combos_.push_back(Find<QComboBox>(QString::fromLatin1(name)));
    }
    for (const char* name : {"Bstuetzende", "Bhintergrund", "B_sw", "B_koeff", "Bstuetzreset",
                             "B_info_oben", "B_info_unten", "Bdruck", "Bende"}) {
      buttons_.push_back(Find<QPushButton>(QString::fromLatin1(name)));
    }
    table_ = Find<QTableWidget>(QStringLiteral("SG_koeff"));
    radios_ = form_->findChildren<QRadioButton*>();
    ASSERT_EQ(radios_.size(), 2);
  }

  template <typename Widget>
  Widget* Find(const QString& name) {
    auto* widget = form_->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
  }
  QComboBox* CB_T() const { return combos_[1]; }
  QPushButton* B_sw() const { return buttons_[2]; }
  QPushButton* B_koeff() const { return buttons_[3]; }
  EntryEdit* Enstuetz() const { return edits_.back(); }

  // The user's events that show or hide B_koeff, numbered in the order they
  // happen. Each slot runs after the window's own handler.
  void WatchEvents() {
    QObject::connect(CB_T(), &QComboBox::activated, form_.get(), [this](int index) {
      ++choices_[{1, index}];
      period_chosen_ = ++event_;
      EXPECT_FALSE(B_koeff()->isHidden()) << "a period was chosen";
    });
    QObject::connect(combos_[0], &QComboBox::activated, form_.get(), [this](int index) {
      ++choices_[{0, index}];
      sure_hide_ = maybe_hide_ = ++event_;
      EXPECT_TRUE(B_koeff()->isHidden()) << "a preset was chosen";
      EXPECT_TRUE(table_->isHidden()) << "a preset was chosen";
      EXPECT_EQ(CB_T()->currentIndex(), kNoPeriod);
      EXPECT_EQ(form_->Settings().f_max, 5.0L);
    });
    QObject::connect(combos_[2], &QComboBox::activated, form_.get(), [this](int index) {
      ++choices_[{2, index}];
    });
    QObject::connect(Enstuetz(), &EntryEdit::Exited, form_.get(), [this] {
      // Only a check that took the new count surely hid the button; every
      // leaving of the edit may have.
      maybe_hide_ = ++event_;
      if (form_->Points().count != count_seen_) sure_hide_ = event_;
      count_seen_ = form_->Points().count;
    });
    QObject::connect(B_koeff(), &QPushButton::clicked, form_.get(),
                     [this] { table_toggled_ = true; });
  }

  // One random action; returns what it did, for the trace. The window a
  // user works in is the active one, as clicking it makes it on a desktop.
  std::string Act(Action action) {
    BackToTheWindow();
    switch (action) {
      case Action::kClickEdit:
        return ClickEdit();
      case Action::kTypeKeys:
        return TypeKeys();
      case Action::kPaste:
        return Paste();
      case Action::kEmptyEdit: {
        const std::string where = EnsureEditFocused();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        return where + "select all and delete";
      }
      case Action::kTab:
        return Key(Qt::Key_Tab, Qt::NoModifier);
      case Action::kBacktab:
        return Key(Qt::Key_Backtab, Qt::ShiftModifier);
      case Action::kEnter:
        return Key(random_.Chance(50) ? Qt::Key_Return : Qt::Key_Enter, Qt::NoModifier);
      case Action::kClickButton:
        return ClickButton();
      case Action::kChooseFromList:
        return ChooseFromList();
      case Action::kComboKeys:
        return ComboKeys();
      case Action::kScale: {
        const int item = random_.Below(2);
        QTest::mouseClick(radios_[item], Qt::LeftButton);
        return "click scale item " + std::to_string(item);
      }
      case Action::kClickTable:
        return ClickTable();
      case Action::kDrag:
        return DragPoint();
      case Action::kDoubleClick:
        return DoubleClick();
      case Action::kPointKeys:
        return PointKeys();
      case Action::kUndo:
        return StepHistory(true);
      case Action::kRedo:
        return StepHistory(false);
      case Action::kOpen:
        return OpenFile();
      case Action::kSave:
        return Save();
      case Action::kWorkshopOrder:
        return WorkshopOrder();
      case Action::kWorkshopPeriod:
        return WorkshopPeriod();
      case Action::kWorkshopWindow:
        return WorkshopWindowAction();
      case Action::kTask:
        return Task();
      case Action::kLanguage:
        return SwitchLanguage();
      case Action::kClose:
        form_->close();
        return "close the window";
    }
    return {};
  }

  // The edit with the focus, where its text is not the value it shows: a
  // value typed and not yet checked.
  bool ValueTyped() const {
    const auto* edit = qobject_cast<const EntryEdit*>(QApplication::focusWidget());
    if (edit == nullptr || edit->window() != form_.get()) return false;
    const std::optional<ControlId> id = ControlNamed(edit->objectName().toStdString());
    return id && edit->text().toStdString() != ShowForm(form_->session().State()).Edit(*id).text;
  }

  std::string Name(const QWidget* widget) const {
    return widget ? widget->objectName().toStdString() : std::string("(none)");
  }

  std::string ClickEdit() {
    std::vector<EntryEdit*> enabled;
    for (EntryEdit* edit : edits_) {
      if (edit->isEnabled()) enabled.push_back(edit);
    }
    EntryEdit* edit = random_.Pick(enabled);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier,
                      QPoint(1 + random_.Below(edit->width() - 2), edit->height() / 2));
    return "click into " + Name(edit) + "; ";
  }

  std::string EnsureEditFocused() {
    if (qobject_cast<QLineEdit*>(QApplication::focusWidget())) return {};
    return ClickEdit();
  }

  // Types a text key by key, with now and then a key that moves the caret
  // or deletes; a few times in five into whatever has the focus.
  std::string TypeKeys() {
    std::string done = random_.Chance(80) ? EnsureEditFocused() : std::string();
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = form_.get();
    if (random_.Chance(60)) QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    const QString text = NumberLikeText(random_);
    static const Qt::Key kEditingKeys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                                           Qt::Key_Right,     Qt::Key_Home,   Qt::Key_End};
    for (QChar c : text) {
      if (random_.Chance(5)) QTest::keyClick(target, kEditingKeys[random_.Below(6)]);
      QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    return done + "type " + Shown(text) + " into " + Name(target);
  }

  std::string Paste() {
    const std::string done = EnsureEditFocused();
    QWidget* target = QApplication::focusWidget();
    const QString text = PastedText(random_);
    QApplication::clipboard()->setText(text);
    if (random_.Chance(70)) QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    return done + "paste " + Shown(text) + " into " + Name(target);
  }

  std::string Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = form_.get();
    QTest::keyClick(target, key, modifiers);
    return std::string(QKeySequence(key).toString().toStdString()) + " in " + Name(target);
  }

  std::string ClickButton() {
    static const std::vector<int> kWeights = {6, 2, 2, 3, 2, 1, 1, 1, 1};
    QPushButton* button = nullptr;
    while (button == nullptr || button->isHidden()) {
      button = buttons_[static_cast<std::size_t>(random_.Weighted(kWeights))];
    }
    QTest::mouseClick(button, Qt::LeftButton);
    return "click " + Name(button);
  }

  // Opens the list with a click and picks an item with the arrow keys and
  // Enter, or gives up with Escape.
  std::string ChooseFromList() {
    const int which = random_.Below(3);
    QComboBox* combo = combos_[static_cast<std::size_t>(which)];
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* list = combo->view();
    if (!list->isVisible()) return "click " + Name(combo) + " (no list opened)";
    if (random_.Chance(5)) {
      QTest::keyClick(list, Qt::Key_Escape);
      return "open and close " + Name(combo);
    }
    const int item = random_.Below(combo->count());
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < item; ++i) QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    return "choose item " + std::to_string(item) + " of " + Name(combo);
  }

  // Keys on a combo box that has the focus but no open list; each move is
  // a choice of its own.
  std::string ComboKeys() {
    QComboBox* combo = combos_[static_cast<std::size_t>(random_.Below(3))];
    combo->setFocus(Qt::TabFocusReason);
    static const Qt::Key kKeys[] = {Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Home,
                                    Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
    const Qt::Key key = kKeys[random_.Below(6)];
    QTest::keyClick(combo, key);
    return "focus " + Name(combo) + ", key " + QKeySequence(key).toString().toStdString();
  }

  std::string ClickTable() {
    if (table_->isHidden()) return ClickButton();
    QWidget* cells = table_->viewport();
    const QPoint at(random_.Below(cells->width()), random_.Below(cells->height()));
    QTest::mouseClick(cells, Qt::LeftButton, Qt::NoModifier, at);
    return "click the table";
  }

  // The support points' circles and a point on each segment of U(t).
  std::vector<QPoint> Marks() const {
    std::vector<QPoint> marks;
    if (!form_->CurrentView().plots_shown) return marks;
    const std::vector<CanvasPoint> points = SupportPointMarks(form_->CurrentView());
    for (std::size_t k = 1; k < points.size(); ++k) marks.emplace_back(points[k].x, points[k].y);
    return marks;
  }
  QPoint SomewhereOnTheDrawing() {
    const std::vector<QPoint> marks = Marks();
    if (!marks.empty() && random_.Chance(90)) {
      const QPoint jitter(random_.Below(7) - 3, random_.Below(7) - 3);
      if (marks.size() > 1 && random_.Chance(30)) {
        const std::size_t k =
            static_cast<std::size_t>(random_.Below(static_cast<int>(marks.size()) - 1));
        return (marks[k] + marks[k + 1]) / 2 + jitter;
      }
      return random_.Pick(marks) + jitter;
    }
    return {200 + random_.Below(800), 20 + random_.Below(700)};
  }
  void SendMove(QPoint to, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers) {
    QMouseEvent move(QEvent::MouseMove, to, form_->mapToGlobal(to), Qt::NoButton, held, modifiers);
    QApplication::sendEvent(form_.get(), &move);
  }

  // A press on (or near) a point, a few moves, and one of the ways a drag
  // ends: the release, Escape, the menu, the focus going elsewhere. A move
  // without the button held afterwards must change nothing.
  std::string DragPoint() {
    const QPoint from = SomewhereOnTheDrawing();
    const Qt::KeyboardModifiers modifiers = random_.Chance(20) ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::mousePress(form_.get(), Qt::LeftButton, modifiers, from);
    QPoint at = from;
    const int moves = 1 + random_.Below(5);
    for (int i = 0; i < moves; ++i) {
      const int dx = random_.Chance(20) ? 0 : random_.Below(81) - 40;
      const int dy = random_.Chance(20) ? 0 : random_.Below(81) - 40;
      at += QPoint(dx, dy);
      SendMove(at, Qt::LeftButton, modifiers);
    }
    QCoreApplication::processEvents();
    std::string how;
    switch (random_.Weighted({60, 15, 10, 10, 5})) {
      case 0:
        QTest::mouseRelease(form_.get(), Qt::LeftButton, modifiers, at);
        return "drag from " + Where(from) + " to " + Where(at);
      case 1:
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form_.get(),
                        Qt::Key_Escape);
        how = "Escape";
        break;
      case 2: {
        QTimer::singleShot(0, form_.get(), [] {
          if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        });
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, form_->mapToGlobal(at));
        QApplication::sendEvent(form_.get(), &menu);
        BackToTheWindow();
        how = "the menu";
        break;
      }
      case 3:
        Enstuetz()->setFocus(Qt::MouseFocusReason);
        how = "the focus elsewhere";
        break;
      default:
        how = "a move without the button";
        break;
    }
    const SupportPoints ended = form_->Points();
    SendMove(at + QPoint(25, -25), Qt::NoButton, Qt::NoModifier);
    EXPECT_EQ(form_->Points(), ended) << "a move without the button held changed a point";
    QTest::mouseRelease(form_.get(), Qt::LeftButton, Qt::NoModifier, at + QPoint(25, -25));
    return "drag from " + Where(from) + " to " + Where(at) + ", ended by " + how;
  }

  std::string DoubleClick() {
    const QPoint at = SomewhereOnTheDrawing();
    QTest::mouseDClick(form_.get(), Qt::LeftButton, Qt::NoModifier, at);
    return "double click at " + Where(at);
  }

  // F3, then the keys that choose, move and remove the point on the drawing.
  std::string PointKeys() {
    BackToTheWindow();
    QTest::keyClick(form_.get(), Qt::Key_F3);
    static const Qt::Key kKeys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,    Qt::Key_Down,
                                    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Delete};
    std::string done = "F3";
    const int count = 1 + random_.Below(4);
    for (int i = 0; i < count; ++i) {
      const Qt::Key key = kKeys[random_.Below(7)];
      Qt::KeyboardModifiers modifiers = Qt::NoModifier;
      if (random_.Chance(35)) modifiers |= Qt::ControlModifier;
      if (random_.Chance(15)) modifiers |= Qt::ShiftModifier;
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form_.get();
      QTest::keyClick(target, key, modifiers);
      done += ", " + QKeySequence(key | modifiers).toString().toStdString();
    }
    return done + " in " + Name(QApplication::focusWidget());
  }

  // Ctrl+Z or Ctrl+Y where the focus is: the stack moves one step (unless
  // the edit with the focus takes the key for its own text) and keeps its
  // steps.
  std::string StepHistory(bool undo) {
    BackToTheWindow();
    EditHistory& history = form_->History();
    const std::size_t index = history.Done();
    const std::size_t count = history.Count();
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form_.get();
    const auto* edit = qobject_cast<QLineEdit*>(target);
    const bool own = edit != nullptr && (undo ? edit->isUndoAvailable() : edit->isRedoAvailable());
    const bool possible = undo ? history.CanUndo() : history.CanRedo();
    const bool typed = !own && possible && ValueTyped();
    const long errors = dialogs_.errors;
    QTest::keyClick(target, undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
    if (typed) {
      // The value typed is taken first, as a step of its own that drops the
      // steps undone, or refused with a message.
      ++typed_values_ended_;
      EXPECT_TRUE(!ValueTyped() || dialogs_.errors > errors) << "a value typed was left unchecked";
      Resynchronise();
      return std::string(undo ? "Ctrl+Z" : "Ctrl+Y") + " in " + Name(target) + " after typing";
    }
    EXPECT_EQ(history.Count(), count) << "an undo or redo changed the steps";
    EXPECT_EQ(history.Done(), own || !possible ? index : undo ? index - 1 : index + 1);
    Resynchronise();
    return std::string(undo ? "Ctrl+Z" : "Ctrl+Y") + " in " + Name(target) +
           (own ? " (the edit's own)" : "");
  }

  std::string OpenFile() {
    BackToTheWindow();
    if (random_.Chance(20)) {
      // Dropped onto the window.
      QMimeData data;
      data.setUrls({QUrl::fromLocalFile(files_.OpenFileName())});
      QDropEvent drop(QPointF(500, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(form_.get(), &drop);
      Resynchronise();
      return "drop a file";
    }
    QTest::keyClick(form_.get(), Qt::Key_O, Qt::ControlModifier);
    Resynchronise();
    return "Ctrl+O";
  }

  std::string Save() {
    BackToTheWindow();
    const bool as = random_.Chance(30);
    QTest::keyClick(form_.get(), Qt::Key_S,
                    as ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    return as ? "Ctrl+Shift+S" : "Ctrl+S";
  }

  // The task edited from the menu (its dialog answers at random) or shown
  // with F4.
  std::string Task() {
    if (random_.Chance(40)) {
      QTest::keyClick(form_.get(), Qt::Key_F4);
      return "F4";
    }
    for (QAction* action : form_->actions()) {
      if (action->text().toStdString() == MenuText("editTask")) action->trigger();
    }
    return "edit the task";
  }

  // The menu's English and back to German, in whatever state the session
  // is: the window takes every text again and the session is unchanged (the
  // checks after the action, in German, see the rest).
  std::string SwitchLanguage() {
    // A value typed and not yet checked is checked first; refused, the
    // language stays.
    const bool typed = ValueTyped();
    const SessionState before = form_->session().State();
    for (const Language language : {Language::kEnglish, Language::kGerman}) {
      form_->LanguageAction(language)->trigger();
      QCoreApplication::processEvents();
      if (typed && CurrentLanguage() != language) return "the language kept: a typed value refused";
      EXPECT_EQ(CurrentLanguage(), language);
      EXPECT_EQ(buttons_.back()->text().toStdString(), ControlText("Bende"));
    }
    EXPECT_TRUE(typed || form_->session().State() == before)
        << "a change of language changed the session";
    return "English and back";
  }

  // Saving, closing and the menu's language take a value typed and not yet
  // checked, as leaving its edit does, or refuse it with a message.
  void CheckTypedValueEnded(Action action, long errors_before) {
    if (action != Action::kSave && action != Action::kClose && action != Action::kLanguage) {
      return;
    }
    ++typed_values_ended_;
    EXPECT_TRUE(!ValueTyped() || dialogs_.errors > errors_before)
        << "a value typed was left unchecked";
  }

  // Where the window counts nothing as unsaved, the exercise's file holds
  // what it shows: after every undo and redo too.
  void CheckUnmodifiedIsTheFile() {
    const SessionState& state = form_->session().State();
    if (form_->History().Modified() || !state.file.exercise) return;
    ++unmodified_checked_;
    Session reopened;
    ASSERT_EQ(
        OpenIntoSession(reopened, ReadFileForOpening(QString::fromStdString(state.file.path))), "");
    EXPECT_TRUE(SameExercise(ExerciseOf(reopened.State()), ExerciseOf(state)))
        << "shown as saved, but the file holds another exercise";
  }

  // Every state saved opens again to the same exercise.
  void CheckSaved() {
    ++saves_reopened_;
    const SessionState& state = form_->session().State();
    Session reopened;
    EXPECT_EQ(
        OpenIntoSession(reopened, ReadFileForOpening(QString::fromStdString(state.file.path))), "");
    EXPECT_TRUE(SameExercise(ExerciseOf(reopened.State()), ExerciseOf(state)))
        << "the saved file opens to another exercise";
  }

  // The workshop beside the window, opened with F2 when it is not there;
  // afterwards the user goes back to the main window. (Shortcuts reach the
  // main window only while it is the active one, as the user's keys do.)
  WorkshopWindow* Workshop() {
    BackToTheWindow();
    auto* workshop = form_->findChild<WorkshopWindow*>();
    if (workshop == nullptr || !workshop->isVisible()) {
      const bool typed = ValueTyped();
      QTest::keyClick(form_.get(), Qt::Key_F2);
      workshop = form_->findChild<WorkshopWindow*>();
      // A value typed and refused keeps the workshop closed.
      if (typed && (workshop == nullptr || !workshop->isVisible())) return nullptr;
      // Shown and activated: its activation is over before the user goes
      // back, and cannot arrive later in the middle of another action.
      EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == workshop; }));
    }
    return workshop;
  }
  void BackToTheWindow() {
    // What the platform still has to say first: the offscreen platform
    // activates a list's popup late, after the list has closed.
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() != form_.get()) {
      form_->activateWindow();
      // The main window counts as active while its workshop is; it must
      // really be the active one.
      EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form_.get(); }));
    }
    // A desktop gives the focus back to where it was in the window, after
    // another window or a menu; the offscreen platform may leave it nowhere.
    if (QApplication::focusWidget() == nullptr && form_->focusWidget() != nullptr) {
      form_->focusWidget()->setFocus(Qt::ActiveWindowFocusReason);
    }
  }

  std::string WorkshopOrder() {
    WorkshopWindow* workshop = Workshop();
    if (workshop == nullptr) return "F2 (no workshop)";
    workshop->findChild<QTabWidget*>()->setCurrentIndex(0);
    std::string done;
    if (random_.Chance(50)) {
      const int order = random_.Below(201);
      workshop->findChild<QSpinBox*>(QStringLiteral("Werkstatt_N_Feld"))->setValue(order);
      done = "N = " + std::to_string(order);
    } else {
      auto* slider = workshop->findChild<QSlider*>(QStringLiteral("Werkstatt_N_Regler"));
      const Qt::Key key = random_.Chance(50) ? Qt::Key_Up : Qt::Key_PageDown;
      QTest::keyClick(slider, key);
      done = "N by the key " + QKeySequence(key).toString().toStdString();
    }
    CheckWorkshop(*workshop);
    BackToTheWindow();
    return "workshop: " + done;
  }

  std::string WorkshopPeriod() {
    WorkshopWindow* workshop = Workshop();
    if (workshop == nullptr) return "F2 (no workshop)";
    workshop->findChild<QTabWidget*>()->setCurrentIndex(1 + random_.Below(2));
    auto* slider = workshop->findChild<QSlider*>(QStringLiteral("Werkstatt_T_Regler"));
    const int position = random_.Below(slider->maximum() + 1);
    slider->setValue(position);
    CheckWorkshop(*workshop);
    BackToTheWindow();
    return "workshop: T slider at " + std::to_string(position);
  }

  std::string WorkshopWindowAction() {
    auto* workshop = form_->findChild<WorkshopWindow*>();
    if (workshop != nullptr && workshop->isVisible()) {
      workshop->close();
      ++workshop_closed_;
      BackToTheWindow();
      return "close the workshop";
    }
    Workshop();
    BackToTheWindow();
    return "F2";
  }

  // The shown page drawn again from its view: every value finite, every
  // coordinate on the page.
  void CheckWorkshop(const WorkshopWindow& workshop) {
    QCoreApplication::processEvents();
    const auto* pages = workshop.findChild<QTabWidget*>();
    const WorkshopCanvasWidget& canvas = workshop.Canvas(std::max(0, pages->currentIndex()));
    if (!canvas.isVisible()) return;
    ++workshop_drawings_checked_;
    RecordingSurface surface;
    const WorkshopView& view = WorkshopViewOf(canvas);
    DrawWorkshopView(surface, view);
    const WorkshopCanvas& size = view.canvas;
    for (const DrawCall& call : surface.Calls()) {
      for (int x : {call.x1, call.x2}) {
        ASSERT_TRUE(x >= -1 && x <= size.width + 1) << "workshop x " << x << " of " << call.text;
      }
      for (int y : {call.y1, call.y2}) {
        ASSERT_TRUE(y >= -1 && y <= size.height + 1) << "workshop y " << y << " of " << call.text;
      }
      EXPECT_FALSE(HasNotFinite(call.text)) << call.text;
    }
  }

  // Undo, redo and opened files set the whole pulse and the table as they
  // were: the watch over B_koeff and SG_koeff takes what they show now.
  void Resynchronise() {
    if (B_koeff()->isHidden()) {
      sure_hide_ = maybe_hide_ = ++event_;
    } else {
      period_chosen_ = ++event_;
    }
    table_toggled_ = true;
  }

  // What the undo steps hold of a state: the points in use, the title and
  // the task.
  struct Pulse {
    std::vector<long double> values;
    std::string title;
    std::string task;
    bool operator==(const Pulse&) const = default;
  };
  friend std::ostream& operator<<(std::ostream& out, const Pulse& pulse) {
    out.precision(21);
    for (long double value : pulse.values) out << value << " ";
    return out << "\"" << pulse.title << "\" \"" << pulse.task << "\"";
  }
  static Pulse PulseOf(const SessionState& state) {
    Pulse pulse{{static_cast<long double>(state.points.count)}, state.title, state.task};
    for (int k = 1; k <= state.points.count; ++k) {
      pulse.values.push_back(state.points.t[k]);
      pulse.values.push_back(state.points.u[k]);
    }
    return pulse;
  }

  // Every step undone leads back to the start's pulse, the steps redone up
  // to where the session ended (it may have ended with an undo) to the
  // end's.
  void UndoAndRedoEverything() {
    BackToTheWindow();
    const Pulse end = PulseOf(form_->session().State());
    EditHistory& history = form_->History();
    const std::size_t end_index = history.Done();
    while (history.CanUndo()) history.Undo();
    EXPECT_EQ(PulseOf(form_->session().State()), start_pulse_) << "undoing everything";
    while (history.Done() < end_index) history.Redo();
    EXPECT_EQ(PulseOf(form_->session().State()), end) << "redoing everything";
  }

  static std::string Where(QPoint at) {
    return "(" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")";
  }

  // After "Beenden" was answered with Yes the window is closed; the session
  // goes on in it, opened again.
  void ReopenIfClosed() {
    if (form_->isVisible()) return;
    ++reopened_;
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  }

  void RemoveSavedBitmaps() {
    QDir folder(bitmaps_.path());
    for (const QString& name : folder.entryList(QDir::Files)) {
      ++bitmaps_saved_;
      folder.remove(name);
    }
  }

  void CheckState() {
    const SupportPoints& points = form_->Points();
    ASSERT_GE(points.count, 0);
    ASSERT_LE(points.count, kMaxSupportPoints);

    // Every change of the points draws the view anew (or clears it).
    const PreparedSignal& drawn = form_->CurrentView().signal;
    EXPECT_EQ(drawn.count, points.count);
    EXPECT_EQ(drawn.t_calc, ComputationTimes(points));

    // Points that break the rules come from typing alone (a toggle or a
    // period draws them as typed); a preset, a file, a save and shaping on
    // the drawing never leave such points behind.
    if (!CheckSupportPoints(points).ok()) {
      EXPECT_TRUE(form_->History().Modified()) << "points that break the rules";
    }
    CheckUnmodifiedIsTheFile();
    CheckPanel();
    CheckVisibility();
    CheckTableTexts();
    CheckCanvas();
  }

  // Every edit but the one being typed into shows its value.
  void CheckPanel() {
    const SupportPoints& points = form_->Points();
    // The window keeps its focus widget while another window is active.
    const QWidget* focused = form_->focusWidget();
    for (int k = 1; k <= kMaxSupportPoints; ++k) {
      const EntryEdit* t = edits_[static_cast<std::size_t>(2 * (k - 1))];
      const EntryEdit* u = edits_[static_cast<std::size_t>(2 * (k - 1) + 1)];
      if (t != focused) {
        EXPECT_EQ(t->text().toStdString(), FormatSupportValue(points.t[k])) << k;
      }
      if (u != focused) {
        EXPECT_EQ(u->text().toStdString(), FormatSupportValue(points.u[k])) << k;
      }
      EXPECT_EQ(t->isEnabled(), u->isEnabled()) << k;
      if (k == 1) {
        EXPECT_TRUE(t->isEnabled());
      }
    }
    if (Enstuetz() != focused) {
      EXPECT_EQ(Enstuetz()->text().toStdString(), FormatCount(points.count));
    }
  }

  void CheckVisibility() {
    EXPECT_EQ(!B_sw()->isHidden(), form_->Scheme().white_background) << "B_sw";
    const bool button = !B_koeff()->isHidden();
    const bool grid = !table_->isHidden();
    if (grid) {
      EXPECT_TRUE(button) << "SG_koeff shown without B_koeff";
    }
    if (button) {
      EXPECT_GT(period_chosen_, sure_hide_)
          << "B_koeff shown though no period was chosen since the last preset, count or reset";
    } else {
      EXPECT_LE(period_chosen_, maybe_hide_)
          << "B_koeff hidden though a period was chosen and nothing has hidden it since";
    }
    if (grid != grid_shown_) {
      EXPECT_TRUE(table_toggled_ || !grid) << "SG_koeff shown without a click on B_koeff";
    }
    grid_shown_ = grid;
    table_toggled_ = false;
  }

  void CheckTableTexts() {
    for (int row = 0; row < table_->rowCount(); ++row) {
      for (int column = 0; column < table_->columnCount(); ++column) {
        const std::string text = table_->item(row, column)->text().toStdString();
        EXPECT_FALSE(HasNotFinite(text)) << "cell " << column << ", " << row << ": " << text;
      }
    }
  }

  // A changed drawing is drawn again from the window's state onto a
  // recording surface: every value it was drawn from must be finite and
  // every coordinate on the client area.
  void CheckCanvas() {
    const QImage& canvas = form_->Canvas();
    ASSERT_FALSE(canvas.isNull());
    ASSERT_EQ(canvas.deviceIndependentSize().toSize(), QSize(kClientWidth, kClientHeight));
    if (canvas == previous_canvas_) return;
    previous_canvas_ = canvas.copy();
    if (Blank(canvas)) return;
    ++drawings_checked_;

    const View view = ComputeView(form_->session().State());
    EXPECT_EQ(view.period, CB_T()->currentIndex());
    RecordingSurface surface;
    DrawView(surface, view);

    const DisplaySettings& settings = view.settings;
    EXPECT_TRUE(std::isfinite(settings.period_T) && std::isfinite(settings.fundamental_frequency));
    EXPECT_TRUE(std::isfinite(view.density_max) && std::isfinite(view.line_max));
    for (int i = kFirstDensitySample; i <= kLastDensitySample; ++i) {
      ASSERT_TRUE(std::isfinite(view.density.normalised[i]) &&
                  std::isfinite(view.density.shown[i].phase))
          << "density sample " << i;
    }
    if (view.period != kNoPeriod) {
      for (int n = kFirstHarmonic; n <= kLastHarmonic; ++n) {
        ASSERT_TRUE(std::isfinite(view.harmonics.normalised[n]) &&
                    std::isfinite(view.harmonics.shown[n].phase))
            << "coefficient " << n;
      }
    }
    for (const DrawCall& call : surface.Calls()) {
      // Only the clearing box reaches past the client area, to the window's
      // outer size and beyond.
      const bool clearing = call.kind == DrawKind::kRectangle;
      const int right = clearing ? 1024 : kClientWidth;
      const int bottom = clearing ? 786 : kClientHeight;
      for (int x : {call.x1, call.x2}) {
        ASSERT_TRUE(x >= 0 && x <= right) << "x " << x << " of " << call.text;
      }
      for (int y : {call.y1, call.y2}) {
        ASSERT_TRUE(y >= 0 && y <= bottom) << "y " << y << " of " << call.text;
      }
      EXPECT_FALSE(HasNotFinite(call.text)) << call.text;
    }
  }

  // Whether the canvas holds nothing but the window colour.
  bool Blank(const QImage& canvas) const {
    const Color window = form_->Scheme().window_color;
    const QRgb background = qRgb(RedOf(window), GreenOf(window), BlueOf(window));
    for (int y = 0; y < canvas.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
      for (int x = 0; x < canvas.width(); ++x) {
        if ((line[x] | 0xFF000000u) != background) return false;
      }
    }
    return true;
  }

  void PrintFigures(long done, double seconds) const {
    std::ostringstream out;
    out << "session: seed " << seed_ << ", " << done << " actions in " << seconds << " s\n";
    for (std::size_t i = 0; i < action_counts_.size(); ++i) {
      out << "session:   " << kActionNames[i] << ": " << action_counts_[i] << "\n";
    }
    for (const auto& [what, count] : dialogs_.figures) {
      out << "session:   dialog " << what << ": " << count << "\n";
    }
    static const char* kComboNames[] = {"CBwahl", "CB_T", "CB_fmax"};
    for (std::size_t c = 0; c < combos_.size(); ++c) {
      out << "session:   " << kComboNames[c] << " items chosen:";
      for (int item = 0; item < combos_[c]->count(); ++item) {
        const auto found = choices_.find({static_cast<int>(c), item});
        out << " " << (found == choices_.end() ? 0 : found->second);
      }
      out << "\n";
    }
    out << "session:   drawings checked: " << drawings_checked_
        << ", bitmaps saved: " << bitmaps_saved_ << ", window reopened: " << reopened_ << "\n";
    out << "session:   files asked to open: " << files_.opened
        << ", names asked to save: " << files_.saved << ", saves reopened: " << saves_reopened_
        << ", workshop pages checked: " << workshop_drawings_checked_
        << ", workshop closed: " << workshop_closed_
        << ", undo steps at the end: " << form_->History().Count() << "\n";
    out << "session:   typed values ended by save, close, undo or the menu: " << typed_values_ended_
        << ", unsaved states checked against their file: " << unmodified_checked_ << "\n";
    std::cout << out.str() << std::flush;
  }

  // The state a failure was found in, at full precision.
  void PrintSignal() const {
    const SupportPoints& points = form_->Points();
    std::ostringstream out;
    out.precision(21);
    out << "session: count " << points.count << ", f_max " << form_->Settings().f_max << ", linear "
        << form_->Settings().linear_scale << ", period item " << CB_T()->currentIndex() << "\n";
    const PointArray t_calc = ComputationTimes(points);
    for (int k = 1; k <= kMaxSupportPoints; ++k) {
      out << "session:   t " << points.t[k] << "  u " << points.u[k] << "  t_calc " << t_calc[k]
          << "\n";
    }
    std::cout << out.str();
  }

  const std::uint64_t seed_;
  const long actions_;
  Random random_;
  RandomDialogs dialogs_;
  FakeScreen screen_{QSize(1280, 1024), 96};
  OwnSettings settings_;
  QTemporaryDir bitmaps_;
  std::unique_ptr<MainWindow> form_;

  std::vector<EntryEdit*> edits_;  // Et1, Eu1, ... Et20, Eu20, Enstuetz
  std::vector<QComboBox*> combos_;
  std::vector<QPushButton*> buttons_;
  QList<QRadioButton*> radios_;
  QTableWidget* table_ = nullptr;

  long event_ = 0;
  long period_chosen_ = 0;
  long sure_hide_ = 0;
  long maybe_hide_ = 0;
  int count_seen_ = 0;
  bool table_toggled_ = false;
  bool grid_shown_ = false;
  QImage previous_canvas_;

  std::vector<long> action_counts_ = std::vector<long>(kActionWeights.size(), 0);
  std::map<std::pair<int, int>, long> choices_;
  long drawings_checked_ = 0;
  long bitmaps_saved_ = 0;
  long reopened_ = 0;
  std::deque<std::string> recent_;
  RandomFiles files_{random_};
  const Pulse start_pulse_ = PulseOf(Session().State());
  long saves_reopened_ = 0;
  long typed_values_ended_ = 0;
  long unmodified_checked_ = 0;
  long workshop_drawings_checked_ = 0;
  long workshop_closed_ = 0;
};

TEST_F(RandomSessionTest, EveryActionLeavesASoundWindow) {
  count_seen_ = form_->Points().count;
  CheckState();
  const auto start = std::chrono::steady_clock::now();
  long done = 0;
  for (; done < actions_ && !HasFailure(); ++done) {
    const int kind = random_.Weighted(kActionWeights);
    ++action_counts_[static_cast<std::size_t>(kind)];
    count_seen_ = form_->Points().count;
    std::ostringstream trace;
    trace << "seed " << seed_ << ", action " << done + 1 << ": ";
    // The trace is written as the action goes, so a failure inside it
    // shows how far it got.
    SCOPED_TRACE(trace.str() + kActionNames[kind]);
    const bool typed = ValueTyped();
    // The actions that end a typed value without leaving its edit (undo,
    // redo and opening resynchronise the watch themselves).
    const Action act = static_cast<Action>(kind);
    const bool ends_edit = act == Action::kSave || act == Action::kClose ||
                           act == Action::kLanguage || act == Action::kTask ||
                           act == Action::kWorkshopOrder || act == Action::kWorkshopPeriod ||
                           act == Action::kWorkshopWindow;
    const bool count_typed = typed && ends_edit && QApplication::focusWidget() == Enstuetz();
    const long errors = dialogs_.errors;
    const std::string what = Act(static_cast<Action>(kind));
    SCOPED_TRACE(what);
    if (typed) CheckTypedValueEnded(static_cast<Action>(kind), errors);
    if (count_typed) {
      // A count typed and taken by the action, without leaving its edit,
      // may have hidden B_koeff as leaving it would.
      maybe_hide_ = ++event_;
      if (form_->Points().count != count_seen_) sure_hide_ = event_;
      count_seen_ = form_->Points().count;
    }
    recent_.push_back(std::to_string(done + 1) + ": " + what);
    if (recent_.size() > 12) recent_.pop_front();
    ReopenIfClosed();
    RemoveSavedBitmaps();
    CheckState();
  }
  if (!HasFailure()) UndoAndRedoEverything();
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  PrintFigures(done, seconds.count());
  if (HasFailure()) {
    PrintSignal();
    for (const std::string& line : recent_) std::cout << "session: last actions " << line << "\n";
    std::cout << "session: replay with SPEKTRALYSE_SESSION_SEED=" << seed_
              << " SPEKTRALYSE_SESSION_ACTIONS=" << done << "\n";
  }
  EXPECT_EQ(done, actions_);
}

}  // namespace
}  // namespace spektralyse
