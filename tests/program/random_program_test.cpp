// The program driven at random for a long time, as both faces drive it:
// anything typed into the edits, every item of the lists, the buttons and
// the actions, the drawing's pointer and keys, exercises and measured
// points opened (broken ones too), the workshop's pages and controls, and
// every question answered at random. Each command goes through the script
// runner (program_script.h), so a failure prints the last commands as a
// script that replays it.
//
// After every command the frame must be sound: the same controls, the point
// count within 0 ... 20, no number of the table or the workshop that is not
// finite, the mark on the drawing, every workshop control within its range,
// undo and redo taking a step each; now and then the spectrum's numbers
// are checked too. At the end every step is undone, which leads back to the
// start's points, and redone, which leads to the end's.
//
// SPEKTRALYSE_PROGRAM_SEED and SPEKTRALYSE_PROGRAM_ACTIONS set the seed and
// the number of commands.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "form_description.h"
#include "program_script.h"
#include "spectrum_csv.h"
#include "view.h"

namespace spektralyse {
namespace {

constexpr std::uint64_t kDefaultSeed = 20261218;
constexpr long kDefaultActions = 50000;
constexpr long kSpectrumEvery = 997;

long EnvironmentNumber(const char* name, long otherwise) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::atol(text) : otherwise;
}

bool HasNotFinite(const std::string& text) {
  for (const char* word : {"nan", "NaN", "inf", "Inf"}) {
    if (text.find(word) != std::string::npos) return true;
  }
  return false;
}

class RandomCommands {
 public:
  explicit RandomCommands(std::uint64_t seed) : engine_(seed) {}

  int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
  }

  // An answer to a dialog whose default answer is given.
  std::string Answer(const std::string& otherwise) {
    if (otherwise == "yes") return Pick<std::string>({"yes", "no", "closed"});
    if (otherwise == "discard") return Pick<std::string>({"save", "discard", "cancel", "closed"});
    if (otherwise == "ok") return Below(5) == 0 ? "closed" : "ok";
    if (otherwise == "1") return Pick<std::string>({"1", "2", "3", "cancel"});
    return Below(4) == 0 ? "cancel" : otherwise;
  }

  std::string Next(const Frame& frame) {
    switch (Below(11)) {
      case 0:
      case 1:
        return "edit " + Pick(edits_) + " " + NumberText();
      case 2:
        return List();
      case 3:
        return "click " + Pick<std::string>({"Bstuetzende", "Bstuetzende", "Bstuetzreset",
                                             "B_koeff", "B_sw", "Bhintergrund", "B_info_oben",
                                             "B_info_unten", "RGlinear", "Bdruck"});
      case 4:
        return "trigger " +
               Pick<std::string>({"undo", "undo", "redo", "editOnDrawing", "workshop", "german",
                                  "english", "save", "showTask", "editTask"});
      case 5:
      case 6:
        return Pointer();
      case 7:
        return "key " +
               Pick<std::string>(
                   {"left", "right", "up", "down", "pageup", "pagedown", "delete", "escape"}) +
               Pick<std::string>({"", "", " shift", " control"});
      case 8:
        return "open " +
               Pick<std::string>({"rectangle.spk", "broken.spk", "two_columns.csv", "record.csv"}) +
               " " +
               Pick<std::string>({"rectangle.spk", "broken.spk", "two_columns.csv", "record.csv"});
      default:
        return Workshop(frame);
    }
  }

 private:
  std::string NumberText() {
    static const std::vector<std::string> kTexts = {
        "",    "0",    "1",     "-1",    "0,5", "-0.25", "1.5", "2",   "10",
        "abc", "1e3",  "-1e-3", "nan",   "inf", "0.999", "+.5", "20",  "21",
        "3",   "-3.5", "7,25",  "1e400", "-0",  " 0.1 ", "4",   "1.25"};
    if (Below(3) == 0) return std::to_string(Below(4001) / 1000.0 - 2.0);
    return Pick(kTexts);
  }
  std::string List() {
    const std::string& name = Pick(lists_);
    const int items = static_cast<int>(ControlItems(name).size());
    return "list " + name + " " + std::to_string(Below(items));
  }
  std::string Pointer() {
    const std::string x = std::to_string(Below(kFormWidth));
    const std::string y = std::to_string(Below(kFormHeight));
    switch (Below(5)) {
      case 0:
        return "press " + x + " " + y;
      case 1:
      case 2:
        return "move " + x + " " + y + (Below(3) == 0 ? "" : " held");
      case 3:
        return Below(4) == 0 ? "leave" : "release";
      default:
        return "double " + x + " " + y;
    }
  }
  std::string Workshop(const Frame& frame) {
    const WorkshopFrame& workshop = frame.workshop;
    switch (Below(6)) {
      case 0:
        return "page " + std::to_string(Below(static_cast<int>(workshop.tabs.size())));
      case 1:
      case 2: {
        const PageControlState& control = Pick(workshop.controls);
        return "set " + control.name + " " + std::to_string(Below(1200) - 100);
      }
      case 3:
        return Below(3) == 0 ? "pointer-left"
                             : "pointer " + std::to_string(Below(1000)) + " " +
                                   std::to_string(Below(560)) + (Below(2) ? " pressed" : "");
      case 4:
        return Below(4) == 0 ? "closed" : "play";
      default:
        return "draw-workshop " + std::to_string(workshop.page);
    }
  }

