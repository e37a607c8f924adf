#include "window_placement.h"

namespace spektralyse {

WindowPosition PlaceWindow(int screen_width, int screen_height) {
  // C++ integer division truncates toward zero, as the placement requires.
  return {(screen_width - kWindowOuterWidth) / 2, (screen_height - 28 - kWindowOuterHeight) / 2};
}

}  // namespace spektralyse
