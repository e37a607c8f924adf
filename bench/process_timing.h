#pragma once

// Whole processes timed from outside, as a user waits for them: started
// with posix_spawn, waited for with wait4, wall time and peak memory taken.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

extern char** environ;

namespace spektralyse::bench {

struct ProcessRun {
  double seconds = 0.0;
  double peak_mib = 0.0;
};

// Runs the program with its arguments (arguments[0] is the program's path)
// to its end; aborts unless it exits with status 0.
inline ProcessRun RunProcess(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) std::abort();
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::abort();
  }
  const auto end = std::chrono::steady_clock::now();
  return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss / 1024.0};
}

// Medians for the headline figures: on a shared machine a few runs take a
// third longer throughout (the whole machine slowed), and a mean follows them.
inline double Median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

inline double Mean(const std::vector<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

}  // namespace spektralyse::bench