  std::mt19937_64 engine_;
  const std::vector<std::string> lists_ = {"CBwahl", "CB_T", "CB_fmax"};
  const std::vector<std::string> edits_ = [] {
    std::vector<std::string> names = {"Enstuetz", "Enstuetz"};
    for (int k = 1; k <= 20; ++k) {
      names.push_back("Et" + std::to_string(k));
      names.push_back("Eu" + std::to_string(k));
    }
    return names;
  }();
};

class RandomProgramTest : public ::testing::Test {
 protected:
  // The last commands, as a script that replays them.
  std::string Replay() const {
    std::string text = "seed " + std::to_string(seed_) + ", the last commands:\n";
    for (const std::string& line : last_) text += "  " + line + "\n";
    return text;
  }

  void CheckFrame(const Frame& frame, const std::set<std::string>& names) {
    std::set<std::string> shown;
    for (const ControlState& control : frame.controls) shown.insert(control.name);
    ASSERT_EQ(shown, names) << Replay();
    const SessionState& state = script_.program().State();
    ASSERT_TRUE(state.points.count >= 0 && state.points.count <= kMaxSupportPoints) << Replay();
    for (const auto& row : frame.table) {
      for (const std::string& cell : row) ASSERT_FALSE(HasNotFinite(cell)) << cell << Replay();
    }
    if (frame.mark) {
      ASSERT_TRUE(frame.mark->x >= 0 && frame.mark->x <= kFormWidth && frame.mark->y >= 0 &&
                  frame.mark->y <= kFormHeight)
          << Replay();
    }
    const WorkshopFrame& workshop = frame.workshop;
    ASSERT_TRUE(workshop.page >= 0 && workshop.page < static_cast<int>(workshop.tabs.size()));
    for (const PageReadout& readout : workshop.readouts) {
      ASSERT_TRUE(std::isfinite(readout.value)) << readout.name << Replay();
    }
    const WorkshopController& controller = script_.program().Workshop();
    for (int page = 0; page < controller.PageCount(); ++page) {
      for (const PageControl& control : controller.Page(page).Controls()) {
        if (control.kind != PageControlKind::kSlider && control.kind != PageControlKind::kSpinBox) {
          continue;
        }
        const auto state_of =
            std::ranges::find(workshop.controls, control.name, &PageControlState::name);
        ASSERT_NE(state_of, workshop.controls.end());
        ASSERT_TRUE(state_of->value >= control.minimum && state_of->value <= control.maximum)
            << control.name << " " << state_of->value << Replay();
      }
    }
  }

  const std::uint64_t seed_ =
      static_cast<std::uint64_t>(EnvironmentNumber("SPEKTRALYSE_PROGRAM_SEED", kDefaultSeed));
  std::ostringstream shown_;
  ProgramScript script_{SPEKTRALYSE_SCRIPTS, shown_};
  std::deque<std::string> last_;
};

TEST_F(RandomProgramTest, EveryCommandLeavesASoundFrame) {
  RandomCommands random(seed_);
  script_.ports().SetAnswerSource(
      [&](const std::string& otherwise) { return random.Answer(otherwise); });
  Program& program = script_.program();
  const SupportPoints start = program.State().points;
  Frame frame = program.TakeFrame();
  std::set<std::string> names;
  for (const ControlState& control : frame.controls) names.insert(control.name);

  const long actions = EnvironmentNumber("SPEKTRALYSE_PROGRAM_ACTIONS", kDefaultActions);
  long undone = 0;
  // What the run reached, so that it cannot pass by doing nothing.
  std::set<int> counts;
  long dialogs = 0;
  long readouts = 0;
  for (long k = 0; k < actions; ++k) {
    const std::string command = random.Next(frame);
    last_.push_back(command);
    if (last_.size() > 40) last_.pop_front();
    const bool could_undo = program.History().CanUndo();
    const bool could_redo = program.History().CanRedo();
    ASSERT_TRUE(script_.Run(command)) << Replay();
    dialogs += shown_.str().starts_with("{\"dialog\"");
    shown_.str({});
    if (command == "trigger undo" && could_undo && !program.Dragging()) {
      ASSERT_TRUE(program.History().CanRedo()) << Replay();
      ++undone;
    }
    if (command == "trigger redo" && could_redo) {
      ASSERT_TRUE(program.History().CanUndo()) << Replay();
    }
    frame = program.TakeFrame();
    ASSERT_NO_FATAL_FAILURE(CheckFrame(frame, names));
    counts.insert(program.State().points.count);
    readouts += !frame.workshop.readouts.empty();
    if (k % kSpectrumEvery == 0) {
      ASSERT_FALSE(HasNotFinite(SpectrumCsv(ComputeView(program.State())))) << Replay();
    }
  }
  EXPECT_GT(undone, actions / 100);
  EXPECT_GE(counts.size(), 10u);
  EXPECT_GT(dialogs, actions / 100);
  EXPECT_GT(readouts, actions / 100);

  // Back to the start's points by undoing every step, and forward again.
  script_.Run("release");
  const SupportPoints end = program.State().points;
  EditHistory& history = program.History();
  while (history.CanUndo()) history.Undo();
  EXPECT_EQ(program.State().points, start) << Replay();
  while (history.CanRedo()) history.Redo();
  EXPECT_EQ(program.State().points, end) << Replay();
}

}  // namespace
}  // namespace spektralyse
