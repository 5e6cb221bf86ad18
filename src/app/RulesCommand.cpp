#include "app/Commands.h"

namespace trevolo {

void addRulesCommand(CLI::App& /*app*/, int& /*status*/) {}

}  // namespace trevolo
