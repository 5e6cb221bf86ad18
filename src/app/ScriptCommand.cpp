#include "app/Commands.h"

namespace trevolo {

void addScriptCommand(CLI::App& /*app*/, int& /*status*/) {}

}  // namespace trevolo
