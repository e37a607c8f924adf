#include "render_options.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>
#include <span>
#include <string_view>

#include "number_text.h"
#include "presets.h"
#include "support_points.h"

namespace spektralyse {
namespace {

constexpr int kMinPoints = 2;

struct Option {
  std::string_view name;
  bool takes_value;
};

constexpr Option kOptions[] = {
    {"--preset", true}, {"--points", true}, {"--period", true}, {"--fmax", true}, {"--scale", true},
    {"--scheme", true}, {"--table", false}, {"--png", true},    {"--svg", true},  {"--csv", true},
};

std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted += text;
  quoted += '"';
  return quoted;
}

std::string BadValue(std::string_view option, std::string_view value, std::string_view allowed) {
  return "Ungültiger Wert " + Quoted(value) + " für " + std::string(option) + ": erlaubt " +
         std::string(allowed) + ".";
}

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
      message = "Ungültige Stützstelle " + Quoted(item) +
                " in --points: erwartet wird t:u mit dem Punkt als Dezimalzeichen, "
                "z. B. --points \"-0.5:0,-0.5:1,0.5:1,0.5:0\".";
      return std::nullopt;
    }
    points.push_back({std::string(item.substr(0, colon)), std::string(item.substr(colon + 1))});
    if (comma == text.size()) break;
    start = comma + 1;
  }
  const int count = static_cast<int>(points.size());
  if (count < kMinPoints || count > kMaxSupportPoints) {
    message = "--points enthält " + std::to_string(count) + " Stützstellen; erlaubt sind 2 bis 20.";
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

// Applies one option with its value; the refusal's message, or empty.
std::string Apply(std::string_view name, const std::string& value, RenderRequest& request) {
  if (name == "--preset") {
    request.preset_index = PresetIndex(value);
    if (!request.preset_index) return BadValue(name, value, "sind die Nummern 1 bis 16");
  } else if (name == "--points") {
    std::string message;
    request.points = SplitPoints(value, message);
    return message;
  } else if (name == "--period") {
    const auto index = ChoiceIndex(value, kRenderPeriods);
    if (!index) return BadValue(name, value, "sind " + ListText(kRenderPeriods) + " (Sekunden)");
    request.period_index = *index;
  } else if (name == "--fmax") {
    const auto index = ChoiceIndex(value, kRenderFrequencies);
    if (!index) return BadValue(name, value, "sind " + ListText(kRenderFrequencies) + " (Hz)");
    request.frequency_index = *index;
  } else if (name == "--scale") {
    if (value != "lin" && value != "db") return BadValue(name, value, "sind lin und db");
    request.linear_scale = value == "lin";
  } else if (name == "--scheme") {
    if (value == "white") {
      request.scheme = RenderScheme::kWhite;
    } else if (value == "mono") {
      request.scheme = RenderScheme::kMono;
    } else if (value == "black") {
      request.scheme = RenderScheme::kBlack;
    } else {
      return BadValue(name, value, "sind white, mono und black");
    }
  } else if (name == "--table") {
    request.table = true;
  } else if (name == "--png") {
    request.png_file = value;
  } else if (name == "--svg") {
    request.svg_file = value;
  } else {
    request.csv_file = value;
  }
  return {};
}

// The checks of the options together.
std::string CheckCombination(const RenderRequest& request) {
  if (request.preset_index && request.points) {
    return "Bitte nur eine der Optionen --preset und --points angeben.";
  }
  if (request.table && request.period_index < 0) {
    return "Die Koeffizienten-Tabelle (--table) gibt es nur mit einer Periode (--period).";
  }
  if (request.png_file.empty() && request.svg_file.empty() && request.csv_file.empty()) {
    return "Keine Ausgabe gewählt: bitte mindestens eine der Optionen --png, --svg und --csv "
           "angeben.";
  }
  const std::string* files[] = {&request.png_file, &request.svg_file, &request.csv_file};
  for (std::size_t i = 0; i < std::size(files); ++i) {
    for (std::size_t j = i + 1; j < std::size(files); ++j) {
      if (SameFile(*files[i], *files[j])) {
        return "Die Datei " + Quoted(*files[i]) + " ist für zwei Ausgaben angegeben.";
      }
    }
  }
  return {};
}

ParsedArguments Refused(std::string message) {
  ParsedArguments parsed;
  parsed.message = std::move(message) + "\nHilfe: spektralyse-render --help";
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
      return Refused("Unbekannte Option " + Quoted(argument) + ".");
    }
    if (!seen.insert(option->name).second) {
      return Refused("Die Option " + std::string(name) + " ist mehrfach angegeben.");
    }
    std::string value;
    if (!option->takes_value) {
      if (equals != std::string::npos) {
        return Refused("Die Option " + std::string(name) + " nimmt keinen Wert.");
      }
    } else if (equals != std::string::npos) {
      value = argument.substr(equals + 1);
    } else if (k + 1 < arguments.size() && !arguments[k + 1].starts_with("--")) {
      value = arguments[++k];
    }
    if (option->takes_value && value.empty()) {
      return Refused("Zur Option " + std::string(name) + " fehlt der Wert.");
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
  return "Aufruf: spektralyse-render [OPTIONEN]\n"
         "\n"
         "Zeichnet die Ansicht von SPEKTRALYSE ohne Bildschirm in Dateien: als Bild des ganzen\n"
         "Fensters (PNG), als Vektorgrafik der Zeichenfläche (SVG) und als Zahlentabelle (CSV).\n"
         "\n"
         "Zeitfunktion (ohne Angabe die erste Vorgabe, wie nach dem Programmstart):\n"
         "  --preset N          Vorgabe Nummer N der Auswahlliste, 1 ... 16\n"
         "  --points LISTE      2 bis 20 Stützstellen t:u, durch Kommas getrennt, mit dem\n"
         "                      Punkt als Dezimalzeichen, z. B. \"-0.5:0,-0.5:1,0.5:1,0.5:0\";\n"
         "                      sie werden wie im Fenster geprüft (-1.000 ... +1.000)\n"
         "\n"
         "Ansicht:\n"
         "  --period S          Periode T in Sekunden: " +
         ListText(kRenderPeriods) +
         " (ohne Angabe keine)\n"
         "  --fmax HZ           f max in Hz: " +
         ListText(kRenderFrequencies) +
         " (ohne Angabe 5)\n"
         "  --scale lin|db      Betrag linear (0 ... 1) oder logarithmisch (-60 dB ... 0 dB);\n"
         "                      ohne Angabe lin\n"
         "  --scheme white|mono|black\n"
         "                      weiß und farbig, weiß und einfarbig oder schwarz; ohne Angabe "
         "white\n"
         "  --table             die Tabelle der Koeffizienten geöffnet (nur mit --period)\n"
         "\n"
         "Ausgaben (mindestens eine; eine vorhandene Datei dieses Namens wird ersetzt):\n"
         "  --png DATEI         das ganze Fenster als Bild\n"
         "  --svg DATEI         die Zeichenfläche als Vektorgrafik\n"
         "  --csv DATEI         die Zahlen hinter den Spektren: U(f) an 1201 Stellen und,\n"
         "                      mit --period, die Koeffizienten C_n für n = -10 ... 50\n"
         "\n"
         "  --help              diese Hilfe\n"
         "\n"
         "Eine Datei wird ganz oder gar nicht geschrieben. Rückgabewert: 0 bei Erfolg, 2 bei\n"
         "unzulässigen Angaben (dann wird keine Datei geschrieben), 1 wenn eine Datei nicht\n"
         "geschrieben werden konnte.\n"
         "\n"
         "Beispiel:\n"
         "  spektralyse-render --preset 11 --period 4 --png abbildung.png --csv zahlen.csv\n";
}

}  // namespace spektralyse
