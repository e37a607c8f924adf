#include "render_options.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>
#include <span>
#include <string_view>

#include "language.h"
#include "number_text.h"
#include "presets.h"
#include "render_texts.h"
#include "support_points.h"
#include "workshop_periods.h"
#include "workshop_texts.h"

namespace spektralyse {
namespace {

constexpr int kMinPoints = 2;

struct Option {
  std::string_view name;
  bool takes_value;
  bool repeatable = false;
};

constexpr Option kOptions[] = {
    {"--load", true, true},
    {"--fit", false},
    {"--column", true},
    {"--from", true},
    {"--to", true},
    {"--period-of-record", false},
    {"--preset", true},
    {"--points", true},
    {"--period", true},
    {"--fmax", true},
    {"--scale", true},
    {"--scheme", true},
    {"--table", false},
    {"--png", true},
    {"--svg", true},
    {"--csv", true},
    {"--save", true},
    {"--out-dir", true},
    {"--workshop-png", true},
    {"--workshop-svg", true},
    {"--partial-sum", true},
    {"--workshop-period", true},
    {"--readouts", true},
    {"--partial-sum-csv", true},
    {"--page", true},
    {"--set", true, true},
    {"--page-png", true},
    {"--page-svg", true},
    {"--page-csv", true},
    {"--page-spectrum-csv", true},
    {"--page-readouts", true},
    {"--lang", true},
};

// "2, 2.5, 3" for the help and the messages.
std::string ListText(std::span<const long double> values) {
  std::string text;
  for (long double value : values) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value)).ptr;
    if (!text.empty()) text += ", ";
    text.append(buffer, end);
  }
  return text;
}

// The item whose value the text names, read as the window reads numbers.
std::optional<int> ChoiceIndex(std::string_view text, std::span<const long double> values) {
  const ExtendedEntry entry = ParseExtendedEntry(text);
  if (entry.status != EntryStatus::kOk) return std::nullopt;
  const auto found = std::find(values.begin(), values.end(), entry.value);
  if (found == values.end()) return std::nullopt;
  return static_cast<int>(found - values.begin());
}

// N of --partial-sum: a whole number 0 ... 200, nothing else.
std::optional<int> PartialSumOrder(std::string_view text) {
  int order = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), order);
  if (error != std::errc{} || end != text.data() + text.size() || order < 0 ||
      order > kMaxSeriesOrder) {
    return std::nullopt;
  }
  return order;
}

std::optional<int> PresetIndex(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size() || number < 1 ||
      number > kPresetCount) {
    return std::nullopt;
  }
  return number - 1;
}

// "t1:u1,t2:u2,...": the list's form and length; the numbers are the window's to check.
std::optional<std::vector<TypedPoint>> SplitPoints(std::string_view text, std::string& message) {
  std::vector<TypedPoint> points;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view item = text.substr(start, comma - start);
    const std::size_t colon = item.find(':');
    if (colon == std::string_view::npos) {
      message = BadPointMessage(item);
      return std::nullopt;
    }
    points.push_back({std::string(item.substr(0, colon)), std::string(item.substr(colon + 1))});
    if (comma == text.size()) break;
    start = comma + 1;
  }
  const int count = static_cast<int>(points.size());
  if (count < kMinPoints || count > kMaxSupportPoints) {
    message = PointCountMessage(count);
    return std::nullopt;
  }
  return points;
}

bool SameFile(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  return !a.empty() && !b.empty() &&
         fs::absolute(fs::path(a)).lexically_normal() ==
             fs::absolute(fs::path(b)).lexically_normal();
}

