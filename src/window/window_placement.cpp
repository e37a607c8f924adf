#include "window_placement.h"

namespace spektralyse {
namespace {

constexpr const char* kHintIntro = "Für einen optimalen Betrieb des Programms  SPEKTRALYSE\r";
constexpr const char* kOneSetting = "ist die folgende Eistellung für die Anzeige erforderlich:\r\r";
constexpr const char* kTwoSettings =
    "sind die folgenden Eistellungen für die Anzeige erforderlich:\r\r";
constexpr const char* kResolution = "  +  Minimalauflösung   1024 pixel * 768 pixel \r";
constexpr const char* kSmallFont = "  +  Systemschrift   k l e i n   ( 96 dpi )\r";

}  // namespace

std::optional<std::string> ScreenHint(bool is_96_dpi, int screen_width, int screen_height) {
  const bool small = screen_width < 1024 || screen_height < 768;
  if (is_96_dpi && !small) return std::nullopt;
  std::string hint = kHintIntro;
  if (is_96_dpi) return hint + kOneSetting + kResolution + "\r";
  if (small) return hint + kTwoSettings + kResolution + kSmallFont + "\r";
  return hint + kOneSetting + kSmallFont + "\r";
}

WindowPosition PlaceWindow(int screen_width, int screen_height) {
  // C++ integer division truncates toward zero, as the placement requires.
  return {(screen_width - kWindowOuterWidth) / 2, (screen_height - 28 - kWindowOuterHeight) / 2};
}

std::string WindowCaption() {
  return "   PROGRAMM   SPEKTRALYSE    Lehrprogramm Signale und Systeme   Version 07.01   Stand "
         "06.09.15";
}

}  // namespace spektralyse
