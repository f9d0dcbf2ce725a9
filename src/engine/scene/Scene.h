#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace ferrowind {

/// The one tree of nodes: the loaded scene and whatever is kept across loads.
class Scene {
public:
    /// At the end of the frame, replaces the scene by `content/scenes/NAME.xml`. The last request of a frame wins.
    static void Load(std::string_view name);
    /// The scene whose file has this `index`. The game starts with 0.
    static void Load(int index);
    static bool Exists(std::string_view name);
    static const std::string& Name();

    /// Raised once a new scene has been created and enabled, before it starts.
    static inline Event<> OnChanged;

    /// The invisible parent of the top-level nodes.
    static Node& Root();

    /// Searches see active nodes only, in file order.
    static Node* FindByTag(std::string_view tag);
    static std::vector<Node*> FindAllByTag(std::string_view tag);

    template <class T>
    static T* Find() {
        return Root().GetInChildren<T>();
    }

    template <class T>
    static std::vector<T*> FindAll() {
        return Root().GetAllInChildren<T>();
    }

    /// The component on the first node with the tag; null when either is missing.
    template <class T>
    static T* FindByTag(std::string_view tag) {
        const Node* node = FindByTag(tag);
        return node ? node->Get<T>() : nullptr;
    }

private:
    friend class Component;
    friend class Engine;
    friend class Node;

    static void QueueStart(Component& component);
    static void Condemn(Node& node);
    static void Condemn(Component& component);

    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void RunPhase(std::vector<Ref<Component>>& members, void (Component::*hook)(), bool Component::*wanted);
    static void DestroyCondemned();
    static void LoadRequested();
    static void Unload(bool includeKept);
    static void DestroyNow(const std::vector<Ref<Node>>& nodes);
    static void RemoveNow(Component& component);
    static void Finish(Component& component);

    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void ShutDown();
    static void Notify(const std::function<void(Component&)>& notice);
    static void PutLastOnesLast(std::vector<Component*>& components);
};

}  // namespace ferrowind
