#include <iostream>

#include "app/Commands.h"

namespace trevolo {

// Builds without the desktop front end cannot open a window.
int runPlay(const PlayOptions&) {
    std::cerr << "trevolo: this build has no window; use rules, sim or script\n";
    return 2;
}

ScriptWindowFactory scriptWindowFactory() {
    return {};
}

}  // namespace trevolo
