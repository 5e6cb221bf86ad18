// The headless `trevolo`: what needs a window runs in the window program instead.
#include <iostream>
#include <stdexcept>
#include <string>

#include "app/Commands.h"
#include "app/WindowProgram.h"

namespace trevolo {

int runPlay(const PlayOptions&) {
    const std::string problem = runWindowProgram();
    std::cerr << "trevolo: " << problem << "\n";
    return 1;
}

// The window program plays the whole session itself, from the same command line; called
// before the session has run or printed anything.
ScriptWindowFactory scriptWindowFactory() {
    return [](Engine&, const ScriptWindowOptions&) -> std::unique_ptr<FrameRunner> {
        throw std::runtime_error(runWindowProgram());
    };
}

}  // namespace trevolo
