// Values typed into the workshop's spin boxes where any text can be typed
// (the page's): the program takes a whole number of the range, while it is
// typed too, and refuses anything else once the typing ends; an empty box
// is no number and keeps its value.

#include <gtest/gtest.h>

#include <sstream>

#include "program_script.h"

namespace spektralyse {
namespace {

constexpr char kOrder[] = "Werkstatt_N_Feld";
constexpr char kHarmonic[] = "Werkstatt_Harmonische";

class WorkshopTypingTest : public ::testing::Test {
 protected:
  int Value(const char* name) {
    for (const PageControlState& control : script_.program().LookAtFrame().workshop.controls) {
      if (control.name == name) return control.value;
    }
    ADD_FAILURE() << name;
    return -1;
  }
  std::string Shown() {
    std::string text = shown_.str();
    shown_.str({});
    return text;
  }

  std::ostringstream shown_;
  ProgramScript script_{".", shown_};
};

TEST_F(WorkshopTypingTest, AWholeNumberOfTheRangeIsTakenAndAnythingElseRefused) {
  Program& program = script_.program();
  EXPECT_TRUE(program.WorkshopControlTyped(kOrder, "4", false));
  EXPECT_TRUE(program.WorkshopControlTyped(kOrder, " 40 ", true));
  EXPECT_EQ(Value(kOrder), 40);
  EXPECT_EQ(Shown(), "");

  // While typing, what is no number yet changes nothing and says nothing.
  for (const char* typing : {"", "-", "4x"}) {
    EXPECT_FALSE(program.WorkshopControlTyped(kOrder, typing, false)) << typing;
  }
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(Value(kOrder), 40);

  // Finished: nothing keeps the value; the rest is refused with the range.
  EXPECT_FALSE(program.WorkshopControlTyped(kOrder, "", true));
  EXPECT_EQ(Shown(), "");
  for (const char* refused : {"-5", "\u22125", "201", "2.5", "zehn"}) {
    EXPECT_FALSE(program.WorkshopControlTyped(kOrder, refused, true)) << refused;
    EXPECT_EQ(Shown(), std::string("{\"dialog\":\"Ihre Eingabe »") + refused +
                           "« ist keine ganze Zahl von 0 bis 200.\",\"answer\":\"ok\"}\n");
  }
  EXPECT_EQ(Value(kOrder), 40);
}

TEST_F(WorkshopTypingTest, ASpinBoxsSpecialTextIsItsLowestValue) {
  Program& program = script_.program();
  ASSERT_TRUE(program.WorkshopControlTyped(kHarmonic, "7", true));
  EXPECT_EQ(Value(kHarmonic), 7);
  EXPECT_TRUE(program.WorkshopControlTyped(kHarmonic, "keine", true));
  EXPECT_EQ(Value(kHarmonic), -1);
  EXPECT_FALSE(program.WorkshopControlTyped("Werkstatt_Unbekannt", "1", true));
}

}  // namespace
}  // namespace spektralyse
