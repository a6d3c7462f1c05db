/*
 * Tracks root nodes together with the scene each belongs to, and drives components through their
 * start and tick callbacks. `_roots` and `_sceneOfRoot` run in parallel, so every insertion and
 * removal touches both at the same index. Components enter through Schedule, wait in `_starting`
 * until RunStarts, and stay on a tick list until RunTick finds them stopped or idle.
 */
#include "Engine/Scene/Scenes.h"

#include <algorithm>

#include "Engine/Layout/Layouts.h"

namespace Zorvala {
namespace {

/// Where the roots that survive scene loads belong; no scene can have this name.
constexpr const char* kKeptScene = "<kept>";

}  // namespace

void Scenes::Load(const std::string& name) {
    DestroyRoots([](const std::string& scene) { return scene != kKeptScene; });
    // Set before instantiating, because AddRoot labels new roots with the active scene.
    _activeScene = name;
    Instantiate("Scene/" + name);
}

Task<> Scenes::LoadAsync(std::string name) {
    co_await NextFrame();
    Load(name);
}

Task<> Scenes::LoadAdditiveAsync(std::string name) {
    co_await NextFrame();
    // The new root was labelled with the active scene, so it is relabelled for UnloadAsync to find
    // it.
    SetSceneOf(Instantiate("Scene/" + name), name);
}

Task<> Scenes::UnloadAsync(std::string name) {
    co_await NextFrame();
    DestroyRoots([&](const std::string& scene) { return scene == name; });
}

void Scenes::KeepAcrossScenes(const Ref<Node>& node) {
    if (node->Parent()) node->SetParent(nullptr, true);
    SetSceneOf(node, kKeptScene);
}

void Scenes::AddRoot(const Ref<Node>& node) {
    _roots.push_back(node);
    _sceneOfRoot.push_back(_activeScene);
}

void Scenes::RemoveRoot(const Node& node) {
    const auto root = std::find(_roots.begin(), _roots.end(), &node);
    if (root == _roots.end()) return;
    // The index is worked out while both lists still match; `root` is no longer valid after its
    // own erase.
    _sceneOfRoot.erase(_sceneOfRoot.begin() + (root - _roots.begin()));
    _roots.erase(root);
}

void Scenes::SetSceneOf(const Ref<Node>& root, std::string scene) {
    const auto found = std::find(_roots.begin(), _roots.end(), root);
    if (found != _roots.end()) _sceneOfRoot[found - _roots.begin()] = std::move(scene);
}

void Scenes::DestroyRoots(const std::function<bool(const std::string&)>& matches) {
    // Destroying a root edits `_roots`, so the matches are collected first, newest at the front.
    std::vector<Ref<Node>> doomed;
    for (size_t i = _roots.size(); i-- > 0;) {
        if (matches(_sceneOfRoot[i])) doomed.push_back(_roots[i]);
    }
    for (const auto& root : doomed) root->Destroy();
}

void Scenes::Schedule(Component& component) {
    if (!component._started) _starting.emplace_back(&component);
    for (int tick = 0; tick < Component::kTickCount; ++tick) {
        // `_listed` prevents a second entry when a component is scheduled again while still on the
        // list.
        if (component._idle[tick] || std::exchange(component._listed[tick], true)) continue;
        _ticking[tick].emplace_back(&component);
    }
}

void Scenes::OnFrame(FramePhase phase) {
    switch (phase) {
        case FramePhase::FixedUpdate:
            return RunTick(Component::kFixedUpdate, &Component::FixedUpdate);
        case FramePhase::Update:
            return RunTick(Component::kUpdate, &Component::Update);
        case FramePhase::LateUpdate:
            RunTick(Component::kLateUpdate, &Component::LateUpdate);
            return RunStarts();
        default:
            return;
    }
}

void Scenes::RunStarts() {
    // The size is read each time, so components scheduled by a Start callback are started in the
    // same pass. One that is not running is dropped unstarted, and Schedule will enter it again.
    for (size_t i = 0; i < _starting.size(); ++i) {
        const Ref<Component> component = _starting[i];
        if (component->_running && !std::exchange(component->_started, true)) component->Call(&Component::Start);
    }
    _starting.clear();
}

void Scenes::RunTick(Component::Tick tick, void (Component::*callback)()) {
    RunStarts();
    auto& components = _ticking[tick];
    // The count is fixed beforehand: components that join during a tick wait for the next one.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (component._running && component._started) component.Call(callback);
    }
    // Entries leave only after the loop, so indices hold while callbacks run, and `_listed` is
    // brought into line for Schedule.
    std::erase_if(components, [tick](const Ref<Component>& component) {
        component->_listed[tick] = component->_running && !component->_idle[tick];
        return !component->_listed[tick];
    });
}

void Scenes::OnShutdown() {
    // Kept roots go last. The loop after it repeats because destroy callbacks may add new roots.
    DestroyRoots([](const std::string& scene) { return scene != kKeptScene; });
    while (!_roots.empty()) DestroyRoots([](const std::string&) { return true; });
    _starting.clear();
    for (auto& components : _ticking) components.clear();
}

}  // namespace Zorvala
