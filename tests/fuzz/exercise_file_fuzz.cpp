// Fuzzes opening a file: any bytes, as an exercise (.spk) and as measured
// points, judged and opened into a session as every view opens what it
// read (opened_file.h). Whatever the bytes, nothing crashes, a refused file
// has its message and leaves the session unchanged, and an exercise that
// opened saves to a text that reads back to the same exercise.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "exercise_file.h"
#include "opened_file.h"
#include "session.h"

namespace {

using namespace spektralyse;

void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

bool SameExercise(const Exercise& a, const Exercise& b) {
  if (a.points.size() != b.points.size()) return false;
  for (std::size_t k = 0; k < a.points.size(); ++k) {
    if (a.points[k].t != b.points[k].t || a.points[k].u != b.points[k].u) return false;
  }
  return a.title == b.title && a.task == b.task && a.preset == b.preset && a.period == b.period &&
         a.frequency_range == b.frequency_range && a.linear_scale == b.linear_scale &&
         a.white_background == b.white_background && a.table == b.table && a.measured == b.measured;
}

void OpenAs(const char* name, std::string_view bytes) {
  Session session;
  const SessionState start = session.State();
  const std::string refusal = OpenIntoSession(session, FileFromText(name, bytes));
  if (!refusal.empty()) {
    if (!(session.State().points == start.points) || session.State().preset != start.preset) {
      Fail("a refused file changed the session");
    }
    return;
  }
  const Exercise exercise = ExerciseOf(session.State());
  const ReadExercise again = ParseExerciseText(ExerciseText(exercise));
  if (!again.verdict.ok() || !SameExercise(again.exercise, exercise)) {
    Fail("a saved exercise does not read back to itself");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  OpenAs("uebung.spk", bytes);
  OpenAs("messwerte.csv", bytes);
  return 0;
}
