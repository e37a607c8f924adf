// GoogleTest with the program's QApplication around it: the renderer's window
// is a real Form1 on the offscreen platform.

#include <gtest/gtest.h>

#include "application.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  spektralyse::Application application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
