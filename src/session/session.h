#pragma once

// The session: one run's state and the operations that change it. Every
// view (the window, the workshop, the renderer) changes the state through
// these operations alone and learns of each change from a notification.
//
// An operation enforces the rules that apply to it and returns a verdict;
// it never shows anything. The order of its effects is the window's: an
// accepted typed entry, for example, clears the preset and period choices
// and the plots, which stay empty until "Rechnen" or another choice draws
// again. Every operation that draws again sets the points in use from the
// count (the voltages beyond it become 0) and, with a period chosen, refills
// the coefficient table.

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "consistency_rules.h"
#include "entry_rules.h"
#include "exercise.h"
#include "point_shaping.h"
#include "session_state.h"

namespace spektralyse {

// What an operation changed, for the views to follow.
enum SessionChange : unsigned {
  kPointsChanged = 1u << 0,   // points, count, the edits in use
  kChoicesChanged = 1u << 1,  // preset, period, frequency range, scale
  kSchemeChanged = 1u << 2,   // the colour state
  kTableChanged = 1u << 3,    // the table and its button shown or hidden
  kPlotsChanged = 1u << 4,    // the plots drawn again or cleared
  kFileChanged = 1u << 5,     // the file the state belongs to
  kTextsChanged = 1u << 6,    // the exercise's title and task
};

// The verdict on a typed entry; the value is stored only when problem is kNone.
struct EntryVerdict {
  EntryProblem problem = EntryProblem::kNone;
  EntryKind kind = EntryKind::kValue;
  std::string text;  // the entry as its message quotes it
  bool accepted() const { return problem == EntryProblem::kNone; }
};

// The verdict on opening an exercise or measured points: the first point
// whose number the entry rules refuse, a count outside 2 ... 20, the rule
// the points break as a whole, or points that are not those of the preset
// the exercise names.
enum class OpenProblem { kNone, kEntry, kPointCount, kRule, kNotThePreset };

struct OpenVerdict {
  OpenProblem problem = OpenProblem::kNone;
  int point = 0;      // kEntry: the point (1 ... 20) whose number was refused
  bool time = false;  // kEntry: its time (else its voltage)
  EntryVerdict entry;
  int count = 0;  // kPointCount
  ConsistencyVerdict rule;
  bool ok() const { return problem == OpenProblem::kNone; }
};

class Session {
 public:
  using Listener = std::function<void(unsigned changes)>;

  // The start of every run: the first preset drawn, f_max = 5 Hz, the linear
  // scale, no period, the white coloured scheme, the table hidden.
  Session();
  // A run that goes on from a state another session reached.
  explicit Session(SessionState state) : state_(std::move(state)) {}

  const SessionState& State() const { return state_; }

  // The listener is called after every operation with what it changed,
  // until it is unsubscribed with the number returned here.
  int Subscribe(Listener listener);
  void Unsubscribe(int subscription);

  // A preset chosen: its points, no period, f_max 5 Hz, the table and its
  // button hidden, drawn; the state belongs to no file and has no title or
  // task.
  void LoadPreset(int index);
  // The time or voltage of point k (1 ... 20) from its typed text.
  EntryVerdict SetTimeFromText(int k, std::string_view text);
  EntryVerdict SetVoltageFromText(int k, std::string_view text);
  // The number of points from its typed text (2 ... 20).
  EntryVerdict SetCountFromText(std::string_view text);
  // Every point to 0 and the count to 0, after the user confirmed it.
  void ResetPoints();
  // "Rechnen": the points checked as a whole, drawn when they pass.
  ConsistencyVerdict Compute();

  // An exercise replaces the points and the view; measured points replace
  // the points alone (no preset is shown as chosen), the view stays. Either
  // goes through the rules of typed entries, the count and the points as a
  // whole, and changes nothing unless all hold; then it is drawn, and the
  // state belongs to the file it came from.
  OpenVerdict OpenExercise(const Exercise& exercise, FileOrigin file = {});
  OpenVerdict OpenPoints(const std::vector<WrittenPoint>& points, FileOrigin file = {},
                         MeasuredScale measured = {});
  // The state was saved as it is, as the exercise file given.
  void MarkSaved(FileOrigin file);
  // The exercise's title and task as a teacher writes them; the exercise
  // then counts as changed. False where both were already so.
  bool SetExerciseTexts(std::string title, std::string task);

  // The pulse shaped by hand on the drawing (see point_shaping.h): while it
  // is drawn, and only as far as the rules hold; the view stays as it is.
  // False where nothing changed.
  bool MovePoint(int k, long double t, long double u, Snap snap);
  bool InsertPoint(int segment, long double t, Snap snap);
  bool RemovePoint(int k);

  // Undoes or redoes one operation: every field that differs between from
  // and to takes its value in to; the others keep what they hold now (a
  // view chosen since stays).
  void Revert(const SessionState& from, const SessionState& to);

  // The lists and buttons of the view; each draws again.
  void ChoosePeriod(int choice);         // 0 ... 8; shows the table's button
  void ChooseFrequencyRange(int range);  // 0 ... 4; another index keeps f_max
  void ChooseScale(int item);            // 0 linear, 1 logarithmic
  void ToggleBackground();
  void ToggleColorMode();  // only on the white background
  void ChooseColors(bool white_background, bool color_mode);
  // Shows or hides the table while its button is shown; hiding draws again.
  void ToggleTable();

 private:
  EntryVerdict SetValueFromText(long double& stored, std::string_view text);
  // The points checked as typed entries, as a count and as a whole.
  OpenVerdict CheckWrittenPoints(const std::vector<WrittenPoint>& written,
                                 SupportPoints& points) const;
  void TakePoints(const SupportPoints& points);
  bool ShapePoints(const std::optional<SupportPoints>& shaped);
  void ClearChoices();
  void HideTable();
  void Draw();
  void Notify(unsigned changes);

  SessionState state_;
  std::vector<std::pair<int, Listener>> listeners_;
  int last_subscription_ = 0;
};

}  // namespace spektralyse
