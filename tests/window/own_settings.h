#pragma once

// The settings the window keeps between runs (the language chosen in the
// menu) in a folder of this test's own. Test programs run side by side: one
// switching the language must not change what another reads back.

#include <QSettings>
#include <QTemporaryDir>

namespace spektralyse {

class OwnSettings {
 public:
  OwnSettings() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path()); }
  bool IsValid() const { return folder_.isValid(); }

 private:
  QTemporaryDir folder_;
};

}  // namespace spektralyse
