#pragma once

// The command line of spektralyse-render: which signal, which view and which
// files. Only the form of the arguments is checked here; the values of typed
// support points are checked by the window itself, as if typed into it.

#include <optional>
#include <string>
#include <vector>

namespace spektralyse {

enum class RenderScheme { kWhite, kMono, kBlack };

// One support point as given, t and u as the texts around the ':'.
struct TypedPoint {
  std::string t;
  std::string u;
};

struct RenderRequest {
  std::optional<int> preset_index;                // 0 ... 15 (--preset 1 ... 16)
  std::optional<std::vector<TypedPoint>> points;  // 2 ... 20 points
  int period_index = -1;                          // item of the period list, -1: none
  int frequency_index = 4;                        // item of the f_max list (5 Hz)
  bool linear_scale = true;
  RenderScheme scheme = RenderScheme::kWhite;
  bool table = false;    // the coefficient table opened
  std::string png_file;  // empty: not wanted
  std::string svg_file;
  std::string csv_file;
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
