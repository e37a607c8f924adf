#include "form_control.h"

#include <gtest/gtest.h>

namespace spektralyse {
namespace {

TEST(FormControl, NamesAndLookupAgree) {
  for (int c = static_cast<int>(Control::kCount); c <= static_cast<int>(Control::kTable); ++c) {
    const ControlId id{static_cast<Control>(c), 0};
    EXPECT_EQ(ControlNamed(ObjectName(id)), id) << ObjectName(id);
  }
  for (int k = 1; k <= 20; ++k) {
    EXPECT_EQ(ControlNamed(ObjectName({Control::kTime, k})), (ControlId{Control::kTime, k}));
    EXPECT_EQ(ControlNamed(ObjectName({Control::kVoltage, k})), (ControlId{Control::kVoltage, k}));
  }
  EXPECT_EQ(ObjectName({Control::kTime, 20}), "Et20");
  EXPECT_EQ(ObjectName({Control::kCompute, 0}), "Bstuetzende");
}

TEST(FormControl, NoControlForOtherNames) {
  for (const char* name : {"", "Et", "Et0", "Et21", "Et01", "Eu1x", "Ex1", "bende", "Form1"}) {
    EXPECT_FALSE(ControlNamed(name).has_value()) << name;
  }
}

}  // namespace
}  // namespace spektralyse
