// spektralyse-render: the window's view as files (PNG, SVG, CSV), without a
// display. See --help.

#include <cstdio>
#include <string>
#include <vector>

#include "application.h"
#include "render_options.h"
#include "render_run.h"

int main(int argc, char* argv[]) {
  using namespace spektralyse;
  const ParsedArguments parsed =
      ParseRenderArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (parsed.verdict == ArgumentsVerdict::kHelp) {
    std::fputs(RenderHelpText().c_str(), stdout);
    return kRenderDone;
  }
  if (parsed.verdict == ArgumentsVerdict::kRefused) {
    std::fprintf(stderr, "%s\n", parsed.message.c_str());
    return kRenderRefused;
  }
  // The window is drawn off-screen unless a platform is asked for.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The arguments are ours alone: Qt sees only the program's name.
  int qt_argc = 1;
  Application application(qt_argc, argv);  // the window as the program shows it
  const RenderOutcome outcome = RunRender(parsed.request);
  if (!outcome.message.empty()) std::fprintf(stderr, "%s\n", outcome.message.c_str());
  return outcome.status;
}
