#include "app/Scenes.h"
#include "platform/Node.h"

namespace trevolo {

void buildMenuScene(Engine&, Node& root) { root.createChild("MainMenu"); }

}  // namespace trevolo
