// The rendered window and the numbers behind it, for some 300 view states,
// against fingerprints recorded from the program as it stood before its
// state moved into the session model: presets, periods, scales, colour
// states, frequency ranges with the table open, typed point sets with steps
// and equal times, and refused sets. Any pixel or digit that changes shows
// here.
//
// The pixels were recorded once more when the header bands' texts that ran
// past their room (the title past the band's end, three texts of the lower
// band under the next text or a list) were condensed to fit: every state
// was compared with the first recording, and pixels differed only in the
// rows of those texts; the numbers did not change.
//
// data/view_fingerprints.tsv holds one state a line: the renderer's
// arguments, then the first 16 hex digits of the SHA-256 of the window's
// pixels (as 32-bit RGB) and of the CSV text, or "refused" and the hash of
// the refusal's message.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "render_options.h"
#include "render_run.h"
#include "window_pictures.h"

namespace spektralyse {
namespace {

QByteArray Fingerprint(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16);
}

QByteArray PixelFingerprint(const QString& png) {
  const QImage image = QImage(png).convertToFormat(QImage::Format_RGB32);
  return Fingerprint(QByteArray(reinterpret_cast<const char*>(image.constBits()),
                                static_cast<qsizetype>(image.sizeInBytes())));
}

QByteArray FileFingerprint(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "unreadable";
  return Fingerprint(file.readAll());
}

// The arguments as a shell splits them: blanks apart, double quotes around
// a value with commas.
std::vector<std::string> SplitArguments(const std::string& line) {
  std::vector<std::string> arguments;
  std::string current;
  bool quoted = false;
  bool any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (c == ' ' && !quoted) {
      if (any) arguments.push_back(current);
      current.clear();
      any = false;
    } else {
      current += c;
      any = true;
    }
  }
  if (any) arguments.push_back(current);
  return arguments;
}

struct RecordedState {
  std::string arguments;
  QByteArray first;   // pixels, or "refused"
  QByteArray second;  // CSV text, or the message
};

std::vector<RecordedState> RecordedStates() {
  QFile file(QStringLiteral(SPEKTRALYSE_FINGERPRINTS));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  std::vector<RecordedState> states;
  while (!file.atEnd()) {
    const QList<QByteArray> fields = file.readLine().trimmed().split('\t');
    if (fields.size() != 3) continue;
    states.push_back({fields[0].toStdString(), fields[1], fields[2]});
  }
  return states;
}

// What the renderer makes of the arguments now, fingerprinted as recorded.
RecordedState Render(const std::string& line, const QTemporaryDir& folder) {
  const QString png = folder.filePath(QStringLiteral("view.png"));
  const QString csv = folder.filePath(QStringLiteral("view.csv"));
  QFile::remove(png);
  QFile::remove(csv);
  std::vector<std::string> arguments = SplitArguments(line);
  for (const char* option : {"--png", "--csv"}) arguments.emplace_back(option);
  arguments.insert(arguments.end() - 1, png.toStdString());
  arguments.push_back(csv.toStdString());

  const ParsedArguments parsed = ParseRenderArguments(arguments);
  std::string refusal = parsed.message;
  if (parsed.verdict == ArgumentsVerdict::kRender) {
    const RenderOutcome outcome = RunRender(parsed.request, MakeWindowPictures);
    if (outcome.status != kRenderDone) refusal = outcome.message;
  }
  if (!refusal.empty()) {
    // As the program prints it: lines broken with '\n', none at the end.
    std::ranges::replace(refusal, '\r', '\n');
    while (refusal.ends_with('\n')) refusal.pop_back();
    return {line, "refused", Fingerprint(QByteArray::fromStdString(refusal))};
  }
  return {line, PixelFingerprint(png), FileFingerprint(csv)};
}

TEST(ViewFingerprintTest, EveryRecordedStateDrawsAndComputesAsRecorded) {
  const std::vector<RecordedState> states = RecordedStates();
  ASSERT_GE(states.size(), 300u);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  int differing = 0;
  for (const RecordedState& recorded : states) {
    const RecordedState now = Render(recorded.arguments, folder);
    const bool same = now.first == recorded.first && now.second == recorded.second;
    EXPECT_TRUE(same) << recorded.arguments << "\n  recorded " << recorded.first.constData() << " "
                      << recorded.second.constData() << "\n  now      " << now.first.constData()
                      << " " << now.second.constData();
    differing += same ? 0 : 1;
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace spektralyse