// Applies one of the workshop's options with its value; the refusal's
// message, or empty.
std::string ApplyWorkshop(std::string_view name, const std::string& value, RenderRequest& request) {
  if (name == "--workshop-png") {
    request.workshop_png_file = value;
  } else if (name == "--workshop-svg") {
    request.workshop_svg_file = value;
  } else if (name == "--readouts") {
    request.readouts_file = value;
  } else if (name == "--partial-sum-csv") {
    request.partial_sum_csv_file = value;
  } else if (name == "--partial-sum") {
    request.workshop_choices = true;
    const std::optional<int> order = PartialSumOrder(value);
    if (!order) return BadValueMessage(name, value, AllowedPartialSumOrders());
    request.partial_sum_order = *order;
  } else {
    request.workshop_choices = true;
    request.workshop_period = LinePeriodOfText(value);
    if (!request.workshop_period) return BadValueMessage(name, value, AllowedWorkshopPeriods());
  }
  return {};
}

// Applies one option with its value; the refusal's message, or empty.
std::string Apply(std::string_view name, const std::string& value, RenderRequest& request) {
  if (name == "--lang") {
    // Taken before the arguments are read (StartLanguage), so that their
    // messages are in it; here only checked.
    if (!LanguageOfCode(value)) return BadValueMessage(name, value, AllowedLanguages());
  } else if (name == "--load") {
    request.load_files.push_back(value);
  } else if (name == "--preset") {
    request.preset_index = PresetIndex(value);
    if (!request.preset_index) return BadValueMessage(name, value, AllowedPresetNumbers());
  } else if (name == "--points") {
    std::string message;
    request.points = SplitPoints(value, message);
    return message;
  } else if (name == "--period") {
    const auto index = ChoiceIndex(value, kRenderPeriods);
    if (!index) return BadValueMessage(name, value, AllowedPeriods(ListText(kRenderPeriods)));
    request.period_index = *index;
  } else if (name == "--fmax") {
    const auto index = ChoiceIndex(value, kRenderFrequencies);
    if (!index) {
      return BadValueMessage(name, value, AllowedFrequencies(ListText(kRenderFrequencies)));
    }
    request.frequency_index = *index;
  } else if (name == "--scale") {
    if (value != "lin" && value != "db") return BadValueMessage(name, value, AllowedScales());
    request.linear_scale = value == "lin";
  } else if (name == "--scheme") {
    if (value == "white") {
      request.scheme = RenderScheme::kWhite;
    } else if (value == "mono") {
      request.scheme = RenderScheme::kMono;
    } else if (value == "black") {
      request.scheme = RenderScheme::kBlack;
    } else {
      return BadValueMessage(name, value, AllowedSchemes());
    }
  } else if (name == "--table") {
    request.table = true;
  } else if (name == "--fit") {
    request.fit = true;
  } else if (name == "--column") {
    request.measured.column = value;
  } else if (name == "--from") {
    request.measured.from = value;
  } else if (name == "--to") {
    request.measured.to = value;
  } else if (name == "--period-of-record") {
    request.measured.period = true;
  } else if (name == "--png") {
    request.png_file = value;
  } else if (name == "--svg") {
    request.svg_file = value;
  } else if (name == "--csv") {
    request.csv_file = value;
  } else if (name == "--save") {
    request.save_file = value;
  } else if (name == "--out-dir") {
    request.out_dir = value;
  } else if (IsPageOption(name)) {
    return ApplyPageOption(name, value, request.page);
  } else {
    return ApplyWorkshop(name, value, request);
  }
  return {};
}

