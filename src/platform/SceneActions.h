#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace trevolo {

class Node;

// What a key (or a system button) asks of the scene, apart from taps.
enum class SceneAction {
    Back,  // leave what is open: a screen over the scene, or the scene itself
    Sort,  // the sort button's toggle
    Mute,  // the sound button's toggle
};

// Who answers each action. A binding lives as long as its owner object; the newest live
// binding answers, so a screen opened over a scene takes "back" over while it lives and
// hands it back when it is destroyed. Loading a scene drops every binding.
class SceneActions {
  public:
    void bind(SceneAction action, const Node& owner, std::function<void()> run);
    // Runs the newest live binding; false when nothing answers.
    bool run(SceneAction action);
    void clear() { bindings_.clear(); }

  private:
    struct Binding {
        SceneAction action;
        std::shared_ptr<bool> alive;
        std::function<void()> run;
    };
    std::vector<Binding> bindings_;
};

}  // namespace trevolo
