#include "frame.h"

#include <algorithm>

namespace spektralyse {

const ControlState* Frame::Control(std::string_view name) const {
  const auto found = std::find_if(controls.begin(), controls.end(),
                                  [name](const ControlState& c) { return c.name == name; });
  return found == controls.end() ? nullptr : &*found;
}

const ActionState& Frame::ActionOf(Action action) const {
  return *std::find_if(actions.begin(), actions.end(),
                       [action](const ActionState& a) { return a.action == action; });
}

}  // namespace spektralyse
