#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace ferrowind {

/// Puts nodes together out of sight, so that no hook runs until every field is set. What is never released, because
/// the content is broken, is thrown away.
class NodeBuilder {
public:
    NodeBuilder();
    ~NodeBuilder();
    NodeBuilder(const NodeBuilder&) = delete;
    NodeBuilder& operator=(const NodeBuilder&) = delete;

    /// From an expanded element.
    Node& Build(const Element& element);
    Node& Clone(const Node& original);

    /// Sets the fields, moves everything under `parent`, and then runs the hooks in file order.
    void Release(Node* parent, std::optional<Vec2> position);

private:
    struct Unfilled {
        Component* component;
        const Element* element;
        Component* original;
    };

    Node& Build(const Element& element, Node& parent);
    void AddComponent(const Element& element, Node& node);
    Node& Clone(const Node& original, Node& parent);
    void Fill(const Unfilled& unfilled) const;

    Node& _workshop;
    std::vector<Unfilled> _unfilled;
    CloneMap _clones;
};

}  // namespace ferrowind
