/*
 * Supplies the pool with new nodes, either loaded from a template or copied from a live node, and
 * destroys the free ones when the pool is cleared.
 */
#include "core/pool/SceneObjectPool.h"

namespace ferrowind {

SceneObjectPool::SceneObjectPool(Template source, Node* parent, int max)
    : Pool(max), _template(source), _parentTransform(parent) {}

SceneObjectPool::SceneObjectPool(Node& source, Node* parent, int max)
    : Pool(max), _template(Ref<Node>(source)), _parentTransform(parent) {}

Ref<Node> SceneObjectPool::NewObject() {
    if (const auto* file = std::get_if<Template>(&_template)) return Instantiate(*file, _parentTransform);
    // The original must still exist whenever a copy is made. Its position is read at that moment,
    // so a later copy appears where the original has since moved.
    const Node& original = *std::get<Ref<Node>>(_template);
    return Instantiate(original, _parentTransform, original.Position());
}

void SceneObjectPool::Destroy(const Ref<Node>& poolObject) {
    poolObject->Destroy();
}

}  // namespace ferrowind
