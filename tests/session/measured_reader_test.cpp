// Reading measured points as spreadsheets, Octave, Python and scopes write
// them: headers of any length, quoted cells, separators at the ends, units
// named in the header and converted exactly, and the lines refused.

#include "measured_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace spektralyse {
namespace {

struct ReadCase {
  const char* name;
  std::string text;
  std::vector<std::pair<std::string, std::string>> points;  // t, u as passed on
  int time_power = 0;
  int voltage_power = 0;
};

std::vector<ReadCase> ReadCases() {
  return {
      {"two header lines", "Messung 3\nt;u\n-0,5;0\n0;1\n", {{"-0.5", "0"}, {"0", "1"}}},
      {"quoted cells", "\"t\",\"u\"\n\"-0.5\",\"0\"\n\"0\",\"1\"\n", {{"-0.5", "0"}, {"0", "1"}}},
      {"quoted, decimal commas",
       "\"-0,5\",\"0,25\"\n\"0\",\"1\"\n",
       {{"-0.5", "0.25"}, {"0", "1"}}},
      {"trailing separators",
       "-0,5;0;\n0;1;;\r\n0.5,0,\n",
       {{"-0.5", "0"}, {"0", "1"}, {"0.5", "0"}}},
      {"a blank after the comma", "-0.5, 0\n0.25, 1\n", {{"-0.5", "0"}, {"0.25", "1"}}},
      {"blanks and decimal commas", "-0,5 0\n0\t1,5\n", {{"-0.5", "0"}, {"0", "1.5"}}},
      {"Octave comments",
       "# Created by Octave\n# name: x\n# rows: 2\n -0.5 0\n 0 1\n",
       {{"-0.5", "0"}, {"0", "1"}}},
      {"comments between the pairs",
       "t;u\n0;0\n# Marke\n\n% noch eine\n1;0\n",
       {{"0", "0"}, {"1", "0"}}},
      // The decimal point moves; an exponent stays as it is.
      {"ms and mV in brackets",
       "t (ms);U (mV)\n-500;0\n,5;+.25\n12,5;1250\n1.5e2;-3\n",
       {{"-0.500", "0.000"}, {"0.0005", "+0.00025"}, {"0.0125", "1.250"}, {"0.0015e2", "-0.003"}},
       -3,
       -3},
      {"quoted scope header",
       "\"Time (ms)\",\"CH1 (mV)\"\n\"-1\",\"+20\"\n\"0\",\"0\"\n",
       {{"-0.001", "+0.020"}, {"0.000", "0.000"}},
       -3,
       -3},
      {"Python header", "# t[s] u[V]\n-5.0e-01 0.0e+00\n", {{"-5.0e-01", "0.0e+00"}}},
      {"Python header in ms", "# t[ms] u[mV]\n-5 7\n", {{"-0.005", "0.007"}}, -3, -3},
      {"slashes", "Zeit/ms;U / mV\n1;2\n", {{"0.001", "0.002"}}, -3, -3},
      {"in", "Zeit in ms;Spannung in V\n250;1\n", {{"0.250", "1"}}, -3, 0},
      {"micro sign", "t [\xC2\xB5s],u [V]\n2,0\n", {{"0.000002", "0"}}, -6, 0},
      {"Greek mu", "t [\xCE\xBCs],u [V]\n2,0\n", {{"0.000002", "0"}}, -6, 0},
      {"us and upper case", "TIME (US),CH1 (MV)\n2,3\n", {{"0.000002", "0.003"}}, -6, -3},
      {"Time(s)", "Time(s),Volt\n0.5,1\n", {{"0.5", "1"}}},
      {"nanoseconds", "t [ns];u\n5;1\n", {{"0.000000005", "1"}}, -9, 0},
      {"units as cells of their own",
       "\"Vertical Units\",\"mV\"\n\"Horizontal Units\",\"s\"\nTIME,CH1\n0.5,400\n",
       {{"0.5", "0.400"}},
       0,
       -3},
      // The header line nearest the data that names a unit counts.
      {"the nearest unit counts",
       "\"Sample Interval (us)\",0.4\nTIME (ms),CH1\n1,1\n",
       {{"0.001", "1"}},
       -3,
       0},
      {"words are no units", "MS Excel;Versuch 2\nt;u\n1;1\n", {{"1", "1"}}},
  };
}

// The first column's samples as written, and the units of time and voltage.
struct Read {
  MeasuredRecord record;
  std::vector<std::pair<std::string, std::string>> points;
};
Read ReadText(const std::string& text) {
  Read read{ReadMeasuredText(text), {}};
  for (const WrittenSample& sample : read.record.written) {
    read.points.emplace_back(sample.t, sample.values.at(0));
  }
  return read;
}

TEST(MeasuredReader, ReadsWhatExportsWrite) {
  for (const ReadCase& c : ReadCases()) {
    SCOPED_TRACE(c.name);
    const Read read = ReadText(c.text);
    // A case of one line is read all the same, and refused as no pulse.
    ASSERT_TRUE(read.record.ok() || read.record.problem == MeasuredProblem::kOneSample)
        << read.record.line << ": " << read.record.text;
    EXPECT_EQ(read.points, c.points);
    EXPECT_EQ(read.record.layout.time.unit.power, c.time_power);
    EXPECT_EQ(read.record.layout.channels.at(0).unit.power, c.voltage_power);
  }
}

TEST(MeasuredReader, EachSampleKeepsItsLine) {
  const MeasuredRecord record = ReadMeasuredText("a\nb\nc\n\n0;0\n# x\n1;0\n");
  ASSERT_EQ(record.written.size(), 2u);
  EXPECT_EQ(record.written[0].line, 5);
  EXPECT_EQ(record.written[1].line, 7);
}

TEST(MeasuredReader, Refusals) {
  struct Refusal {
    const char* name;
    std::string text;
    MeasuredProblem problem;
    int line;
  };
  const Refusal refusals[] = {
      {"a cell no number", "Kopf\nt;u\n0;0\n0.5;x1\n1;0\n", MeasuredProblem::kNotANumber, 4},
      {"a cell missing", "t;u\n0;0\n0.5;1\n1\n", MeasuredProblem::kMissingCell, 4},
      {"time goes back", "t;u\n0;0\n1;1\n0.5;0\n", MeasuredProblem::kTimeGoesBack, 4},
      {"text alone", "nur;Text\n\n", MeasuredProblem::kNoNumbers, 0},
      {"nothing", "", MeasuredProblem::kNoNumbers, 0},
      {"a NUL byte", std::string("0;0\0\n", 5), MeasuredProblem::kNotText, 0},
      {"one column, no interval", "CH1\n0.1\n0.2\n", MeasuredProblem::kNoTimeBase, 0},
      {"one sample", "t;u\n0;0\n", MeasuredProblem::kOneSample, 0},
      {"text among the data", "t;u\n0;0\n1;1\n2;0\nPause\n3;0\n4;1\n5;0\n",
       MeasuredProblem::kNotANumber, 5},
      {"a time beyond any number", "Sample Interval,1e308\nCH1\n0\n1\n0\n",
       MeasuredProblem::kTimeTooLarge, 5},
      {"a line without end", std::string(kLongestLine + 10, '1'), MeasuredProblem::kLongLine, 1},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    const MeasuredRecord record = ReadMeasuredText(refusal.text);
    EXPECT_EQ(record.problem, refusal.problem);
    EXPECT_EQ(record.line, refusal.line);
  }
  const MeasuredRecord record = ReadMeasuredText("Kopf\nt;u\n0;0\n0.5;x1\n1;0\n");
  EXPECT_EQ(record.cells, 2);
  EXPECT_EQ(record.text, "x1");
  EXPECT_EQ(ReadMeasuredText("t;u\n0;0\n1;1\n0.5;0\n").other_line, 3);
}

// A simulator's probes name their nodes in brackets, which are no units:
// V(s) is a voltage, not seconds.
TEST(MeasuredReader, ProbesAreNoUnits) {
  const MeasuredRecord record = ReadMeasuredText("time\tV(s)\tI(a)\n0\t1\t2\n1\t3\t4\n");
  ASSERT_TRUE(record.ok());
  ASSERT_EQ(record.layout.channels.size(), 2u);
  EXPECT_EQ(record.layout.channels[0].unit.kind, UnitKind::kVoltage);
  EXPECT_EQ(record.layout.channels[1].unit.kind, UnitKind::kVoltage);
}

// Names as a user reads them: a byte of no UTF-8 sequence is Latin-1 (an
// old lab program's ä), control characters go (C1's too), and so do quotes.
TEST(MeasuredReader, NamesAreReadableText) {
  const MeasuredRecord record = ReadMeasuredText(
      "Zeit;Stromst\xE4rke;\"CH\x9E"
      "2\x07\"\n0;1;2\n1;3;4\n");
  ASSERT_TRUE(record.ok());
  ASSERT_EQ(record.columns.size(), 2u);
  EXPECT_EQ(record.columns[0].name, "Stromst\xC3\xA4rke");
  EXPECT_EQ(record.columns[1].name, "CH2");
}

}  // namespace
}  // namespace spektralyse
