#include "platform/Node.h"

#include <algorithm>
#include <cmath>

namespace trevolo {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

Vec2 rotated(Vec2 v, float degrees) {
    const float r = degrees * kDegToRad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Engine& Behaviour::engine() const {
    return node_->engine();
}

Node::Node(Engine& engine, Node* parent, std::string name)
    : engine_(engine), parent_(parent), name_(std::move(name)) {}

Node::~Node() {
    // Children and behaviours go first; nothing may resume on a freed node.
    *alive_ = false;
    behaviours_.clear();
    children_.clear();
}

Node* Node::findChild(const std::string& name) const {
    for (const auto& c : children_) {
        if (!c->destroyed_ && c->name_ == name)
            return c.get();
    }
    return nullptr;
}

Node& Node::createChild(std::string name) {
    children_.push_back(std::make_unique<Node>(engine_, this, std::move(name)));
    return *children_.back();
}

void Node::destroy() {
    if (destroyed_)
        return;
    markDestroyed();
    // The end of the frame looks only down the branches that lead to a destroyed node.
    for (Node* p = parent_; p && !p->destroyedBelow_; p = p->parent_)
        p->destroyedBelow_ = true;
    engine_.nodeDestroyed(*this);
}

bool Node::holdsBehaviours() const {
    return !behaviours_.empty() || std::any_of(children_.begin(), children_.end(),
                                               [](const auto& c) { return c->holdsBehaviours(); });
}

void Node::markDestroyed() {
    destroyed_ = true;
    *alive_ = false;
    engine_.scheduler().cancelOwner(this);
    for (auto& c : children_)
        c->markDestroyed();
}

void Node::releaseDestroyedChildren() {
    if (!destroyedBelow_)
        return;
    destroyedBelow_ = false;
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [](const auto& c) { return c->destroyed_; }),
                    children_.end());
    for (auto& c : children_)
        c->releaseDestroyedChildren();
}

Vec3 Node::worldPosition() const {
    if (!parent_)
        return position_;
    const Vec3 base = parent_->worldPosition();
    const Vec2 s = parent_->worldScale();
    const Vec2 offset = rotated({position_.x * s.x, position_.y * s.y}, parent_->worldRotation());
    return {base.x + offset.x, base.y + offset.y, base.z + position_.z};
}

float Node::worldRotation() const {
    return parent_ ? parent_->worldRotation() + rotation_ : rotation_;
}

Vec2 Node::worldScale() const {
    if (!parent_)
        return scale_;
    const Vec2 p = parent_->worldScale();
    return {p.x * scale_.x, p.y * scale_.y};
}

Sprite& Node::setSprite(Image image, int drawOrder, Pivot pivot) {
    sprite_ = Sprite{std::move(image), drawOrder, pivot};
    return *sprite_;
}

TextLabel& Node::setLabel(TextLabel label) {
    label_ = std::move(label);
    return *label_;
}

void Node::setText(const std::string& text) {
    if (!label_)
        label_ = TextLabel{};
    label_->text = text;
}

bool Node::contains(Vec2 world) const {
    if (!sprite_)
        return false;
    const Vec3 p = worldPosition();
    const Vec2 s = worldScale();
    float w = std::abs(sprite_->image.width() / kPixelsPerUnit * s.x);
    float h = std::abs(sprite_->image.height() / kPixelsPerUnit * s.y);
    // Quarter turns swap the sides; other angles use the rotated point.
    const Vec2 local = rotated({world.x - p.x, world.y - p.y}, -worldRotation());
    if (sprite_->pivot == Pivot::LowerLeft) {
        return local.x >= 0 && local.x <= w && local.y >= 0 && local.y <= h;
    }
    return std::abs(local.x) <= w / 2 && std::abs(local.y) <= h / 2;
}

void Node::attachBehaviour(std::unique_ptr<Behaviour> behaviour) {
    behaviour->node_ = this;
    Behaviour& ref = *behaviour;
    behaviours_.push_back(std::move(behaviour));
    engine_.behaviourAdded(ref);
}

}  // namespace trevolo
