#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Image.h"

namespace trevolo {

class Engine;
class Behaviour;

enum class Pivot { Center, LowerLeft };

struct Sprite {
    Image image;
    int drawOrder = 0;
    Pivot pivot = Pivot::Center;
};

enum class TextAlign { Left, Center, Right };

struct TextLabel {
    std::string text;
    float size = 0.5f;            // cap height in scene units
    unsigned color = 0xFFFFFFFF;  // RGBA
    TextAlign align = TextAlign::Center;
    int drawOrder = 400;
};

// A scene object. It owns its children and its behaviours; destroying it destroys its
// subtree, ends every sequence running on them, and frees them at the end of the frame.
class Node {
  public:
    Node(Engine& engine, Node* parent, std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node* findChild(const std::string& name) const;

    Node& createChild(std::string name);
    void destroy();
    bool destroyed() const { return destroyed_; }
    // Whether this node or one below it has a behaviour.
    bool holdsBehaviours() const;
    // Shared with handles so they can tell when the node is gone.
    const std::shared_ptr<bool>& aliveFlag() const { return alive_; }

    Vec3 localPosition() const { return position_; }
    void setLocalPosition(Vec3 p) { position_ = p; }
    Vec3 worldPosition() const;
    float rotation() const { return rotation_; }  // degrees, counter-clockwise
    void setRotation(float degrees) { rotation_ = degrees; }
    void rotate(float degrees) { rotation_ += degrees; }
    float worldRotation() const;
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 s) { scale_ = s; }
    Vec2 worldScale() const;

    Sprite* sprite() { return sprite_ ? &*sprite_ : nullptr; }
    const Sprite* sprite() const { return sprite_ ? &*sprite_ : nullptr; }
    Sprite& setSprite(Image image, int drawOrder, Pivot pivot = Pivot::Center);
    void clearSprite() { sprite_.reset(); }

    TextLabel* label() { return label_ ? &*label_ : nullptr; }
    const TextLabel* label() const { return label_ ? &*label_ : nullptr; }
    TextLabel& setLabel(TextLabel label);
    void setText(const std::string& text);

    // A tap target covers the sprite's bounds.
    void setTapHandler(std::function<void()> handler) { onTap_ = std::move(handler); }
    bool tappable() const { return bool(onTap_) && sprite_ && !destroyed_; }
    void tap() {
        if (onTap_)
            onTap_();
    }
    // Whether a world point lies on the sprite, rotation and scale included.
    bool contains(Vec2 world) const;

    template <class T, class... Args>
    T& add(Args&&... args);
    template <class T>
    T* get() const;

    // Called by the engine at the end of the frame.
    void releaseDestroyedChildren();

  private:
    void markDestroyed();
    void attachBehaviour(std::unique_ptr<Behaviour> behaviour);

    Engine& engine_;
    Node* parent_;
    std::string name_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool destroyed_ = false;
    bool destroyedBelow_ = false;  // a node somewhere under this one waits to be freed
    Vec3 position_;
    float rotation_ = 0;
    Vec2 scale_{1, 1};
    std::optional<Sprite> sprite_;
    std::optional<TextLabel> label_;
    std::function<void()> onTap_;
};

// A component of a node: the game's classes are behaviours on their scene objects.
class Behaviour {
  public:
    virtual ~Behaviour() = default;
    // Runs once, when the behaviour is added to a started scene, or when its scene starts.
    virtual void start() {}

    Node& node() const { return *node_; }
    bool hasNode() const { return node_ != nullptr; }
    Engine& engine() const;

  private:
    friend class Node;
    Node* node_ = nullptr;
};

// A reference that knows when its node has been destroyed.
template <class T>
class Handle {
  public:
    Handle() = default;
    explicit Handle(T* target)
        : target_(target), alive_(target ? target->node().aliveFlag() : nullptr) {}
    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }

  private:
    T* target_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace trevolo

#include "platform/Engine.h"

namespace trevolo {

template <class T, class... Args>
T& Node::add(Args&&... args) {
    auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *behaviour;
    attachBehaviour(std::move(behaviour));
    return ref;
}

template <class T>
T* Node::get() const {
    for (const auto& b : behaviours_) {
        if (auto* t = dynamic_cast<T*>(b.get()))
            return t;
    }
    return nullptr;
}

}  // namespace trevolo
