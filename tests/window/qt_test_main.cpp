// GoogleTest with the program's QApplication around it, for the tests of real
// widgets.

#include <gtest/gtest.h>

#include "application.h"

int main(int argc, char** argv) {
  // Listing the tests at build time needs no display; the X11 runs say xcb.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  spektralyse::Application application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
