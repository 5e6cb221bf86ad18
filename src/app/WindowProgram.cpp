#include "app/WindowProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace trevolo {

namespace {
std::vector<char*> keptArguments;
}  // namespace

void keepCommandLine(int argc, char** argv) {
    keptArguments.assign(argv, argv + argc);
    keptArguments.push_back(nullptr);
}

std::string windowProgram() {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const fs::path dir = self.parent_path();
    for (const fs::path& candidate :
         {dir / TREVOLO_WINDOW_PROGRAM,
          (dir / TREVOLO_INSTALLED_WINDOW_PROGRAM).lexically_normal()}) {
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return {};
}

std::string runWindowProgram() {
    const std::string program = windowProgram();
    if (program.empty())
        return std::string("the window program ") + TREVOLO_WINDOW_PROGRAM +
               " is missing beside this trevolo";
    // The game takes keys, never typed text, yet Xlib's input method parses the locale's whole
    // Compose table (thousands of lines, several milliseconds) while the window opens. Set
    // here, for the window program to start with, since changing the environment while that
    // program runs trips the leak checker's tracer. A table the player has chosen is kept.
    ::setenv("XCOMPOSEFILE", "/dev/null", 0);
    std::cout.flush();
    std::fflush(nullptr);
    ::execv(program.c_str(), keptArguments.data());
    return "cannot start " + program + ": " + std::strerror(errno);
}

}  // namespace trevolo
