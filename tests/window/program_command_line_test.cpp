// spektralyse's own command line, run as a user runs it: a refused command
// line says why and shows the same usage as the first line of --help, in
// the language asked for, and starts no window.

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>
#include <string>

namespace spektralyse {
namespace {

struct Finished {
  int status = -1;
  std::string out;
  std::string err;
};

Finished RunProgram(const QStringList& arguments) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  // A folder of its own, so that Qt has no cause to warn on the error output.
  const QTemporaryDir runtime;
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(SPEKTRALYSE_PROGRAM), arguments);
  EXPECT_TRUE(program.waitForFinished(30000));
  return {program.exitCode(), program.readAllStandardOutput().toStdString(),
          program.readAllStandardError().toStdString()};
}

struct RefusalCase {
  const char* name;
  QStringList arguments;
  const char* language;
  const char* reason;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class ProgramCommandLineTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ProgramCommandLineTest, RefusesWithTheHelpsUsage) {
  const RefusalCase& c = GetParam();
  const QStringList language = {QStringLiteral("--lang"), QString::fromLatin1(c.language)};
  const Finished help = RunProgram(language + QStringList{QStringLiteral("--help")});
  ASSERT_EQ(help.status, 0);
  const std::string usage = help.out.substr(0, help.out.find('\n'));
  EXPECT_NE(usage.find("[--lang de|en]"), std::string::npos) << usage;

  const Finished refused = RunProgram(language + c.arguments);
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, c.reason + ("\n" + usage + "\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, ProgramCommandLineTest,
    ::testing::Values(
        RefusalCase{
            "UnknownOption", {QStringLiteral("--bogus")}, "de", "Unbekannte Option »--bogus«."},
        RefusalCase{"UnknownOptionInEnglish",
                    {QStringLiteral("--bogus")},
                    "en",
                    "Unknown option “--bogus”."},
        RefusalCase{"UnknownShortOption", {QStringLiteral("-x")}, "de", "Unbekannte Option »-x«."},
        RefusalCase{"TwoFiles",
                    {QStringLiteral("a.spk"), QStringLiteral("b.spk")},
                    "de",
                    "Bitte höchstens eine Datei angeben."}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

}  // namespace
}  // namespace spektralyse
