#include "platform/Log.h"

#include <cstdio>

namespace trevolo {

void Log::write(std::string line) {
    if (verbose)
        std::fprintf(stderr, "%s\n", line.c_str());
    if (keep)
        lines_.push_back(std::move(line));
}

}  // namespace trevolo
