#pragma once

// What a restless user brings to the window, for the random session: a
// seeded source of choices, dialogs answered at random, and texts typed or
// pasted into the edits.

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "message_dialogs.h"
#include "number_text.h"

namespace spektralyse {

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
// the question about unsaved points with save, discard, cancel or a closed
// box, messages with OK or a closed box. Tells the session what it answered.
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
  void ShowTask(const ExerciseTexts&) override { ++figures["Aufgabe angezeigt"]; }
  // A cancelled edit, no change, a short title and task, or a task long
  // enough to need wrapping and scrolling.
  std::optional<ExerciseTexts> EditTask(const ExerciseTexts& texts) override {
    switch (random_.Below(4)) {
      case 0:
        ++figures["Aufgabe / Abbrechen"];
        return std::nullopt;
      case 1:
        ++figures["Aufgabe / unverändert"];
        return texts;
      case 2:
        ++figures["Aufgabe / kurz"];
        return ExerciseTexts{"Dreieck", "Wo liegt die erste Nullstelle von |U(f)|?"};
      default:
        ++figures["Aufgabe / lang"];
        return ExerciseTexts{"Rechteck \"breit\" – Ü", std::string(351, 'x') + "\n\tÄnderung"};
    }
  }

  // A choice at random, now and then cancelled; a text asked for: the
  // suggestion, nothing, or words.
  std::optional<int> Choose(const std::string&, const std::vector<std::string>& choices) override {
    if (choices.empty() || random_.Chance(15)) {
      ++figures["Auswahl / Abbrechen"];
      return std::nullopt;
    }
    ++figures["Auswahl"];
    return random_.Below(static_cast<int>(choices.size()));
  }
  std::optional<std::string> AskText(const std::string&, const std::string& suggested) override {
    ++figures["Texteingabe"];
    switch (random_.Below(4)) {
      case 0:
        return std::nullopt;
      case 1:
        return std::string("bis morgen");
      default:
        return suggested;
    }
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
    } else if (buttons == DialogButtons::kSaveDiscardCancel) {
      static const DialogAnswer kAnswers[] = {DialogAnswer::kSave, DialogAnswer::kDiscard,
                                              DialogAnswer::kCancel, DialogAnswer::kClosed};
      answer = kAnswers[random_.Weighted({2, 2, 1, 1})];
    } else {
      answer = random_.Chance(20) ? DialogAnswer::kClosed : DialogAnswer::kOk;
    }
    static const char* kAnswerNames[] = {"OK",        "Ja",        "Nein",     "geschlossen",
                                         "Speichern", "Verwerfen", "Abbrechen"};
    ++figures[DialogCaption(type).toStdString() + " / " + kAnswerNames[static_cast<int>(answer)]];
    if (type == DialogType::kError) ++errors;
    if (answered) answered(text, answer);
    return answer;
  }

 public:
  long errors = 0;  // error messages shown

 private:
  Random& random_;
};

// Texts a user might type or paste into an edit.
inline QString NumberLikeText(Random& random) {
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
inline QString PastedText(Random& random) {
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
inline std::string Shown(const QString& text) {
  QString shown = QStringLiteral("\"");
  for (QChar c : text.left(24)) {
    shown += c.isPrint() ? QString(c) : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
  }
  shown += QStringLiteral("\"");
  if (text.size() > 24) shown += QStringLiteral(" (%1 characters)").arg(text.size());
  return shown.toStdString();
}

inline bool HasNotFinite(const std::string& text) {
  const QString lower = QString::fromStdString(text).toLower();
  return lower.contains(QStringLiteral("nan")) || lower.contains(QStringLiteral("inf"));
}

}  // namespace spektralyse
