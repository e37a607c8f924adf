#include "program_script.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "frame_names.h"
#include "opened_file.h"
#include "program.h"
#include "raster_surface.h"
#include "script_json.h"
#include "script_ports.h"
#include "spectrum_csv.h"
#include "view.h"
#include "workshop_drawing.h"

namespace spektralyse {
namespace {

// Text widths as the page's runner measures them: 6 pixels a character.
int ScriptTextWidth(std::string_view text) {
  int characters = 0;
  for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return 6 * characters;
}

std::string Bool(bool value) { return value ? "true" : "false"; }

std::string PlaceJson(const std::optional<CanvasPoint>& place) {
  if (!place) return "null";
  return "{\"x\":" + std::to_string(place->x) + ",\"y\":" + std::to_string(place->y) + "}";
}

template <typename Items, typename Item>
std::string ArrayJson(const Items& items, Item item) {
  std::string json = "[";
  for (const auto& each : items) {
    if (json.size() > 1) json += ',';
    json += item(each);
  }
  return json + "]";
}

std::string TextsJson(const std::vector<std::string>& texts) {
  return ArrayJson(texts, [](const std::string& text) { return JsonText(text); });
}

std::string WorkshopJson(const WorkshopFrame& workshop) {
  return "{\"title\":" + JsonText(workshop.title) + ",\"page\":" + std::to_string(workshop.page) +
         ",\"tabs\":" +
         ArrayJson(workshop.tabs, [](const WorkshopPageTab& t) { return JsonText(t.title); }) +
         ",\"controls\":" +
         ArrayJson(workshop.controls,
                   [](const PageControlState& c) {
                     return "{\"name\":" + JsonText(c.name) +
                            ",\"value\":" + std::to_string(c.value) +
                            ",\"text\":" + JsonText(c.text) + "}";
                   }) +
         ",\"readouts\":" +
         ArrayJson(workshop.readouts,
                   [](const PageReadout& r) {
                     return "{\"name\":" + JsonText(r.name) +
                            ",\"value\":" + JsonNumber(static_cast<double>(r.value)) +
                            ",\"unit\":" + JsonText(r.unit) + "}";
                   }) +
         ",\"figures\":" + TextsJson(workshop.figures) + ",\"playing\":" + Bool(workshop.playing) +
         ",\"playMilliseconds\":" + std::to_string(workshop.play_milliseconds) + "}";
}

// The frame with the page's names and fields (WebProgram::TakeFrame).
std::string FrameJson(const Frame& frame) {
  const auto control = [](const ControlState& c) {
    return "{\"name\":" + JsonText(c.name) + ",\"kind\":" + JsonText(ControlKindName(c.kind)) +
           ",\"text\":" + JsonText(c.text) + ",\"enabled\":" + Bool(c.enabled) +
           ",\"visible\":" + Bool(c.visible) + ",\"selected\":" + std::to_string(c.selected) + "}";
  };
  const auto action = [](const ActionState& a) {
    return "{\"name\":" + JsonText(ActionName(a.action)) + ",\"text\":" + JsonText(a.text) +
           ",\"enabled\":" + Bool(a.enabled) + ",\"checked\":" + Bool(a.checked) + "}";
  };
  const auto row = [](const auto& cells) {
    return ArrayJson(cells, [](const std::string& cell) { return JsonText(cell); });
  };
  return "{\"controls\":" + ArrayJson(frame.controls, control) +
         ",\"table\":" + ArrayJson(frame.table, row) +
         ",\"scaleBackground\":" + JsonText(ColorText(frame.scale_background)) +
         ",\"scaleText\":" + JsonText(ColorText(frame.scale_text)) +
         ",\"title\":" + JsonText(frame.title) + ",\"plotsShown\":" + Bool(frame.plots_shown) +
         ",\"actions\":" + ArrayJson(frame.actions, action) +
         ",\"workshop\":" + WorkshopJson(frame.workshop) +
         ",\"cursor\":" + JsonText(CursorName(frame.cursor)) +
         ",\"mark\":" + PlaceJson(frame.mark) + ",\"figures\":" + TextsJson(frame.figures) +
         ",\"refresh\":{\"points\":" + Bool(frame.refresh & kShowPoints) +
         ",\"view\":" + Bool(frame.refresh & kRedrawView) +
         ",\"workshop\":" + Bool(frame.refresh & (kRedrawView | kRedrawWorkshop)) +
         ",\"language\":" + Bool(frame.refresh & kLanguageChanged) + "}}";
}

}  // namespace

ProgramScript::ProgramScript(std::string folder, std::ostream& out)
    : folder_(std::move(folder)), out_(out), ports_(out) {}

bool ProgramScript::Run(const std::string& line) {
  std::istringstream words(line);
  std::string command;
  words >> command;
  if (command.empty() || command[0] == '#') return true;
  if (command == "edit") {
    std::string name;
    words >> name;
    std::string text;
    std::getline(words >> std::ws, text);
    program_.EditLeft(name, text);
  } else if (command == "list") {
    std::string name;
    int index = 0;
    words >> name >> index;
    program_.ListChosen(name, index);
  } else if (command == "click") {
    std::string name;
    words >> name;
    Request(program_.Click(name));
  } else if (command == "trigger") {
    std::string name;
    words >> name;
    const std::optional<Action> action = ActionNamed(name);
    if (!action) return false;
    Request(program_.Trigger(*action));
  } else {
    return RunPointerOrWorkshop(command, words);
  }
  return true;
}

bool ProgramScript::RunPointerOrWorkshop(const std::string& command, std::istringstream& words) {
  double x = 0;
  double y = 0;
  std::string flag;
  if (command == "press") {
    double reach = 0;
    words >> x >> y >> reach;
    program_.PointerPressed(x, y, reach);
  } else if (command == "move") {
    words >> x >> y >> flag;
    program_.PointerMoved(x, y, flag == "held", {});
  } else if (command == "release") {
    program_.PointerReleased();
  } else if (command == "double") {
    words >> x >> y;
    program_.DoubleClicked(x, y, {});
  } else if (command == "key") {
    std::string name;
    words >> name;
    Modifiers modifiers;
    while (words >> flag) {
      modifiers.shift = modifiers.shift || flag == "shift";
      modifiers.control = modifiers.control || flag == "control";
    }
    const std::optional<DrawingKey> key = DrawingKeyNamed(name);
    if (!key) return false;
    program_.KeyPressed(*key, modifiers);
  } else if (command == "leave") {
    program_.DrawingLeft();
  } else if (command == "answer") {
    words >> flag;
    ports_.Answer(flag);
  } else if (command == "open") {
    std::string name;
    std::string file;
    words >> name >> file;
    std::ifstream in(folder_ + "/" + file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    if (program_.OpenChosen(name)) program_.OpenRead(FileFromText(name, text));
  } else {
    return RunWorkshop(command, words);
  }
  return true;
}

bool ProgramScript::RunWorkshop(const std::string& command, std::istringstream& words) {
  int a = 0;
  int b = 0;
  std::string text;
  if (command == "page") {
    words >> a;
    program_.ShowWorkshopPage(a);
  } else if (command == "set") {
    words >> text >> a;
    program_.WorkshopControlSet(text, a);
  } else if (command == "pointer") {
    words >> a >> b >> text;
    program_.WorkshopPointer(CanvasPoint{a, b}, text == "pressed");
  } else if (command == "pointer-left") {
    program_.WorkshopPointer(std::nullopt, false);
  } else if (command == "play") {
    program_.WorkshopPlayFrame();
  } else if (command == "closed") {
    program_.WorkshopClosed();
  } else if (command == "draw-workshop") {
    words >> a;
    RasterSurface surface(kWorkshopPicturePage.width, kWorkshopPicturePage.height, 1,
                          ScriptTextWidth);
    program_.ComputeWorkshopPage(a, surface, kWorkshopPicturePage)->Draw(surface);
  } else if (command == "workshop-csv") {
    words >> a;
    out_ << "{\"csv\":" << JsonText(program_.Workshop().Page(a).SpectrumCsv(program_.State()))
         << "}\n";
  } else if (command == "frame") {
    out_ << "{\"frame\":" << FrameJson(program_.TakeFrame()) << "}\n";
  } else if (command == "spectrum") {
    out_ << "{\"csv\":" << JsonText(SpectrumCsv(ComputeView(program_.State()))) << "}\n";
  } else {
    return false;
  }
  return true;
}

void ProgramScript::Request(FaceRequest request) {
  if (request != FaceRequest::kNone) {
    out_ << "{\"request\":" << JsonText(RequestName(request)) << "}\n";
  }
}

bool RunProgramScript(std::istream& script, const std::string& folder, std::ostream& out,
                      std::ostream& err) {
  ProgramScript run(folder, out);
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    if (!run.Run(line)) {
      err << "line " << number << ": unknown command: " << line << "\n";
      return false;
    }
  }
  return true;
}

}  // namespace spektralyse
