// The rendered window and the numbers behind it, for some 300 view states,
// against fingerprints recorded from the program as it stood before its
// state moved into the session model: presets, periods, scales, colour
// states, frequency ranges with the table open, typed point sets with steps
// and equal times, and refused sets. Any pixel that changes, and any number
// that changes by more than its last bits, shows here.
//
// The pixels were recorded once more when the header bands' texts that ran
// past their room (the title past the band's end, three texts of the lower
// band under the next text or a list) were condensed to fit: every state
// was compared with the first recording, and pixels differed only in the
// rows of those texts; the numbers did not change.
//
// The numbers were recorded once more in the form csv_fingerprint.h
// describes, which holds on every CPU maker's x87 unit, from the same
// output that had matched the exact hashes of the first recording; and
// again when the CSV gave each quantity its own column, after every
// state's numbers had been compared with the old layout's: the same text
// in their new columns, the dB values the old ones less their largest.
//
// data/view_fingerprints.tsv holds one state a line: the renderer's
// arguments, then the first 16 hex digits of the SHA-256 of the window's
// pixels (as 32-bit RGB), the CSV fingerprint and its fuzzy places; or
// "refused" and the hash of the refusal's message.
//
// To record the file anew after an intended change, name an output file in
// SPEKTRALYSE_RECORD_FINGERPRINTS and run this test, for instance
//   export SPEKTRALYSE_RECORD_FINGERPRINTS=/tmp/view_fingerprints.tsv
//   build/tests/render/render_tests --gtest_filter='ViewFingerprintTest.*'
// It writes every state's fingerprints as the program makes them now and
// is skipped; compare the file with the recording before replacing it.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "csv_fingerprint.h"
#include "render_options.h"
#include "render_run.h"
#include "window_pictures.h"

namespace spektralyse {
namespace {

QByteArray PixelFingerprint(const QString& png) {
  const QImage image = QImage(png).convertToFormat(QImage::Format_RGB32);
  return Fingerprint(QByteArray(reinterpret_cast<const char*>(image.constBits()),
                                static_cast<qsizetype>(image.sizeInBytes())));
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
  QByteArray first;        // pixels, or "refused"
  QByteArray second;       // the CSV's fingerprint, or the message's
  std::vector<int> fuzzy;  // the CSV's fuzzy places
};

std::vector<RecordedState> RecordedStates() {
  QFile file(QStringLiteral(SPEKTRALYSE_FINGERPRINTS));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  std::vector<RecordedState> states;
  while (!file.atEnd()) {
    const QList<QByteArray> fields = file.readLine().trimmed().split('\t');
    if (fields.size() < 3) continue;
    states.push_back({fields[0].toStdString(), fields[1], fields[2], {}});
    if (fields.size() > 3) states.back().fuzzy = DecodePlaces(fields[3].toStdString());
  }
  return states;
}

// A state as the recording holds it.
std::string RecordingLine(const RecordedState& state) {
  std::string line =
      state.arguments + '\t' + state.first.toStdString() + '\t' + state.second.toStdString();
  if (state.first != "refused") line += '\t' + EncodePlaces(state.fuzzy);
  return line;
}

struct Output {
  std::string refusal;  // empty when rendered
  QByteArray pixels;    // fingerprint
  std::string csv;
};

// What the renderer makes of the arguments now.
Output Render(const std::string& line, const QTemporaryDir& folder) {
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
    return {refusal, {}, {}};
  }
  QFile file(csv);
  const std::string text = file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
  return {{}, PixelFingerprint(png), text};
}

// The output fingerprinted as the recording holds it: with the recorded
// fuzzy places to check against, or with those of the output to record.
RecordedState Fingerprints(const std::string& line, const Output& output,
                           const std::vector<int>* recorded_fuzzy) {
  if (!output.refusal.empty()) {
    return {line, "refused", Fingerprint(QByteArray::fromStdString(output.refusal)), {}};
  }
  if (recorded_fuzzy != nullptr) {
    return {line, output.pixels, CsvHash(output.csv, *recorded_fuzzy), *recorded_fuzzy};
  }
  CsvFingerprint csv = RecordCsvFingerprint(output.csv);
  return {line, output.pixels, csv.hash, std::move(csv.fuzzy)};
}

TEST(ViewFingerprintTest, EveryRecordedStateDrawsAndComputesAsRecorded) {
  const std::vector<RecordedState> states = RecordedStates();
  ASSERT_GE(states.size(), 300u);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());

  if (const char* record_to = std::getenv("SPEKTRALYSE_RECORD_FINGERPRINTS")) {
    std::ofstream out(record_to);
    for (const RecordedState& recorded : states) {
      const Output now = Render(recorded.arguments, folder);
      out << RecordingLine(Fingerprints(recorded.arguments, now, nullptr)) << '\n';
    }
    out.close();
    ASSERT_TRUE(out) << record_to;
    GTEST_SKIP() << "recorded to " << record_to;
  }

  int differing = 0;
  for (const RecordedState& recorded : states) {
    const Output output = Render(recorded.arguments, folder);
    const RecordedState now = Fingerprints(recorded.arguments, output, &recorded.fuzzy);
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
