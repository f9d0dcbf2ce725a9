/*
 * Works out from the node tree, the camera and the hit test what is on the screen and where a
 * press would land. ShownPart cuts a node's bounds down to what the view and masks leave.
 * PointToPress tries points in that part, and Reaches judges whether what was hit there counts as
 * the node. The lists at the end filter the active nodes by these answers, which hold only until
 * the scene or the camera changes.
 */
#include "Sight.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/input/Blocker.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/HitTest.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"

namespace ferrowind {
namespace {

constexpr float kFaintest = 0.02f;
/// Where a press is tried along each side of a node, as fractions of it.
constexpr float kPressFractions[] = {0.5f, 0.3f, 0.7f, 0.12f, 0.88f, 0.03f, 0.97f};

float UnitsPerCanvasPixel() {
    // The smaller ratio is taken so that the reference canvas fits both ways: of 0.01 and 0.0125
    // units per pixel, 0.01 is used.
    const Vec2 fits = Camera::View().Size() / kReferenceCanvasSize;
    return std::min(fits.x, fits.y);
}

bool Collides(const Node& node) {
    const auto* collider = node.Get<BoxCollider>();
    return collider && collider->Running() && collider->takesPresses;
}

bool StopsPresses(const Node& node) {
    // Under a canvas the press handlers decide, and in the world a running collider that takes
    // presses.
    return node.GetInParents<Canvas>() ? !HitTest::HandlersOf(node).empty() : Collides(node);
}

Rect BoundsOf(const Node& node) {
    if (Collides(node)) return node.Get<BoxCollider>()->Bounds();
    const auto* sprite = node.Get<SpriteRenderer>();
    // A sprite's own bounds stand in only when the node has no size, as its rectangle would be a
    // mere point.
    return sprite && node.Size() == Vec2{} ? sprite->Bounds() : node.WorldRect();
}

/// The part of the node that lies within the view and its masks.
std::optional<Rect> ShownPart(const Node& node) {
    if (!node.Active() || node.Doomed() || node.LocalToWorld().Determinant() == 0) return std::nullopt;
    Rect part = BoundsOf(node);
    const auto clip = [&part](const Rect& to) { part = {glm::max(part.min, to.min), glm::min(part.max, to.max)}; };
    clip(Camera::View());
    float alpha = 1;
    // The walk starts at the node itself. Fading multiplies on the way up, so two groups at 0.1
    // give 0.01, which is below kFaintest and hides the node.
    for (const Node* above = &node; above; above = above->Parent()) {
        if (const auto* group = above->Get<CanvasGroup>(); group && group->Running()) alpha *= group->alpha;
        if (const auto* mask = above->Get<RectMask>(); mask && mask->Running()) clip(above->WorldRect());
    }
    // Clipping to a rectangle that lies apart leaves min beyond max, such as 5 to 3, and that
    // means nothing shows.
    const bool shows = alpha >= kFaintest && part.min.x <= part.max.x && part.min.y <= part.max.y;
    return shows ? std::optional(part) : std::nullopt;
}

/// Sorts as the interface is drawn; everything in the world is alike, and behind it.
std::vector<int> DrawingRank(const Node& node) {
    const auto* canvas = node.GetInParents<Canvas>();
    if (!canvas) return {};
    std::vector<int> rank;
    // Collected from the node upward and then reversed, this reads canvas order first and the
    // node's own index last, such as {2, 0, 1, 3}. A parent's rank is the beginning of its child's
    // and so sorts behind it.
    for (const Node* above = &node; above; above = above->Parent()) rank.push_back(above->SiblingIndex());
    rank.push_back(canvas->Order());
    std::ranges::reverse(rank);
    return rank;
}

/// The node itself if it stops presses, else the first of its descendants that does.
const Node* FirstToStopPresses(const Node& node) {
    if (StopsPresses(node)) return &node;
    for (const Node* child : node.Children()) {
        if (const Node* found = child->Active() ? FirstToStopPresses(*child) : nullptr) return found;
    }
    return nullptr;
}

bool InsideOneThatStopsPresses(const Node& node) {
    return node.Parent() && (StopsPresses(*node.Parent()) || InsideOneThatStopsPresses(*node.Parent()));
}

/// A node that stops no presses, such as a caption, is reached when nothing in front of it takes the press.
bool Reaches(const Node* hit, const Node& node) {
    if (FirstToStopPresses(node)) return hit && hit->IsInside(node);
    // For a caption deep inside a button, the hit may be the button itself, which lies outside the
    // caption's direct parent. It counts only if the caption is inside what was hit. Other hits
    // within the parent go on to the drawing order.
    if (InsideOneThatStopsPresses(node) && (!hit || !hit->IsInside(*node.Parent()))) return hit && node.IsInside(*hit);
    return !hit || DrawingRank(*hit) <= DrawingRank(node);
}

/// Whether a press that lands on `hit` would be taken by something inside the node in the node's place.
bool TakenFrom(const Node& node, const Node* hit) {
    return StopsPresses(node) && hit != &node;
}

bool AnswersPresses(const Node& node) {
    // A Blocker accounts for one handler but only swallows presses, so a node must have another
    // one to count as answering.
    return Collides(node) || (StopsPresses(node) && HitTest::HandlersOf(node).size() > (node.Get<Blocker>() ? 1 : 0));
}

void Collect(Node& node, std::vector<Node*>& nodes) {
    // An inactive node takes its whole subtree out of the list.
    if (!node.Active()) return;
    nodes.push_back(&node);
    for (int index = 0; index < node.ChildCount(); ++index) Collect(node.Child(index), nodes);
}

}  // namespace

Vec2 Sight::CanvasToWorld(Vec2 position) {
    // Canvas y runs down and world y up, hence the minus: at 0.01 units per pixel, (100, 50) lies
    // 1 to the right of the top left corner and 0.5 below it.
    return Camera::View().At({0, 1}) + Vec2{position.x, -position.y} * UnitsPerCanvasPixel();
}

Vec2 Sight::WorldToCanvas(Vec2 position) {
    return (position - Camera::View().At({0, 1})) * Vec2{1, -1} / UnitsPerCanvasPixel();
}

bool Sight::Visible(const Node& node) {
    return ShownPart(node).has_value();
}

std::string Sight::TextOf(const Node& node) {
    const auto* label = node.Get<Label>();
    if (!label || !label->Running() || label->Alpha() < kFaintest) return {};
    // Splitting and joining again turns line breaks and runs of blanks into single spaces.
    return fmt::to_string(fmt::join(Split(label->PlainText()), " "));
}

std::optional<Vec2> Sight::PointToPress(const Node& node) {
    // A node without a size offers no area to try, so the first node in it that stops presses
    // lends its own.
    const Node* taker = node.Size() == Vec2{} ? FirstToStopPresses(node) : nullptr;
    const auto part = ShownPart(taker ? *taker : node);
    if (!part) return std::nullopt;
    std::optional<Vec2> secondBest;
    // The middle comes first and the edges last, 49 points in all, so a node covered but for a
    // narrow strip can still be found. A point where a child would take the press is kept only as
    // a fallback.
    for (const float y : kPressFractions) {
        for (const float x : kPressFractions) {
            const Vec2 point = part->At({x, y});
            const Node* hit = HitTest::At(point);
            if (!Reaches(hit, node)) continue;
            if (!TakenFrom(node, hit)) return point;
            if (!secondBest) secondBest = point;
        }
    }
    return secondBest;
}

const Node* Sight::CoverOf(const Node& node) {
    // A hidden node has no shown part, so the middle of its full bounds is tested instead.
    return HitTest::At(ShownPart(node).value_or(BoundsOf(node)).Centre());
}

std::vector<Node*> Sight::NodesFrom(Node& top) {
    std::vector<Node*> nodes;
    Collect(top, nodes);
    return nodes;
}

std::vector<Node*> Sight::AnsweringPresses() {
    auto nodes = NodesFrom(Scene::Root());
    std::erase_if(nodes, [](const Node* node) { return !AnswersPresses(*node); });
    return nodes;
}

std::vector<Node*> Sight::Tappable() {
    auto nodes = AnsweringPresses();
    // Each node may cost up to 49 hit tests here, the most for those that are covered.
    std::erase_if(nodes, [](const Node* node) { return !PointToPress(*node); });
    return nodes;
}

}  // namespace ferrowind
