/*
 * Turns a written target into nodes of the scene and back again. The constructor parses the text
 * into either a canvas position or a chain of links; Matches walks that chain from the scene root,
 * each link searching within what the last one found and its filters thinning the result. Nothing
 * found is stored, so every call answers for the scene as it is at that moment. Naming goes the
 * other way, trying candidate texts through the same parser and search.
 */
#include "Target.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "Script.h"
#include "Sight.h"
#include "engine/base/Strings.h"
#include "engine/input/HitTest.h"
#include "engine/scene/Scene.h"

namespace ferrowind {
namespace {

using Link = Target::Link;
using Kind = Link::Kind;

/// Nodes, or components that stand for their nodes and whose fields can still be asked for.
using Found = std::vector<Object*>;

// `120,45` gives a position; anything but two numbers gives nullopt, which sends the constructor
// on to read links.
std::optional<Vec2> ParsePosition(std::string_view text) {
    const auto numbers = Split(text, ",");
    if (numbers.size() != 2) return std::nullopt;
    const auto x = ParseNumber<float>(numbers.front());
    const auto y = ParseNumber<float>(numbers.back());
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

Link ParseLink(std::string_view text, bool isField, bool isFirst) {
    // For a quoted word the search starts at its closing quote, so in `"a[1]"[2]` the word is
    // `"a[1]"` and only `[2]` is a filter.
    const auto wordEnd = text.find('[', text.starts_with('"') ? text.find('"', 1) : 0);
    const std::string word(text.substr(0, wordEnd));
    std::vector<std::string> filters;
    for (const auto filter : Split(text.substr(word.size()), "[]")) filters.emplace_back(filter);

    if (word.empty()) throw std::runtime_error("a filter needs something before it");
    if (isField) return {Kind::Field, word, filters};
    if (word.starts_with('"')) return {Kind::Text, Unquoted(word), filters};
    if (word.starts_with('#')) return {Kind::Name, word.substr(1), filters};
    if (word.starts_with('@')) return {Kind::Tag, word.substr(1), filters};
    if (MakeComponent(word)) return {Kind::Component, word, filters};
    // A bare word that is no component counts as a node's name only after the first link:
    // `#Shop/Buy` works, while `Buy` alone throws.
    if (!isFirst) return {Kind::Name, word, filters};
    throw std::runtime_error(fmt::format("there is no component {}; a text needs quotes, and a node's name a #", word));
}

// Needs a non-null object; Follow drops nulls before they get into a Found.
Node& NodeOf(Object* object) {
    const auto* component = dynamic_cast<Component*>(object);
    return component ? component->GetNode() : dynamic_cast<Node&>(*object);
}

/// Whether the phrase stands in the text as whole words.
bool Reads(const std::string& text, const std::string& phrase) {
    // Spaces padded on both sides make the ends of the text count as word ends: `Buy` is found in
    // `Buy now` but not in `Buyer`.
    return !text.empty() && (' ' + text + ' ').find(' ' + phrase + ' ') != std::string::npos;
}

// Only components have fields here, so asking a plain node for one throws too.
FieldReading FieldOf(Object* object, const std::string& field) {
    auto* component = dynamic_cast<Component*>(object);
    if (auto reading = component ? Fields::Of(*component).Inspect(field) : std::nullopt) return std::move(*reading);
    throw std::runtime_error(fmt::format("{} has no field {}", TypeName(typeid(*object)), field));
}

Object* MatchOn(Node& node, const Link& link) {
    if (link.kind == Kind::Text) return Reads(Sight::TextOf(node), link.word) ? &node : nullptr;
    if (link.kind == Kind::Name) return node.Name() == link.word ? &node : nullptr;
    if (link.kind == Kind::Tag) return node.Tag() == link.word ? &node : nullptr;
    // Kept across calls so that each type's name is worked out once, not for every component of
    // every node searched.
    static std::unordered_map<const std::type_info*, std::string> typeNames;
    for (const auto& owned : node.Components()) {
        Component& component = *owned;
        const auto [known, isNew] = typeNames.try_emplace(&typeid(component));
        if (isNew) known->second = TypeName(typeid(component));
        if (known->second == link.word) return &component;
    }
    return nullptr;
}

Found Follow(const Found& scopes, const Link& link) {
    Found found;
    const auto add = [&found](Object* object) {
        // Scopes may overlap, and a node reached twice would otherwise take up two places and
        // shift the numbers that Narrow counts by.
        if (object && std::ranges::count(found, object) == 0) found.push_back(object);
    };
    for (Object* scope : scopes) {
        if (link.kind == Kind::Field) {
            std::ranges::for_each(FieldOf(scope, link.word).targets, add);
        } else {
            for (Node* node : Sight::NodesFrom(NodeOf(scope))) add(MatchOn(*node, link));
        }
    }
    if (link.kind == Kind::Text) {
        // Whole-text matches move to the front, with order otherwise kept: for `"Buy"`, nodes
        // reading `Buy now` and `Buy` come out as `Buy`, `Buy now`, so `[1]` is the exact one.
        std::ranges::stable_partition(found, [&](Object* match) { return Sight::TextOf(NodeOf(match)) == link.word; });
    }
    return found;
}

void Narrow(Found& found, const std::string& filter) {
    if (const auto place = ParseNumber<std::size_t>(filter)) {
        // Places count from 1: of three matches `[2]` keeps the second, while `[0]` and `[4]`
        // leave none.
        found = *place >= 1 && *place <= found.size() ? Found{found[*place - 1]} : Found{};
    } else if (filter.starts_with('"')) {
        // Keeps an object if the text is found by a search from its node. Quotes are tested before
        // `=`, so a quoted text may contain one.
        std::erase_if(found, [&](Object* object) { return Follow({object}, {Kind::Text, Unquoted(filter)}).empty(); });
    } else if (const auto equals = filter.find('='); equals != std::string::npos) {
        const std::string value = Unquoted(filter.substr(equals + 1));
        // Compares as text, split at the first `=`. One candidate without the field makes the
        // whole filter throw.
        std::erase_if(found, [&](Object* object) { return FieldOf(object, filter.substr(0, equals)).text != value; });
    } else {
        throw std::runtime_error(fmt::format("[{}] is not a filter", filter));
    }
}

Node* FirstReachable(const std::vector<Node*>& nodes) {
    const auto found = std::ranges::find_if(nodes, [](Node* node) { return Sight::PointToPress(*node).has_value(); });
    return found == nodes.end() ? nullptr : *found;
}

/// `#name`, then `#parent/name`, and so on upward; nameless nodes are passed over.
std::vector<std::string> PathsTo(const Node& node) {
    std::vector<std::string> paths;
    std::string path;
    for (const Node* above = &node; above && !node.Name().empty(); above = above->Parent()) {
        // A name with any of these characters would not be read back as one plain word, so it is
        // left out of the path.
        if (above->Name().empty() || above->Name().find_first_of(" .[]\"") != std::string::npos) continue;
        path = path.empty() ? above->Name() : fmt::format("{}/{}", above->Name(), path);
        paths.push_back('#' + path);
    }
    return paths;
}

/// Targets that match the node among others, the most telling first.
std::vector<std::string> NamesFor(Node& node) {
    auto names = PathsTo(node);
    for (const Node* inner : Sight::NodesFrom(node)) {
        const std::string text = Sight::TextOf(*inner);
        if (!text.empty() && text.find('"') == std::string::npos) names.push_back('"' + text + '"');
    }
    return names;
}

}  // namespace

Target::Target(std::string_view text) : _position(ParsePosition(text)) {
    if (_position) return;
    for (const std::string& segment : SplitOutsideQuotes(text, "/")) {
        bool isField = false;
        for (const std::string& link : SplitOutsideQuotes(segment, ".")) {
            // Within a segment the first link searches and those after a dot are fields:
            // `#Shop/Button.label` gives Name, Component or Name, then Field.
            _links.push_back(ParseLink(link, std::exchange(isField, true), _links.empty()));
        }
    }
    if (_links.empty()) throw std::runtime_error("the target is empty");
}

std::vector<Node*> Target::Matches() const {
    if (_position) return {};
    Found found{&Scene::Root()};
    for (const Link& link : _links) {
        found = Follow(found, link);
        // Filters run from left to right on what the last one left, so `["Buy"][1]` is the first
        // match that holds the text, but `[1]["Buy"]` is the first match, if it holds the text.
        for (const std::string& filter : link.filters) Narrow(found, filter);
    }
    std::vector<Node*> nodes;
    for (Object* object : found) {
        // Visibility is tested after all filters; if the one that a place picked is hidden, no
        // other steps in for it.
        if (Sight::Visible(NodeOf(object))) nodes.push_back(&NodeOf(object));
    }
    return nodes;
}

std::optional<Vec2> Target::PointToPress() const {
    // A position is converted as it is, without asking whether anything there takes a press.
    if (_position) return Sight::CanvasToWorld(*_position);
    const Node* node = FirstReachable(Matches());
    return node ? Sight::PointToPress(*node) : std::nullopt;
}

std::string Target::WhyOutOfReach() const {
    const auto matches = Matches();
    if (matches.empty()) return "it is not on screen";
    // Explains the first match only, even when there are several.
    const Node* cover = Sight::CoverOf(*matches.front());
    return cover ? fmt::format("{} is covered by {}", matches.front()->Path(), cover->Path())
                 : fmt::format("presses pass through {}", matches.front()->Path());
}

std::string Target::Naming(Node& node) {
    for (const std::string& name : NamesFor(node)) {
        const auto point = Target(name).PointToPress();
        // A candidate counts only if pressing it now lands on this very node, which rules out
        // names that lead to another match first.
        if (point && HitTest::At(*point) == &node) return name;
    }
    // With no fitting name, the node's own point is used; value() throws if the node has none.
    return Naming(Sight::PointToPress(node).value());
}

std::string Target::Naming(Vec2 point) {
    const Vec2 position = Sight::WorldToCanvas(point);
    // Rounded to whole units in the form ParsePosition reads: 12.6 and 40.2 become `13,40`.
    return fmt::format("{:.0f},{:.0f}", position.x, position.y);
}

}  // namespace ferrowind
