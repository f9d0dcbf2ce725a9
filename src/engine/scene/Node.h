#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Lifetime.h"

namespace ferrowind {

class Component;

/// What stays as it was when a node gets a new parent.
enum class Keep { World, Local };

/// One object of the scene tree: a named, placed rectangle that carries components. Its parent owns it.
///
/// World and interface use the same nodes. A world node simply has no size, so its anchors mean nothing and its
/// anchored position is its local one.
class Node final : public Object {
public:
    /// An empty, active node, last among its siblings.
    static Node& Create(std::string name, Node* parent = nullptr);

    Node();
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    /// The names from the top down, joined by slashes; for messages.
    std::string Path() const;

    /// @name Life cycle
    /// @{
    /// True when this node and all above it are switched on.
    bool Active() const { return _active; }
    bool ActiveSelf() const { return _activeSelf; }
    /// Runs the creation, enabling or disabling hooks of the whole subtree before it returns.
    void SetActive(bool active);
    /// Switches all of them on before any hook runs, so that the first can already find the last.
    static void ActivateTogether(const std::vector<Node*>& nodes);
    /// Takes effect at the end of the frame.
    void Destroy();
    /// The same, after a delay of game time.
    void Destroy(float delay);
    /// True from `Destroy` on, here or further up.
    bool Doomed() const;
    /// Moves the node to the top level, where scene loads leave it alone.
    void KeepAcrossScenes();
    bool KeptAcrossScenes() const { return _kept; }
    /// @}

    /// @name Tree
    /// @{
    /// Null at the top level.
    Node* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// Becomes the parent's last child; null means the top level.
    void SetParent(Node* parent, Keep keep = Keep::World);
    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// A copy, safe to walk while the tree changes.
    std::vector<Ref<Node>> Children() const;
    void DestroyChildren();
    /// The shallowest descendant of that name, active or not.
    Node* Find(std::string_view name) const;
    int SiblingIndex() const;
    /// Clamped. Later siblings draw over earlier ones.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// @}

    /// @name Components
    /// @{
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// On an active node the component is created and enabled before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Throws when there is none.
    template <class T>
    T& Require() const {
        if (T* match = Get<T>()) return *match;
        ThrowMissing(typeid(T));
    }

    /// Here or further up, nearest first.
    template <class T>
    T* GetInParents() const {
        for (const Node* node = this; node; node = node->_parent) {
            if (T* match = node->Get<T>()) return match;
        }
        return nullptr;
    }

    /// Here or in the active nodes further down, in file order.
    template <class T>
    T* GetInChildren() const {
        if (T* match = Get<T>()) return match;
        for (const auto& child : _children) {
            if (T* match = child->_activeSelf ? child->GetInChildren<T>() : nullptr) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        for (Component* component : SubtreeComponents(includeInactive)) {
            if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }

    /// In file order.
    std::vector<Component*> SubtreeComponents(bool includeInactive) const;
    /// @}

    /// @name Placement. Angles are degrees, anticlockwise.
    /// @{
    /// Of the pivot, in the world.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    /// From the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint(ParentRect()) + _anchoredPosition; }
    void SetLocalPosition(Vec2 position) { _anchoredPosition = position - AnchorPoint(ParentRect()); }
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale) { _scale = scale; }
    void SetScale(float scale) { _scale = {scale, scale}; }
    Vec2 WorldScale() const;
    /// A second factor of the scale, for a pressed look that leaves tweens alone. What can be pressed does not shrink.
    float Squash() const { return _squash; }
    void SetSquash(float squash) { _squash = squash; }
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees);
    float WorldRotation() const;
    /// About the vertical axis: 90 is edge-on and 180 a mirror image.
    float Turn() const { return _turn; }
    void SetTurn(float degrees);
    Affine LocalToWorld() const;
    /// The same as if nothing were squashed.
    Affine RestingToWorld() const;
    /// For walks down the tree, which already know the parent's rectangle.
    Affine LocalToParent(const Rect& parentRect) const {
        const Vec2 up{-_heading.y, _heading.x};
        const Vec2 scale = _scale * _squash;
        return {_heading * (scale.x * _facing), up * scale.y, AnchorPoint(parentRect) + _anchoredPosition};
    }
    /// @}

    /// @name Rectangle. Anchors are fractions of the parent's rectangle, and the pivot of the node's own.
    /// @{
    /// From the anchors.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { _anchoredPosition = position; }
    const Rect& Anchors() const { return _anchors; }
    void SetAnchors(const Rect& anchors) { _anchors = anchors; }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    /// What the size adds to the span of the anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta) { _sizeDelta = delta; }
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size) { _sizeDelta = size - ParentRect().Size() * _anchors.Size(); }
    /// In the node's own space, whose origin is the pivot.
    Rect LocalRect() const { return LocalRect(_anchors.min == _anchors.max ? Rect{} : ParentRect()); }
    Rect LocalRect(const Rect& parentRect) const {
        const Vec2 size = parentRect.Size() * _anchors.Size() + _sizeDelta;
        return {-size * _pivot, size * (1.0f - _pivot)};
    }
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
    /// @}

private:
    friend class Scene;

    Rect ParentRect() const { return _parent ? _parent->LocalRect() : Rect{}; }
    Vec2 AnchorPoint(const Rect& parentRect) const { return parentRect.At(_anchors.At(_pivot)); }
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void PassDownActive(std::vector<Component*>& affected);
    void CollectComponents(bool includeInactive, std::vector<Component*>& components) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    bool _activeSelf = true;
    bool _active = true;
    bool _doomed = false;
    bool _kept = false;
    int _layer = 0;

    Vec2 _anchoredPosition{};
    Vec2 _sizeDelta{};
    Rect _anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _scale{1, 1};
    float _squash = 1;
    float _rotation = 0;
    Vec2 _heading{1, 0};
    float _turn = 0;
    float _facing = 1;

    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag;
};

}  // namespace ferrowind