// The checks of the options together.
std::string CheckCombination(const RenderRequest& request) {
  if (request.preset_index && request.points) {
    return PresetAndPointsMessage();
  }
  if (request.fit && request.load_files.empty()) return FitWithoutLoadMessage();
  const MeasuredOptions& measured = request.measured;
  const bool part = !measured.from.empty() || !measured.to.empty() || measured.period;
  if ((part || !measured.column.empty()) && request.load_files.empty()) {
    return MeasuredChoiceWithoutLoadMessage();
  }
  if (measured.period && (!measured.from.empty() || !measured.to.empty())) {
    return PeriodAndRangeMessage();
  }
  // With an exercise loaded the period may come from it; the session checks.
  if (request.table && !request.period_index && request.load_files.empty()) {
    return TableWithoutPeriodMessage();
  }
  // With an exercise loaded the period may come from it; the run checks.
  if (!request.partial_sum_csv_file.empty() && !request.period_index &&
      request.load_files.empty()) {
    return PartialSumCsvWithoutPeriodMessage();
  }
  if (std::string refusal = CheckPageRequest(request.page); !refusal.empty()) return refusal;
  const PageRequest& page = request.page;
  const std::string* files[] = {&request.png_file,
                                &request.svg_file,
                                &request.csv_file,
                                &request.save_file,
                                &request.workshop_png_file,
                                &request.workshop_svg_file,
                                &request.readouts_file,
                                &request.partial_sum_csv_file,
                                &page.png_file,
                                &page.svg_file,
                                &page.csv_file,
                                &page.spectrum_csv_file,
                                &page.readouts_file};
  const bool single_outputs =
      std::ranges::any_of(files, [](const std::string* file) { return !file->empty(); });
  if (!request.out_dir.empty()) {
    if (request.load_files.empty()) return OutDirWithoutLoadMessage();
    if (single_outputs) return OutDirAndSingleOutputsMessage();
    // A batch draws no workshop.
    if (request.workshop_choices) return WorkshopChoicesWithoutOutputMessage();
    return {};
  }
  if (request.load_files.size() > 1) return SeveralLoadsMessage();
  if (!single_outputs) return NoOutputMessage();
  const bool workshop_outputs =
      !request.workshop_png_file.empty() || !request.workshop_svg_file.empty() ||
      !request.readouts_file.empty() || !request.partial_sum_csv_file.empty();
  if (request.workshop_choices && !workshop_outputs) return WorkshopChoicesWithoutOutputMessage();
  for (std::size_t i = 0; i < std::size(files); ++i) {
    for (std::size_t j = i + 1; j < std::size(files); ++j) {
      if (SameFile(*files[i], *files[j])) {
        return FileTwiceMessage(*files[i]);
      }
    }
  }
  return {};
}

ParsedArguments Refused(std::string message) {
  ParsedArguments parsed;
  parsed.message = std::move(message) + "\n" + HelpHint();
  return parsed;
}

}  // namespace

ParsedArguments ParseRenderArguments(const std::vector<std::string>& arguments) {
  ParsedArguments parsed;
  if (std::ranges::any_of(arguments,
                          [](const std::string& a) { return a == "--help" || a == "-h"; })) {
    parsed.verdict = ArgumentsVerdict::kHelp;
    return parsed;
  }
  std::set<std::string_view> seen;
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    const std::string& argument = arguments[k];
    const std::size_t equals = argument.find('=');
    const std::string_view name = std::string_view(argument).substr(0, equals);
    const auto option = std::ranges::find(kOptions, name, &Option::name);
    if (!argument.starts_with("--") || option == std::end(kOptions)) {
      return Refused(UnknownOptionMessage(argument));
    }
    if (!seen.insert(option->name).second && !option->repeatable) {
      return Refused(RepeatedOptionMessage(name));
    }
    std::string value;
    if (!option->takes_value) {
      if (equals != std::string::npos) {
        return Refused(OptionTakesNoValueMessage(name));
      }
    } else if (equals != std::string::npos) {
      value = argument.substr(equals + 1);
    } else if (k + 1 < arguments.size() && !arguments[k + 1].starts_with("--")) {
      value = arguments[++k];
    }
    if (option->takes_value && value.empty()) {
      return Refused(MissingValueMessage(name));
    }
    if (std::string message = Apply(option->name, value, parsed.request); !message.empty()) {
      return Refused(std::move(message));
    }
  }
  if (std::string message = CheckCombination(parsed.request); !message.empty()) {
    return Refused(std::move(message));
  }
  parsed.verdict = ArgumentsVerdict::kRender;
  return parsed;
}

std::string RenderHelpText() {
  return spektralyse::RenderHelpText(ListText(kRenderPeriods), ListText(kRenderFrequencies)) +
         "\n" + WorkshopHelpText() + "\n" + PageHelpText();
}

}  // namespace spektralyse
