#include "list_texts.h"

#include <array>
#include <cassert>

#include "presets.h"
#include "translation.h"
#include "view_choices.h"

namespace spektralyse {
namespace {

constexpr std::array<const char*, kPresetCount> kPresetNames = {
    QT_TRANSLATE_NOOP("spektralyse", "1 : Ger. Rechteck: dt = 1.999 s "),
    QT_TRANSLATE_NOOP("spektralyse", "2 : Ger. Rechteck: dt = 1 s"),
    QT_TRANSLATE_NOOP("spektralyse", "3 : Ger. Rechteck: dt = 1/2 s"),
    QT_TRANSLATE_NOOP("spektralyse", "4 : Ger. Rechteck: dt = 1/4 s "),
    QT_TRANSLATE_NOOP("spektralyse", "5 : Ung. Dreieck: dt = 2 s "),
    QT_TRANSLATE_NOOP("spektralyse", "6 : Ung. Dreieck: dt = 1 s"),
    QT_TRANSLATE_NOOP("spektralyse", "7 : Ung. Trapez: dt = 2 s"),
    QT_TRANSLATE_NOOP("spektralyse", "8 : Ung. Trapez: dt = 1 s"),
    QT_TRANSLATE_NOOP("spektralyse", "9 : Ung. Sinusimpuls: dt = 2 s"),
    QT_TRANSLATE_NOOP("spektralyse", "10 : Ger. Dreieck: dt = 2 s"),
    QT_TRANSLATE_NOOP("spektralyse", "11 : 1-cos² Impuls: dt = 2 s"),
    QT_TRANSLATE_NOOP("spektralyse", "12 : Ger. Trapez: dt = 2 s"),
    QT_TRANSLATE_NOOP("spektralyse", "13 : Rechteck: dt = 1 s"),
    QT_TRANSLATE_NOOP("spektralyse", "14 : Dreieck: dt = 1 s"),
    QT_TRANSLATE_NOOP("spektralyse", "15 : Ger. Doppel-Rechteck"),
    QT_TRANSLATE_NOOP("spektralyse", "16 : Allgemeines Signal"),
};

// The blanks are part of the items, as the list shows them.
constexpr std::array<const char*, kPeriodChoiceCount> kPeriodItems = {
    "   2 s  ", "   2.5 s", "   3 s", "   3.5 s", "   4 s", "   5 s", "   6 s", "   8 s", " 10 s  ",
};

constexpr std::array<const char*, kFrequencyRangeCount> kFrequencyItems = {
    "  f max = 0.25 Hz", "  f max = 0.5 Hz", "  f max = 1 Hz", "  f max = 2 Hz", "  f max = 5 Hz",
};

constexpr std::array<const char*, 2> kScaleItems = {
    QT_TRANSLATE_NOOP("spektralyse", "linear ( 0 ... 1 )"),
    QT_TRANSLATE_NOOP("spektralyse", "log. ( -60 dB ... 0 dB )"),
};

template <std::size_t N>
QString Item(const std::array<const char*, N>& items, int index) {
  assert(index >= 0 && index < static_cast<int>(N));
  return Tr(items[static_cast<std::size_t>(index)]);
}

}  // namespace

QString PresetName(int index) { return Item(kPresetNames, index); }

QString PeriodItemText(int choice) { return Item(kPeriodItems, choice); }

QString FrequencyItemText(int range) { return Item(kFrequencyItems, range); }

QString ScaleItemText(int item) { return Item(kScaleItems, item); }

}  // namespace spektralyse
