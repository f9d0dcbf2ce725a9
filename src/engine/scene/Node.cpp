/*
 * Keeps the scene tree: who owns whom, which nodes are active, and where each one lies in the
 * world. Changes of activity go in two steps: `PassDownActive` first updates the flags of a
 * subtree and gathers the affected components, then `Sync` runs their hooks, which therefore see
 * finished flags. Placement is stored relative to the parent and world values are worked out on
 * each call by climbing the tree. Destruction is only marked and queued here; `Scene` carries it
 * out.
 */
#include "engine/scene/Node.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/Strings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace ferrowind {
namespace {

/// What a scale must become for its product with the parent's to be `world`. A flat parent leaves no answer.
float ScaleUnder(float parent, float world, float fallback) {
    // A world scale of 3 under a parent scaled by 2 gives 1.5.
    return parent != 0 ? world / parent : fallback;
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    EndLife();
}

Node& Node::Create(std::string name, Node* parent) {
    Node& owner = parent ? *parent : Scene::Root();
    Node& node = *owner._children.emplace_back(std::make_unique<Node>());
    node._name = std::move(name);
    node._parent = &owner;
    // A node made under an inactive parent starts inactive. It has no components yet, so no hook
    // is due.
    node._active = owner._active;
    return node;
}

std::string Node::Path() const {
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

void Node::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

void Node::ActivateTogether(const std::vector<Node*>& nodes) {
    std::vector<Component*> affected;
    for (Node* node : nodes) {
        node->_activeSelf = true;
        node->PassDownActive(affected);
    }
    for (Component* component : affected) component->Sync();
}

void Node::RefreshActive() {
    std::vector<Component*> affected;
    PassDownActive(affected);
    for (Component* component : affected) component->Sync();
}

void Node::PassDownActive(std::vector<Component*>& affected) {
    const bool active = _activeSelf && (!_parent || _parent->_active);
    // The children's flags depend on this one, so if it stays the same the whole subtree below can
    // be left alone.
    if (active == _active) return;
    _active = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->PassDownActive(affected);
}

void Node::Destroy() {
    // Repeated calls queue the node only once.
    if (!std::exchange(_doomed, true)) Scene::Condemn(*this);
}

void Node::Destroy(float delay) {
    Timers::After(this, delay, [this] { Destroy(); });
}

bool Node::Doomed() const {
    return _doomed || (_parent && _parent->Doomed());
}

void Node::KeepAcrossScenes() {
    // `Scene::Unload` looks for kept nodes among the root's children only, so a kept node must
    // stand there.
    if (Parent()) SetParent(nullptr);
    _kept = true;
}

void Node::SetParent(Node* parent, Keep keep) {
    Node& owner = parent ? *parent : Scene::Root();
    // Checked before anything moves: a node inside itself would form a ring that owns itself and
    // that no walk up the tree could leave.
    if (owner.IsInside(*this)) throw std::logic_error(fmt::format("{} cannot go inside itself", Path()));

    // World values depend on the old parent, so they are read before `Detach` cuts the link.
    const Vec2 position = Position();
    const Vec2 scale = WorldScale();
    const float rotation = WorldRotation();
    auto self = Detach();
    owner._children.push_back(std::move(self));
    _parent = &owner;
    if (keep == Keep::World) {
        const Vec2 ownerScale = owner.WorldScale();
        _scale = {ScaleUnder(ownerScale.x, scale.x, _scale.x), ScaleUnder(ownerScale.y, scale.y, _scale.y)};
        // A node turned 90 degrees in the world gets 60 under a parent turned 30.
        SetRotation(rotation - owner.WorldRotation());
        SetPosition(position);
    }
    // Comes last, so that hooks find the node in its new place. Moving from an active parent to an
    // inactive one disables it, and the reverse enables it.
    RefreshActive();
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    // Ownership is taken out first; erasing a filled entry would destroy the node. The caller must
    // keep the result for the node to live on.
    auto self = std::move(*place);
    _parent->_children.erase(place);
    _parent = nullptr;
    return self;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

void Node::DestroyChildren() {
    for (const auto& child : _children) child->Destroy();
}

Node* Node::Find(std::string_view name) const {
    std::vector<const Node*> queue{this};
    // Goes level by level, so a match among the children beats one among the grandchildren, and
    // the node itself is not tested. The queue grows while it is read, hence an index and not an
    // iterator.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->_children) {
            if (child->_name == name) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

int Node::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    Node& parent = *_parent;
    auto self = Detach();
    // The index counts the siblings without this node: in A, B, C, moving A to 1 gives B, A, C.
    // `SetAsLastSibling` there passes 3, which is clamped to 2.
    parent._children.insert(parent._children.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
    _parent = &parent;
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(_parent->ChildCount());
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._node = this;
    attached.Sync();
    return attached;
}

std::vector<Component*> Node::SubtreeComponents(bool includeInactive) const {
    std::vector<Component*> components;
    CollectComponents(includeInactive, components);
    return components;
}

void Node::CollectComponents(bool includeInactive, std::vector<Component*>& components) const {
    for (const auto& component : _components) components.push_back(component.get());
    for (const auto& child : _children) {
        // Only the switches below the starting node count, so a walk that begins at an inactive
        // node still lists that node's own components.
        if (includeInactive || child->_activeSelf) child->CollectComponents(includeInactive, components);
    }
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

Vec2 Node::Position() const {
    return LocalToWorld().origin;
}

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->LocalToWorld().Inverse().Point(position) : position);
}

Vec2 Node::WorldScale() const {
    // Multiplies the plain scales axis by axis; squash, turn and rotation are left out, though
    // `LocalToWorld` includes them.
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void Node::SetRotation(float degrees) {
    _rotation = degrees;
    _heading = Direction(degrees);
}

float Node::WorldRotation() const {
    return _parent ? _parent->WorldRotation() + _rotation : _rotation;
}

void Node::SetTurn(float degrees) {
    _turn = degrees;
    // The horizontal part of the direction narrows the node: 1 at 0 degrees, about 0.5 at 60, and
    // -1 at 180, which mirrors it.
    _facing = Direction(degrees).x;
}

Affine Node::RestingToWorld() const {
    Affine local = LocalToParent(ParentRect());
    // `LocalToParent` has multiplied both axes by the squash, so dividing restores their length.
    // The origin was not squashed by this node and stays.
    local.x /= _squash;
    local.y /= _squash;
    return Parent() ? _parent->RestingToWorld() * local : local;
}

Affine Node::LocalToWorld() const {
    const Affine local = LocalToParent(ParentRect());
    return Parent() ? _parent->LocalToWorld() * local : local;
}

}  // namespace ferrowind
