#pragma once
#include <string>
#include <utility>
#include <vector>

namespace trevolo {

// Diagnostic lines: kept in memory until taken, echoed to stderr when verbose.
class Log {
  public:
    // By value: most lines are built for the call and are moved in.
    void write(std::string line);
    std::vector<std::string> take() { return std::exchange(lines_, {}); }
    const std::vector<std::string>& lines() const { return lines_; }
    // Whether a line written now goes anywhere: lines made often can skip being built.
    bool wanted() const { return verbose || keep; }

    bool verbose = false;
    // Long self-play runs keep no lines at all.
    bool keep = true;

  private:
    std::vector<std::string> lines_;
};

}  // namespace trevolo
