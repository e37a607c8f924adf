// spektralyse-render: the window's view as files (PNG, SVG, CSV), without a
// display. See --help. A run for numbers alone starts no GUI application.

#include <cstdio>
#include <string>
#include <vector>

#include "language.h"
#include "offscreen_pictures.h"
#include "render_options.h"
#include "render_run.h"

int main(int argc, char* argv[]) {
  using namespace spektralyse;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  UseLanguage(StartLanguage(arguments));
  const ParsedArguments parsed = ParseRenderArguments(arguments);
  if (parsed.verdict == ArgumentsVerdict::kHelp) {
    std::fputs(RenderHelpText().c_str(), stdout);
    return kRenderDone;
  }
  if (parsed.verdict == ArgumentsVerdict::kRefused) {
    std::fprintf(stderr, "%s\n", parsed.message.c_str());
    return kRenderRefused;
  }
  const RenderOutcome outcome = RunRender(parsed.request, MakeOffscreenPictures);
  for (const std::string& note : outcome.notes) std::fprintf(stderr, "%s\n", note.c_str());
  if (!outcome.message.empty()) std::fprintf(stderr, "%s\n", outcome.message.c_str());
  return outcome.status;
}
