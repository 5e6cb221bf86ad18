#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/Node.h"
#include "platform/headless/HeadlessApp.h"
#include "scenes/Scenes.h"

namespace trevolo {

// Both scenes of the app on a headless engine, driven by taps as a player would.
struct SceneDriver {
    explicit SceneDriver(Screen screen = {1920, 1080}, AdService* ads = nullptr,
                         std::function<void()> quit = {})
        : app(HeadlessOptions{1, screen, "", ads, std::move(quit)}) {
        registerScenes(app.engine());
    }

    Engine& engine() { return app.engine(); }
    // Found anywhere in the scene: some buttons stand inside a box with their words.
    Node& object(const std::string& name) {
        Node* found = findIn(engine().sceneRoot(), name);
        if (!found)
            throw std::runtime_error("no object " + name + " in " + engine().sceneName());
        return *found;
    }
    template <class T>
    T& behaviour(const std::string& name) {
        T* found = object(name).get<T>();
        if (!found)
            throw std::runtime_error("no behaviour on " + name);
        return *found;
    }
    // A tap on the middle of the object, then the frame that delivers it.
    void tap(const std::string& name) { tap(object(name)); }
    void tap(const Node& node) {
        const Vec3 at = node.worldPosition();
        app.tapAt(engine().worldToScreen({at.x, at.y}));
        app.runFrames(1);
    }
    static Node* findIn(Node* node, const std::string& name) {
        if (!node)
            return nullptr;
        if (Node* child = node->findChild(name))
            return child;
        for (const auto& child : node->children()) {
            if (Node* found = findIn(child.get(), name))
                return found;
        }
        return nullptr;
    }
    int shownImage(const std::string& name) { return object(name).sprite()->image.index; }

    HeadlessApp app;
};

}  // namespace trevolo
