// A long random session on the real widgets, as a restless user would work
// the window: anything typed or pasted into any edit (nothing, very long
// texts, umlauts, other scripts, control characters), Tab, Shift+Tab, Enter,
// clicks into edits, on the buttons and on the table, every item of the
// combo boxes chosen from the open list or with the keys, the scale, the
// toggles, "Rechnen" and the reset, and every question answered at random.
//
// After every action the window must be sound: the point count lies in
// 0 ... 20, the drawn signal is the session's own points, the panel
// shows the points, nothing that was drawn from or written into the table is
// not finite, every drawn coordinate lies on the drawing, and the rules for
// B_koeff, SG_koeff and B_sw hold.
//
// SPEKTRALYSE_SESSION_SEED and SPEKTRALYSE_SESSION_ACTIONS set the seed and
// the number of actions; a failure names both so the session can be replayed.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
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
#include <vector>

#include "entry_edit.h"
#include "main_window.h"
#include "number_text.h"
#include "recording_surface.h"
#include "scripted_dialogs.h"
#include "view.h"
#include "view_drawing.h"
#include "window_placement.h"

namespace spektralyse {
namespace {

constexpr std::uint64_t kDefaultSeed = 20150906;
constexpr long kDefaultActions = 5000;

std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  return std::strtoull(text, nullptr, 10);
}

class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  // 0 ... n - 1; the same sequence for a seed with every standard library.
  int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
  bool Chance(int percent) { return Below(100) < percent; }
  // An index into weights, drawn in proportion to them.
  int Weighted(const std::vector<int>& weights) {
    int total = 0;
    for (int w : weights) total += w;
    int r = Below(total);
    for (std::size_t i = 0; i < weights.size(); ++i) {
      if (r < weights[i]) return static_cast<int>(i);
      r -= weights[i];
    }
    return 0;
  }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
  }

 private:
  std::mt19937_64 engine_;
};

// Answers every dialog at random: questions with Yes, No or a closed box,
// messages with OK or a closed box. Tells the session what it answered.
class RandomDialogs final : public MessageDialogs {
 public:
  explicit RandomDialogs(Random& random) : random_(random) {}

  DialogAnswer Show(DialogType type, const std::string& text, DialogButtons buttons) override {
    return Answer(type, text, buttons);
  }
  DialogAnswer ShowAt(int, int, DialogType type, const std::string& text,
                      DialogButtons buttons) override {
    return Answer(type, text, buttons);
  }

  std::function<void(const std::string& text, DialogAnswer answer)> answered;
  std::map<std::string, long> figures;

 private:
  DialogAnswer Answer(DialogType type, const std::string& text, DialogButtons buttons) {
    DialogAnswer answer;
    if (buttons == DialogButtons::kYesNo) {
      static const DialogAnswer kAnswers[] = {DialogAnswer::kYes, DialogAnswer::kNo,
                                              DialogAnswer::kClosed};
      answer = kAnswers[random_.Weighted({2, 2, 1})];
    } else {
      answer = random_.Chance(20) ? DialogAnswer::kClosed : DialogAnswer::kOk;
    }
    static const char* kAnswerNames[] = {"OK", "Ja", "Nein", "geschlossen"};
    ++figures[DialogCaption(type).toStdString() + " / " + kAnswerNames[static_cast<int>(answer)]];
    if (answered) answered(text, answer);
    return answer;
  }

  Random& random_;
};

