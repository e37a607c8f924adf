#include "render_run.h"

#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

#include "atomic_file.h"
#include "render_outputs.h"
#include "render_window.h"

namespace spektralyse {

RenderOutcome RunRender(const RenderRequest& request) {
  RenderDialogs dialogs;
  const RenderScreen screen;
  Form1 form(dialogs, screen);
  if (std::string refusal = DriveWindow(form, request, dialogs); !refusal.empty()) {
    // The window's messages break their lines with '\r'.
    std::ranges::replace(refusal, '\r', '\n');
    return {kRenderRefused, refusal};
  }

  std::vector<std::pair<std::string, QByteArray>> files;
  if (!request.png_file.empty()) {
    QByteArray png = PngFile(WindowImage(form));
    if (png.isEmpty())
      return {kRenderWriteFailed, "Das Bild des Fensters ließ sich nicht als PNG kodieren."};
    files.emplace_back(request.png_file, std::move(png));
  }
  if (!request.svg_file.empty()) files.emplace_back(request.svg_file, SvgFile(form));
  if (!request.csv_file.empty()) files.emplace_back(request.csv_file, CsvFile(form));

  RenderOutcome outcome;
  for (const auto& [path, content] : files) {
    const QString failure = WriteFileAtomically(QString::fromStdString(path), content);
    if (failure.isEmpty()) continue;
    outcome.status = kRenderWriteFailed;
    if (!outcome.message.empty()) outcome.message += '\n';
    outcome.message += failure.toStdString();
  }
  return outcome;
}

}  // namespace spektralyse
