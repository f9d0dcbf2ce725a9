#pragma once

#include <variant>

#include "core/pool/Pool.h"
#include "engine/content/Template.h"

namespace ferrowind {

/// A pool of nodes made under one parent, or at the top level when there is none. A new node has the local scale of its
/// source, however the parent is scaled.
class SceneObjectPool final : public Pool<Ref<Node>> {
public:
    /// New nodes are placed as the template's file says.
    explicit SceneObjectPool(Template source, Node* parent = nullptr, int max = kUnbounded);
    /// New nodes are copies of a live one, at its position in the world.
    explicit SceneObjectPool(Node& source, Node* parent = nullptr, int max = kUnbounded);

private:
    Ref<Node> NewObject() override;
    void Destroy(const Ref<Node>& poolObject) override;

    std::variant<Template, Ref<Node>> _template;
    Ref<Node> _parentTransform;
};

}  // namespace ferrowind
