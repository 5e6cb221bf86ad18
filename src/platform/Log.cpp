#include "platform/Log.h"

#include <cstdio>

namespace trevolo {

void Log::write(const std::string& line) {
    if (verbose)
        std::fprintf(stderr, "%s\n", line.c_str());
    if (keep)
        lines_.push_back(line);
}

}  // namespace trevolo
