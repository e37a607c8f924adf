#pragma once

// The answers a test's dialogs give to a choice and to a text asked for,
// from a script, and what was offered to choose from (the form's tests and
// the window's share it).

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace spektralyse {

class ScriptedChoices {
 public:
  // The next answer; none left: the first choice.
  std::optional<int> NextChoice(const std::vector<std::string>& offered) {
    offers.push_back(offered);
    if (choices.empty()) return 0;
    const std::optional<int> answer = choices.front();
    choices.pop_front();
    return answer;
  }
  // The next answer; none left: the suggestion.
  std::optional<std::string> NextText(const std::string& suggested) {
    if (texts.empty()) return suggested;
    const std::optional<std::string> answer = texts.front();
    texts.pop_front();
    return answer;
  }

  std::deque<std::optional<int>> choices;        // nullopt: cancelled
  std::deque<std::optional<std::string>> texts;  // nullopt: cancelled
  std::vector<std::vector<std::string>> offers;
};

}  // namespace spektralyse
