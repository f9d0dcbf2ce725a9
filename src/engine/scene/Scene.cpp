/*
 * Takes the tree of nodes through starting, updating, destruction and scene changes. Calls from
 * game code mostly add to lists in the shared `state`, and `RunPhase`, `DestroyCondemned` and
 * `LoadRequested` work these off later, so a hook that destroys something does not pull it away at
 * once. Each update phase first runs the waiting starts, and a start enters its component in the
 * update lists. Single components leave through `RemoveNow` and whole nodes, a scene's included,
 * through `DestroyNow`; both disable before they destroy.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"

namespace ferrowind {
namespace {

// The lists hold references that do not own. An entry can outlive its object and then reads as
// null, which the loops over them test for.
struct SceneState {
    Node root;
    std::string name;
    std::optional<std::string> requested;
    std::vector<Ref<Component>> starting;
    std::vector<Ref<Component>> fixedUpdating;
    std::vector<Ref<Component>> updating;
    std::vector<Ref<Component>> lateUpdating;
    std::vector<Ref<Node>> condemnedNodes;
    std::vector<Ref<Component>> condemnedComponents;
};

SceneState state;

std::string FileOf(std::string_view scene) {
    return fmt::format("scenes/{}.xml", scene);
}

/// Visits the active nodes with the tag until the visitor returns true.
template <class Visitor>
bool VisitTagged(const Node& parent, std::string_view tag, const Visitor& visit) {
    for (int index = 0; index < parent.ChildCount(); ++index) {
        Node& child = parent.Child(index);
        // An inactive node hides everything below it, so its subtree is skipped too.
        if (!child.ActiveSelf()) continue;
        if ((child.Tag() == tag && visit(child)) || VisitTagged(child, tag, visit)) return true;
    }
    return false;
}

}  // namespace

void Scene::Load(std::string_view name) {
    // An unknown name leaves an earlier request of the same frame standing.
    if (!Exists(name)) return Log::Error("There is no scene called \"{}\"", name);
    state.requested = name;
}

void Scene::Load(int index) {
    for (const std::string& name : Content::List("scenes", ".xml")) {
        const Attribute* found = Content::ReadXml(FileOf(name)).Find("index");
        // Compared as text, so a file that says "01" does not answer to 1.
        if (found && found->value == std::to_string(index)) return Load(name);
    }
    Log::Error("No scene has the index {}", index);
}

bool Scene::Exists(std::string_view name) {
    return Content::Exists(FileOf(name));
}

const std::string& Scene::Name() {
    return state.name;
}

Node& Scene::Root() {
    return state.root;
}

Node* Scene::FindByTag(std::string_view tag) {
    Node* first = nullptr;
    VisitTagged(Root(), tag, [&first](Node& node) {
        first = &node;
        return true;
    });
    return first;
}

std::vector<Node*> Scene::FindAllByTag(std::string_view tag) {
    std::vector<Node*> all;
    VisitTagged(Root(), tag, [&all](Node& node) {
        all.push_back(&node);
        return false;
    });
    return all;
}

void Scene::QueueStart(Component& component) {
    state.starting.emplace_back(component);
}

void Scene::Condemn(Node& node) {
    state.condemnedNodes.emplace_back(node);
}

void Scene::Condemn(Component& component) {
    state.condemnedComponents.emplace_back(component);
}

void Scene::RunStarts() {
    // A `Start` may enable further components. They land in the emptied list and get their turn in
    // the next round.
    while (!state.starting.empty()) {
        for (Component* component : std::exchange(state.starting, {})) {
            // A component that is not running keeps `_started` false and is queued again when next
            // enabled. One queued twice, by being switched off and on, starts once.
            if (!component || !component->_running || std::exchange(component->_started, true)) continue;
            for (auto* members : {&state.fixedUpdating, &state.updating, &state.lateUpdating}) {
                // Entered once for life, and before `Start`, so an error there does not keep the
                // component from updating. While disabled it stays listed and is passed over.
                members->emplace_back(component);
            }
            Log::Guard([component] { component->Start(); });
        }
    }
}

void Scene::RunFixedUpdate() {
    RunPhase(state.fixedUpdating, &Component::FixedUpdate, &Component::_wantsFixedUpdate);
}

void Scene::RunUpdate() {
    RunPhase(state.updating, &Component::Update, &Component::_wantsUpdate);
}

void Scene::RunLateUpdate() {
    RunPhase(state.lateUpdating, &Component::LateUpdate, &Component::_wantsLateUpdate);
}

void Scene::RunPhase(std::vector<Ref<Component>>& members, void (Component::*hook)(), bool Component::*wanted) {
    RunStarts();
    // The base hooks clear the flag, so a component that does not override `Update` is called once
    // and dropped here in the next pass.
    std::erase_if(members, [wanted](Component* component) { return !component || !(component->*wanted); });
    for (Component* component : members) {
        if (component && component->_running) Log::Guard([&] { (component->*hook)(); });
    }
}

void Scene::DestroyCondemned() {
    // Hooks that run here may condemn more, so the lists are emptied until nothing new arrives.
    while (!state.condemnedNodes.empty() || !state.condemnedComponents.empty()) {
        for (Component* component : std::exchange(state.condemnedComponents, {})) {
            if (component) RemoveNow(*component);
        }
        DestroyNow(std::exchange(state.condemnedNodes, {}));
    }
}

void Scene::DestroyNow(const std::vector<Ref<Node>>& nodes) {
    std::vector<Component*> components;
    for (Node* node : nodes) {
        if (!node) continue;
        std::vector<Component*> deactivated;
        // Nodes that come from `Unload` were never marked by `Destroy`.
        node->_doomed = true;
        node->_activeSelf = false;
        // The gathered list is dropped, since the full one below holds the same components and
        // also those that were already inactive, which may still be due an `OnDestroy`.
        node->PassDownActive(deactivated);
        node->CollectComponents(true, components);
    }
    PutLastOnesLast(components);
    const auto lastOnes = std::ranges::find_if(components, &Component::GoesLast);
    // The first group is disabled and destroyed before the second is even disabled, so the last
    // ones can still be written to. Within a group all disabling comes before any destroying.
    for (const auto& group : {std::span(components.begin(), lastOnes), std::span(lastOnes, components.end())}) {
        for (Component* component : group) component->Sync();
        for (Component* component : group) Finish(*component);
    }
    for (Node* node : nodes) {
        // Dropping the returned owner frees the node. The test matters when a node is listed after
        // its ancestor: it has gone with it by then.
        if (node) node->Detach();
    }
}

void Scene::RemoveNow(Component& component) {
    component.SetEnabled(false);
    Finish(component);
    // Frees the component, so the reference must not be used afterwards.
    std::erase_if(component._node->_components, [&](const auto& other) { return other.get() == &component; });
}

void Scene::Finish(Component& component) {
    // Marked even when `OnCreate` never ran, so `Sync` cannot create it later. A component listed
    // twice, through its node and an ancestor, is told once.
    if (std::exchange(component._destroyed, true) || !component._created) return;
    Log::Guard([&] { component.OnDestroy(); });
}

void Scene::Unload(bool includeKept) {
    // Hooks may make new nodes as the old ones go down.
    for (;;) {
        auto leaving = Root().Children();
        std::erase_if(leaving, [includeKept](Node* node) { return node->_kept && !includeKept; });
        if (leaving.empty()) return;
        DestroyNow(leaving);
    }
}

void Scene::LoadRequested() {
    if (!state.requested) return;
    // Cleared before any hook runs, so a `Load` called during the change is kept for the next
    // time.
    const std::string name = *std::exchange(state.requested, std::nullopt);
    Unload(false);
    // Set before the nodes are made, so their hooks already read the new name.
    state.name = name;
    Log::Guard([&name] {
        InstantiateScene(FileOf(name));
        OnChanged();
    });
}

void Scene::NotifyPause(bool paused) {
    Notify([paused](Component& component) { component.OnPause(paused); });
}

void Scene::NotifyFocus(bool focused) {
    Notify([focused](Component& component) { component.OnFocus(focused); });
}

void Scene::ShutDown() {
    Notify([](Component& component) { component.OnQuit(); });
    // Kept nodes go in a second round, so the scene's hooks can still reach them while it goes
    // down.
    Unload(false);
    Unload(true);
    state.name.clear();
    state.requested.reset();
}

void Scene::Notify(const std::function<void(Component&)>& notice) {
    // Only the nodes' switches are tested, so disabled components on active nodes hear the notice
    // too.
    auto components = Root().SubtreeComponents(false);
    PutLastOnesLast(components);
    for (Component* component : components) Log::Guard([&] { notice(*component); });
}

void Scene::PutLastOnesLast(std::vector<Component*>& components) {
    // Stable, so file order holds within both halves. `DestroyNow` relies on the split to find
    // where the last ones begin.
    std::ranges::stable_partition(components, [](const Component* component) { return !component->GoesLast(); });
}

}  // namespace ferrowind
