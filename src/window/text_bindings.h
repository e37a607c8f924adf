#pragma once

// The texts of a window's controls, set when the controls are built and set
// again whenever the program's language changes: each binding is the code
// that sets one control's text from the current catalogue.

#include <functional>
#include <utility>
#include <vector>

namespace spektralyse {

class TextBindings {
 public:
  // Sets the text now and again at every Apply.
  void Bind(std::function<void()> set_text) {
    set_text();
    bindings_.push_back(std::move(set_text));
  }
  void Apply() const {
    for (const std::function<void()>& set_text : bindings_) set_text();
  }

 private:
  std::vector<std::function<void()>> bindings_;
};

}  // namespace spektralyse
