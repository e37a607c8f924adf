// Runs a script of commands on the program: program_script SCRIPT, the
// lines of JSON on standard output.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "language.h"
#include "program_script.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: program_script SCRIPT\n";
    return 2;
  }
  std::ifstream script(argv[1]);
  if (!script) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 2;
  }
  spektralyse::UseLanguage(spektralyse::Language::kGerman);
  const std::string folder = std::filesystem::path(argv[1]).parent_path().string();
  return spektralyse::RunProgramScript(script, folder, std::cout, std::cerr) ? 0 : 1;
}
