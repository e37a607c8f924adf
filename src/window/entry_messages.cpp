#include "entry_messages.h"

namespace spektralyse {
namespace {

constexpr std::string_view kIntro = "Ihre Eingabe   ";

std::string Compose(std::initializer_list<std::string_view> pieces) {
  std::string message;
  for (std::string_view piece : pieces) message += piece;
  return message;
}

}  // namespace

std::string ConversionFailedMessage(std::string_view text) {
  return Compose({kIntro, text, "\r", "ist keine zulässige Zahl!"});
}

std::string InvalidCharacterMessage(std::string_view text) {
  return Compose({kIntro, text, "\r", "enthält unzulässige Zeichen!"});
}

std::string OutOfRangeMessage(std::string_view text, std::string_view lower,
                              std::string_view upper) {
  return Compose({kIntro, text, "   liegt ausserhalb des zulässigen Wertebereiches!", "\r",
                  "                       ", lower, " <= Zahl <= ", upper});
}

}  // namespace spektralyse
