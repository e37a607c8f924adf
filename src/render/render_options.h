#pragma once

// The command line of spektralyse-render: which signal, which view and which
// files. Only the form of the arguments is checked here; the values of typed
// support points and of exercise files are checked by the session, as if
// typed into the window or opened there.

#include <optional>
#include <string>
#include <vector>

#include "measured_choice.h"
#include "page_request.h"
#include "workshop_view.h"

namespace spektralyse {

enum class RenderScheme { kWhite, kMono, kBlack };

// One support point as given, t and u as the texts around the ':'.
struct TypedPoint {
  std::string t;
  std::string u;
};

// What a request leaves out stays as the start of the program has it, or as
// the exercise file it loads has it.
struct RenderRequest {
  std::vector<std::string> load_files;  // exercises or measured points
  bool fit = false;                     // measured points that open only changed: changed unasked
  MeasuredOptions measured;             // the column and part of measured points
  std::optional<int> preset_index;      // 0 ... 15 (--preset 1 ... 16)
  std::optional<std::vector<TypedPoint>> points;  // 2 ... 20 points
  std::optional<int> period_index;                // item of the period list
  std::optional<int> frequency_index;             // item of the f_max list
  std::optional<bool> linear_scale;
  std::optional<RenderScheme> scheme;
  bool table = false;    // the coefficient table opened
  std::string png_file;  // empty: not wanted
  std::string svg_file;
  std::string csv_file;
  std::string save_file;  // the state as an exercise file
  std::string out_dir;    // for each loaded file a PNG, an SVG and a CSV there
  // The Fourier workshop: its three pages as a picture and as vectors, its
  // readouts, and the partial sum over a period (which needs a period).
  std::string workshop_png_file;
  std::string workshop_svg_file;
  std::string readouts_file;
  std::string partial_sum_csv_file;
  int partial_sum_order = kDefaultPartialSumOrder;  // N, 0 ... 200
  // Page 2's T (s), 2 ... 200; empty: the chosen period, or 10 s.
  std::optional<long double> workshop_period;
  // Whether --partial-sum or --workshop-period was given: they change the
  // workshop's outputs only.
  bool workshop_choices = false;
  // One page of the workshop by its name, with its parameters and outputs.
  PageRequest page;
};

// The accepted values of --period (s) and --fmax (Hz), in the order of the
// window's lists.
inline constexpr long double kRenderPeriods[] = {2.0L, 2.5L, 3.0L, 3.5L, 4.0L,
                                                 5.0L, 6.0L, 8.0L, 10.0L};
inline constexpr long double kRenderFrequencies[] = {0.25L, 0.5L, 1.0L, 2.0L, 5.0L};

enum class ArgumentsVerdict { kRender, kHelp, kRefused };

struct ParsedArguments {
  ArgumentsVerdict verdict = ArgumentsVerdict::kRefused;
  RenderRequest request;
  std::string message;  // German, for kRefused
};

// arguments without the program name. Options take their value as the next
// argument or after '=' (--png=bild.png).
ParsedArguments ParseRenderArguments(const std::vector<std::string>& arguments);

// The German text of --help.
std::string RenderHelpText();

}  // namespace spektralyse
