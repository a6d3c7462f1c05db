#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine/Core/World.h"
#include "Engine/Scene/Component.h"

namespace Zorvala {

/// Owns the root nodes of the loaded scenes and gives their components their frames.
/// A scene is the layout at "Scene/" plus its name.
class Scenes : public Object, public FrameSystem {
public:
    /// Destroys everything that is not kept across scenes, then instantiates the scene. Throws LayoutError.
    void Load(const std::string& name);
    /// The same, a frame later.
    Task<> LoadAsync(std::string name);
    /// Adds a scene beside the loaded ones.
    Task<> LoadAdditiveAsync(std::string name);
    Task<> UnloadAsync(std::string name);
    const std::string& ActiveScene() const { return _activeScene; }

    /// Makes the node a root that survives scene loads.
    void KeepAcrossScenes(const Ref<Node>& node);

    /// Oldest first.
    const std::vector<Ref<Node>>& Roots() const { return _roots; }

    /// The components of that class on active nodes, in all loaded scenes. It walks every node: not for each frame.
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> found;
        for (const auto& root : _roots) {
            if (!root->IsActive()) continue;
            for (auto& component : root->GetComponentsInChildren<T>()) found.push_back(std::move(component));
        }
        return found;
    }
    template <class T>
    Ref<T> FindFirst() const {
        const auto found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    void OnFrame(FramePhase phase) override;
    void OnShutdown() override;

private:
    friend class Component;
    friend class Node;

    void AddRoot(const Ref<Node>& node);
    void RemoveRoot(const Node& node);
    void SetSceneOf(const Ref<Node>& root, std::string scene);
    void DestroyRoots(const std::function<bool(const std::string& scene)>& matches);
    void Schedule(Component& component);
    void RunStarts();
    void RunTick(Component::Tick tick, void (Component::*callback)());

    std::string _activeScene;
    std::vector<Ref<Node>> _roots;
    std::vector<std::string> _sceneOfRoot;
    std::vector<Ref<Component>> _starting;
    std::array<std::vector<Ref<Component>>, Component::kTickCount> _ticking;
};

}  // namespace Zorvala
