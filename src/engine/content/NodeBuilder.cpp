/*
 * Creates nodes from elements or from existing nodes in two phases. `Build` and `Clone` first make
 * the whole tree under an inactive workshop node and list each component as unfilled. `Release`
 * then fills the components, moves the finished nodes to their parent and switches them on.
 * Filling waits because a field may refer to a node or component that is made later. The list
 * holds plain pointers, so the elements and originals must live until `Release`; it is not emptied
 * there, so a builder serves for one release.
 */
#include "engine/content/NodeBuilder.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Strings.h"

namespace ferrowind {
namespace {

// What a word sets along one axis, 0 for x and 1 for y. A word for both axes has two rows.
struct AnchorWord {
    std::string_view word;
    int axis;
    float min;
    float max;
};

// clang-format off
constexpr AnchorWord kAnchorWords[] = {
    {"left",   0, 0, 0},
    {"right",  0, 1, 1},
    {"wide",   0, 0, 1},
    {"bottom", 1, 0, 0},
    {"top",    1, 1, 1},
    {"tall",   1, 0, 1},
    {"fill",   0, 0, 1},
    {"fill",   1, 0, 1},
    {"centre", 0, 0.5f, 0.5f},
};
// clang-format on

/// Words such as `top left`, or fractions: `x y` for a point, `x y x y` for two corners.
Rect ReadAnchors(const Attribute& attribute) {
    const auto words = Split(attribute.value);
    // The first word alone decides between fractions and words; `ReadAs` rejects anything later
    // that is not a number.
    if (!words.empty() && ParseNumber<float>(words.front())) {
        // Both corners become the same point, and a single number serves for x and y. Three
        // numbers fall to the array below, which insists on four.
        if (words.size() <= 2) return {ReadAs<Vec2>(attribute), ReadAs<Vec2>(attribute)};
        const auto corners = ReadAs<std::array<float, 4>>(attribute);
        return {{corners[0], corners[1]}, {corners[2], corners[3]}};
    }
    // An axis that no word mentions stays centred, and a later word overrides an earlier one:
    // `fill top` first spans both axes from 0 to 1, then narrows y to 1 and 1.
    Rect anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    for (const std::string_view word : words) {
        if (std::ranges::count(kAnchorWords, word, &AnchorWord::word) == 0) {
            throw ContentError(attribute.where, fmt::format("\"{}\" is not an anchor", word));
        }
        // No early exit, since `fill` must match twice.
        for (const AnchorWord& known : kAnchorWords) {
            if (known.word != word) continue;
            anchors.min[known.axis] = known.min;
            anchors.max[known.axis] = known.max;
        }
    }
    return anchors;
}

/// Stretches the node over its parent, less margins: one for all sides, `x y`, or `left top right bottom`.
void ApplyInset(Node& node, const Attribute& attribute) {
    const auto margins = ReadAs<std::vector<float>>(attribute);
    // The test for none comes first, as the remainder by zero is undefined. Three numbers leave 1,
    // and five or more leave 4.
    if (margins.empty() || 4 % margins.size() != 0)
        throw ContentError(attribute.where, "inset takes 1, 2 or 4 numbers");
    // Sides are numbered left, top, right, bottom. With `10 20`, sides 0 and 2 take 10, and sides
    // 1 and 3 take 20.
    const auto margin = [&margins](std::size_t side) { return margins[side % margins.size()]; };
    const Vec2 bottomLeft{margin(0), margin(3)};
    const Vec2 topRight{margin(2), margin(1)};
    node.SetAnchors({{0, 0}, {1, 1}});
    node.SetSizeDelta(-(bottomLeft + topRight));
    // The position is that of the pivot, hence its share of the size. Margins `10 0 30 0` give a
    // size delta of -40 in x, and a pivot of 0.5 puts x at 10 - 20 = -10. The pivot is read now,
    // so a `pivot` attribute counts here only if it comes before `inset`.
    node.SetAnchoredPosition(bottomLeft + node.SizeDelta() * node.Pivot());
}

// Attributes are applied in file order, so an `inset` replaces the anchors, size and position set
// before it.
void Apply(Node& node, const Attribute& attribute) {
    const std::string_view name = attribute.name;
    if (name == "name") return node.SetName(attribute.value);
    if (name == "at") return node.SetAnchoredPosition(ReadAs<Vec2>(attribute));
    if (name == "size") return node.SetSizeDelta(ReadAs<Vec2>(attribute));
    if (name == "anchor") return node.SetAnchors(ReadAnchors(attribute));
    // Takes the same words as `anchor`: `top left` gives 0, 1, and a span such as `wide` gives its
    // middle.
    if (name == "pivot") return node.SetPivot(ReadAnchors(attribute).Centre());
    if (name == "inset") return ApplyInset(node, attribute);
    if (name == "scale") return node.SetScale(ReadAs<Vec2>(attribute));
    if (name == "rotation") return node.SetRotation(ReadAs<float>(attribute));
    if (name == "turn") return node.SetTurn(ReadAs<float>(attribute));
    if (name == "active") return node.SetActive(ReadAs<bool>(attribute));
    if (name == "tag") return node.SetTag(attribute.value);
    if (name == "layer") return node.SetLayer(ReadAs<int>(attribute));
    throw ContentError(attribute.where, fmt::format("{} is neither a node's attribute nor a parameter", name));
}

void CopyPlacement(Node& copy, const Node& original) {
    copy.SetAnchors(original.Anchors());
    copy.SetPivot(original.Pivot());
    copy.SetAnchoredPosition(original.AnchoredPosition());
    copy.SetSizeDelta(original.SizeDelta());
    copy.SetScale(original.Scale());
    copy.SetRotation(original.Rotation());
    copy.SetTurn(original.Turn());
}

}  // namespace

NodeBuilder::NodeBuilder() : _workshop(Node::Create("unfinished")) {
    // Nodes below are thereby inactive whatever their own switch says, and that switch can still
    // be set and read.
    _workshop.SetActive(false);
}

NodeBuilder::~NodeBuilder() {
    // Takes along whatever is still inside, which is everything if filling threw.
    _workshop.Destroy();
}

Node& NodeBuilder::Build(const Element& element) {
    if (element.name != "node") throw ContentError(element.where, "only a <node> can stand here");
    return Build(element, _workshop);
}

Node& NodeBuilder::Build(const Element& element, Node& parent) {
    Node& node = Node::Create({}, &parent);
    for (const Attribute& attribute : element.attributes) {
        // An empty value counts as left out and keeps the node's default.
        if (!attribute.value.empty()) Apply(node, attribute);
    }
    for (const Element& child : element.children) {
        if (child.name == "node") {
            Build(child, node);
        } else if (child.name != "slot") {
            AddComponent(child, node);
        }
    }
    return node;
}

void NodeBuilder::AddComponent(const Element& element, Node& node) {
    auto component = MakeComponent(element.name);
    if (!component) throw ContentError(element.where, fmt::format("there is no component {}", element.name));
    // Attached at once, though unfilled, so that the fields of other components can already find
    // it on its node.
    _unfilled.push_back({&node.Attach(std::move(component)), &element, nullptr});
}

Node& NodeBuilder::Clone(const Node& original) {
    return Clone(original, _workshop);
}

Node& NodeBuilder::Clone(const Node& original, Node& parent) {
    Node& copy = Node::Create(original.Name(), &parent);
    // Noted for nodes and components alike, so that references within the copied tree can be
    // pointed at the copies.
    _clones[&original] = &copy;
    copy.SetTag(original.Tag());
    copy.SetLayer(original.Layer());
    copy.SetActive(original.ActiveSelf());
    CopyPlacement(copy, original);
    for (const auto& source : original.Components()) {
        // Through a reference to a polymorphic object, `typeid` gives the actual class rather than
        // `Component`.
        const Component& prototype = *source;
        auto component = MakeComponent(TypeName(typeid(prototype)));
        // A component that cannot be made by name is missing from the copy, and references to it
        // keep pointing at the original.
        if (!component) continue;
        // Must come before the move below, which gives the component away.
        _clones[source.get()] = component.get();
        _unfilled.push_back({&copy.Attach(std::move(component)), nullptr, source.get()});
    }
    for (const Node* child : original.Children()) Clone(*child, copy);
    return copy;
}

void NodeBuilder::Fill(const Unfilled& unfilled) const {
    const auto& [component, element, original] = unfilled;
    Fields fields = Fields::Of(*component);
    if (original) {
        // Needs the complete clone map, so it cannot run while the tree is still being copied.
        // Targets outside the tree stay as they are.
        fields.CopyFrom(Fields::Of(*original), _clones);
        return component->SetEnabled(original->Enabled());
    }
    // Starts from the component's own state, which therefore holds when the file does not mention
    // `enabled`.
    bool enabled = component->Enabled();
    fields.Optional("enabled", enabled);
    fields.Fill(*element, &component->GetNode());
    component->SetEnabled(enabled);
}

void NodeBuilder::Release(Node* parent, std::optional<Vec2> position) {
    // Everything is filled before anything moves, so an error leaves no half-made node under
    // `parent`.
    for (const Unfilled& unfilled : _unfilled) Fill(unfilled);

    std::vector<Node*> switchedOn;
    for (Node* node : _workshop.Children()) {
        // The switch is noted and then turned off, or a node would become active on arriving under
        // an active parent, before its siblings have arrived.
        if (node->ActiveSelf()) switchedOn.push_back(node);
        node->SetActive(false);
        node->SetParent(parent, Keep::Local);
        if (position) node->SetPosition(*position);
    }
    // Nodes that were switched off themselves are not in the list and stay off.
    Node::ActivateTogether(switchedOn);
}

}  // namespace ferrowind
