#include "platform/SceneActions.h"

#include <algorithm>

#include "platform/Node.h"

namespace trevolo {

void SceneActions::bind(SceneAction action, const Node& owner, std::function<void()> run) {
    std::erase_if(bindings_, [](const Binding& b) { return !*b.alive; });
    bindings_.push_back({action, owner.aliveFlag(), std::move(run)});
}

bool SceneActions::run(SceneAction action) {
    for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it) {
        if (it->action == action && *it->alive) {
            // A copy: the handler may bind or load a scene, which changes the list.
            const std::function<void()> handler = it->run;
            handler();
            return true;
        }
    }
    return false;
}

}  // namespace trevolo
