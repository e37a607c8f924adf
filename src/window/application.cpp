#include "application.h"

namespace spektralyse {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // Built into every Qt Widgets; where it were missing the default stays.
  setStyle(QStringLiteral("Windows"));
}

}  // namespace spektralyse
