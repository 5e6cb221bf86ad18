#pragma once
// The window lives in a program of its own beside `trevolo`, so the headless commands
// never load the window's and the sound's libraries. `trevolo` hands a command that needs
// a window over to it whole, in the same process.
#include <string>

namespace trevolo {

// The command line to hand over; main keeps it before parsing.
void keepCommandLine(int argc, char** argv);
// Where the window program lies: beside this executable in the build tree, in
// libexec/trevolo of the prefix once installed. Empty when neither holds it.
std::string windowProgram();
// Replaces this process with the window program on the kept command line. Returns only
// when that fails, saying why.
std::string runWindowProgram();

}  // namespace trevolo