// Texts a user might type or paste into an edit.
QString NumberLikeText(Random& random) {
  static const std::vector<const char*> kSpecial = {
      "",           " ",       ".",       "+.",        "-",          "+",           "e3",
      "1e",         "1.2.3",   "0.5 ",    " 0.5",      "1",          "-1",          "0",
      "-0",         "1.00001", "-1.5",    "25",        "nan",        "inf",         "-inf",
      "NaN",        "1e5000",  "-1e5000", "1e-5000",   "1e4932",     "1e4933",      "4e-4951",
      "$A",         "0x14",    "x1F",     "$",         "0x",         "  7",         "  0",
      "21",         "2.5",     "2,5",     "$FFFFFFFF", "0x7FFFFFFF", "99999999999", "-2147483648",
      "2147483648", "0,25",    "1E-1",    "+0.000",    "-0.0000",    "  20"};
  switch (random.Below(4)) {
    case 0:
      return QString::fromLatin1(random.Pick(kSpecial));
    case 1: {  // a value, mostly in range, with a point or a comma
      const long double v = (random.Below(2400001) - 1200000) / 1000000.0L;
      QString text = QString::fromStdString(FormatFixed(v, 0, random.Below(9)));
      if (random.Chance(30)) text.replace('.', ',');
      if (random.Chance(10)) text += QStringLiteral("e-%1").arg(random.Below(6));
      return text;
    }
    case 2:  // a count
      return QString(random.Below(3), ' ') + QString::number(random.Below(30) - 5);
    default: {  // a few characters of anything typeable
      static const QString kPool = QStringLiteral("0123456789.,+-eE $xXabfzäöüßÄ€°µ§²½éçñ日本語Жя");
      QString text;
      const int length = random.Below(8);
      for (int i = 0; i < length; ++i) text += kPool[random.Below(static_cast<int>(kPool.size()))];
      return text;
    }
  }
}

// What only a paste brings in: control characters, characters outside the
// basic plane and very long texts.
QString PastedText(Random& random) {
  switch (random.Below(5)) {
    case 0: {
      static const std::vector<QString> kControls = {
          QStringLiteral("\t"),     QStringLiteral("\r"),     QStringLiteral("\n"),
          QString(QChar(0)),        QStringLiteral("\x1b"),   QStringLiteral("\x7f"),
          QStringLiteral("\u200b"), QStringLiteral("\u00a0"), QStringLiteral("\U0001F600")};
      QString text = NumberLikeText(random);
      const int count = 1 + random.Below(3);
      for (int i = 0; i < count; ++i) {
        text.insert(random.Below(static_cast<int>(text.size()) + 1), random.Pick(kControls));
      }
      return text;
    }
    case 1:  // a number written with thousands of digits
      return (random.Chance(50) ? QStringLiteral("0.") : QString()) +
             QString(1 + random.Below(20000), QChar('0' + random.Below(10))) + QStringLiteral("1");
    case 2:
      return QString(1 + random.Below(5000), random.Chance(50) ? ' ' : 'x');
    default:
      return NumberLikeText(random);
  }
}

// A short, printable form of a text for the trace of an action.
std::string Shown(const QString& text) {
  QString shown = QStringLiteral("\"");
  for (QChar c : text.left(24)) {
    shown += c.isPrint() ? QString(c) : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
  }
  shown += QStringLiteral("\"");
  if (text.size() > 24) shown += QStringLiteral(" (%1 characters)").arg(text.size());
  return shown.toStdString();
}

bool HasNotFinite(const std::string& text) {
  const QString lower = QString::fromStdString(text).toLower();
  return lower.contains(QStringLiteral("nan")) || lower.contains(QStringLiteral("inf"));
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
                                        "click the table"};
const std::vector<int> kActionWeights = {12, 20, 6, 3, 10, 3, 8, 16, 10, 5, 4, 2};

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
    ASSERT_TRUE(bitmaps_.isValid());
    dialogs_.answered = [this](const std::string& text, DialogAnswer answer) {
      if (answer == DialogAnswer::kYes && text.starts_with("Sie möchten alle Stützwerte")) {
        sure_hide_ = maybe_hide_ = ++event_;
      }
    };
    form_ = std::make_unique<MainWindow>(session_, dialogs_, screen_, bitmaps_.path());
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

  // One random action; returns what it did, for the trace.
  std::string Act(Action action) {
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
    }
    return {};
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

    CheckPanel();
    CheckVisibility();
    CheckTableTexts();
    CheckCanvas();
  }

  // Every edit but the one being typed into shows its value.
  void CheckPanel() {
    const SupportPoints& points = form_->Points();
    const QWidget* focused = QApplication::focusWidget();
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
  QTemporaryDir bitmaps_;
  Session session_;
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
    const std::string what = Act(static_cast<Action>(kind));
    SCOPED_TRACE(what);
    recent_.push_back(std::to_string(done + 1) + ": " + what);
    if (recent_.size() > 12) recent_.pop_front();
    ReopenIfClosed();
    RemoveSavedBitmaps();
    CheckState();
  }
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
