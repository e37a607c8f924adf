#pragma once

// A script of commands that drives the program as a face would, one
// command per line, and what it prints: a line of JSON for every frame,
// dialog, hint and number asked for. The page's build runs the same
// script through the page's face (program_script.mjs); both must print the
// same, numbers within 1e-15 of each other.
//
//   edit NAME TEXT       an edit left with the text (the rest of the line)
//   list NAME K          item K of a list chosen
//   click NAME           a button clicked
//   trigger ACTION       an action of the menu or the keys, by its name
//   press X Y [REACH] | move X Y [held] | release | double X Y | key NAME [shift]
//   [control] | leave    the drawing's pointer and keys
//   answer A             the next dialog's answer (yes, no, discard, ...)
//   open NAME FILE       a file opened, its text read from FILE (beside
//                        the script)
//   page K | set NAME V | pointer X Y [pressed] | pointer-left | play |
//   closed               the workshop's commands
//   draw-workshop K      page K computed at the picture's size
//   workshop-csv K       page K's numbers as the renderer's CSV of it
//   frame                the frame, taken
//   spectrum             the view's numbers as the renderer's CSV
//   # ...                a comment

#include <istream>
#include <ostream>
#include <sstream>
#include <string>

#include "program.h"
#include "script_ports.h"

namespace spektralyse {

// The program with the script's ports, driven a command at a time.
class ProgramScript {
 public:
  // FILE of "open" is read from folder; what the program shows goes to out.
  ProgramScript(std::string folder, std::ostream& out);

  // False for a command it does not know.
  bool Run(const std::string& line);

  Program& program() { return program_; }
  ScriptPorts& ports() { return ports_; }

 private:
  bool RunPointerOrWorkshop(const std::string& command, std::istringstream& words);
  bool RunWorkshop(const std::string& command, std::istringstream& words);
  void Request(FaceRequest request);

  std::string folder_;
  std::ostream& out_;
  ScriptPorts ports_;
  Program program_{{ports_, ports_, ports_, ports_}};
};

// Runs the script; false (with the line's number on err) at a command it
// does not know.
bool RunProgramScript(std::istream& script, const std::string& folder, std::ostream& out,
                      std::ostream& err);

}  // namespace spektralyse
