#include "app/Scenes.h"
#include "platform/Node.h"

namespace trevolo {

void buildGameScene(Engine&, Node& root) { root.createChild("MgrGame"); }

}  // namespace trevolo
