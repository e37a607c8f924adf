// Fuzzes opening a file: any bytes, as an exercise (.spk) and as measured
// points, written to a file and opened into a session. Whatever the bytes,
// nothing crashes, the file is left as it was, a refused file leaves the
// session unchanged, and an exercise that opened saves to a text that reads
// back to the same exercise.

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "exercise_file.h"
#include "exercise_files.h"
#include "session.h"

namespace {

using namespace spektralyse;

void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

QByteArray Fingerprint(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail("the file went away");
  return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

bool SameExercise(const Exercise& a, const Exercise& b) {
  if (a.points.size() != b.points.size()) return false;
  for (std::size_t k = 0; k < a.points.size(); ++k) {
    if (a.points[k].t != b.points[k].t || a.points[k].u != b.points[k].u) return false;
  }
  return a.title == b.title && a.task == b.task && a.preset == b.preset && a.period == b.period &&
         a.frequency_range == b.frequency_range && a.linear_scale == b.linear_scale &&
         a.white_background == b.white_background && a.table == b.table && a.measured == b.measured;
}

void OpenAs(const QTemporaryDir& folder, const char* name, const QByteArray& bytes) {
  const QString path = folder.filePath(QString::fromLatin1(name));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
      Fail("cannot write the input");
    }
  }
  const QByteArray before = Fingerprint(path);
  Session session;
  const SessionState start = session.State();
  const OpenedFile opened = OpenFile(session, path);
  if (Fingerprint(path) != before) Fail("opening changed the file");
  if (!opened.opened) {
    if (opened.message.isEmpty()) Fail("a refusal without a message");
    if (!(session.State().points == start.points) || session.State().preset != start.preset) {
      Fail("a refused file changed the session");
    }
    return;
  }
  const Exercise exercise = ExerciseOf(session.State());
  const ReadExercise again = ParseExerciseText(ExerciseText(exercise));
  if (!again.verdict.ok() || !SameExercise(again.exercise, exercise)) {
    Fail("a saved exercise does not read back to itself");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const QTemporaryDir folder;
  if (!folder.isValid()) Fail("no temporary folder");
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  OpenAs(folder, "uebung.spk", bytes);
  OpenAs(folder, "messwerte.csv", bytes);
  return 0;
}
