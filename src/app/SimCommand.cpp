#include "app/Commands.h"

namespace trevolo {

void addSimCommand(CLI::App& /*app*/, int& /*status*/) {}

}  // namespace trevolo
