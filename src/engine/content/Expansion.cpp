/*
 * Rewrites an element tree until no parameter, condition, repeat or template use is left. Expand
 * first substitutes through the whole source, then Resolved walks the result and replaces each
 * node that names a template. For such a node it substitutes the template's body with the
 * parameters, resolves that in turn, and lays the attributes and children written at the use over
 * it. Sources are copied and never changed, since template files come from Content's shared cache.
 */
#include "engine/content/Expansion.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/base/Strings.h"
#include "engine/content/Content.h"
#include "engine/content/Fields.h"

namespace ferrowind {
namespace {

constexpr int kDeepestNesting = 32;

/// The values that `$name` stands for, held as the attributes of an element.
using Parameters = Element;

bool IsNameCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

/// Takes `name` or `{name}` off the front of the text.
std::string_view TakeParameterName(std::string_view& text) {
    // Braces let a name touch the letters after it: `${n}th` reads `n`, where `$nth` would read
    // `nth`.
    const bool braced = text.starts_with('{');
    text.remove_prefix(braced);
    const std::string_view name(text.begin(), std::ranges::find_if_not(text, IsNameCharacter));
    text.remove_prefix(std::min(name.size() + braced, text.size()));
    return name;
}

Attribute Substituted(const Attribute& source, const Parameters& parameters) {
    Attribute result{source.name, {}, source.where};
    std::string_view rest = source.value;
    // Only the rest of the source is searched, so a `$` inside an inserted value stays as it is
    // and cannot cause endless substitution.
    for (auto sign = rest.find('$'); sign != std::string_view::npos; sign = rest.find('$')) {
        result.value += rest.substr(0, sign);
        rest.remove_prefix(sign + 1);
        const std::string_view name = TakeParameterName(rest);
        const Attribute* parameter = parameters.Find(name);
        if (!parameter) throw ContentError(source.where, fmt::format("there is no parameter ${}", name));
        result.value += parameter->value;
        // A bad value is best reported where it was given.
        if (result.value == parameter->value && rest.empty()) result.where = parameter->where;
    }
    result.value += rest;
    return result;
}

// Parameters are put in before the comparison: with `kind` set to `boss`, `$kind=boss` becomes
// `boss=boss` and holds. Without an equals sign, any text but an empty one or `false` holds, even
// `0`.
bool Holds(const Attribute& condition, const Parameters& parameters) {
    const std::string value = Substituted(condition, parameters).value;
    if (const auto equals = value.find('='); equals != std::string::npos) {
        return value.substr(0, equals) == value.substr(equals + 1);
    }
    return !value.empty() && value != "false";
}

bool IsWanted(const Element& element, const Parameters& parameters) {
    const Attribute* when = element.Find("if");
    const Attribute* unless = element.Find("unless");
    return (!when || Holds(*when, parameters)) && (!unless || !Holds(*unless, parameters));
}

template <class T>
T ValueOr(const Element& element, std::string_view name, const Parameters& parameters, T fallback) {
    const Attribute* attribute = element.Find(name);
    return attribute ? ReadAs<T>(Substituted(*attribute, parameters)) : fallback;
}

// Declared early because repeats, elements and child lists call one another.
void SubstituteChildren(const Element& source, const Parameters& parameters, std::vector<Element>& result);

// Appends the body once per turn. A count of 3 with first 1, from `0 0` and step `2 0` gives `$i`
// as 1, 2, 3 and `$at` as `0 0`, `2 0`, `4 0`. A count of zero or less adds nothing.
void Unroll(const Element& repeat, const Parameters& outer, std::vector<Element>& result) {
    const int count = ReadAs<int>(Substituted(repeat.Require("count"), outer));
    const int first = ValueOr(repeat, "first", outer, 0);
    const Vec2 from = ValueOr(repeat, "from", outer, Vec2{});
    const Vec2 step = ValueOr(repeat, "step", outer, Vec2{});
    // A copy, so the index and `at` hide outer parameters of the same name within the body only.
    // Nested repeats with different index names see both.
    Parameters parameters = outer;
    for (int turn = 0; turn < count; ++turn) {
        const Vec2 at = from + step * static_cast<float>(turn);
        parameters.Set({ValueOr<std::string>(repeat, "index", outer, "i"), std::to_string(first + turn), repeat.where});
        parameters.Set({"at", fmt::format("{} {}", at.x, at.y), repeat.where});
        SubstituteChildren(repeat, parameters, result);
    }
}

Element Substituted(const Element& source, const Parameters& parameters) {
    Element result{.name = source.name, .where = source.where};
    for (const Attribute& attribute : source.attributes) {
        // SubstituteChildren has already judged the conditions; kept, they would pass for ordinary
        // attributes.
        if (attribute.name == "if" || attribute.name == "unless") continue;
        result.attributes.push_back(Substituted(attribute, parameters));
    }
    SubstituteChildren(source, parameters, result.children);
    return result;
}

void SubstituteChildren(const Element& source, const Parameters& parameters, std::vector<Element>& result) {
    for (const Element& child : source.children) {
        // Tested before substitution, so a child that is left out may mention parameters that do
        // not exist.
        if (!IsWanted(child, parameters)) continue;
        if (child.name == "repeat") {
            // The repeat itself vanishes: its turns join the parent's list at this place.
            Unroll(child, parameters, result);
        } else {
            result.push_back(Substituted(child, parameters));
        }
    }
}

/// The shallowest node below `top` that passes the test.
template <class Test>
Element* FindNode(Element& top, Test test) {
    // Breadth first, with the list growing while it is walked; an index survives the reallocation
    // that would break an iterator. The test sees `top` too.
    std::vector<Element*> queue{&top};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        if (test(*queue[next])) return queue[next];
        for (Element& child : queue[next]->children) {
            if (child.name == "node") queue.push_back(&child);
        }
    }
    return nullptr;
}

auto ChildCalled(Element& parent, std::string_view name) {
    return std::ranges::find(parent.children, name, &Element::name);
}

// Follows names downward, each from the node found before. `arm/hand` finds the shallowest `arm`,
// then the shallowest `hand` below it, and levels between them may be skipped.
Element& InnerNode(Element& root, const Attribute& path) {
    Element* node = &root;
    for (const std::string_view name : Split(path.value, "/")) {
        // FindNode begins with its own start, so that is ruled out here; otherwise a node could
        // answer for a descendant of the same name.
        node = FindNode(*node, [&, top = node](const Element& candidate) {
            const Attribute* found = candidate.Find("name");
            return &candidate != top && found && found->value == name;
        });
        if (!node) throw ContentError(path.where, fmt::format("the template has no node \"{}\"", path.value));
    }
    return *node;
}

/// Adds the component, or sets the given fields of the one that the node already has.
void MergeComponent(Element& node, Element component) {
    const auto existing = ChildCalled(node, component.name);
    if (existing == node.children.end()) return node.children.push_back(std::move(component));
    for (Attribute& field : component.attributes) existing->Set(std::move(field));
    // Child elements are replaced by name as a whole, not merged: one new `point` removes every
    // old `point`.
    std::erase_if(existing->children, [&component](const Element& old) {
        return ChildCalled(component, old.name) != component.children.end();
    });
    std::ranges::move(component.children, std::back_inserter(existing->children));
}

void FillSlot(Element& root, std::vector<Element> nodes) {
    const auto hasSlot = [](Element& node) { return ChildCalled(node, "slot") != node.children.end(); };
    Element* holder = FindNode(root, hasSlot);
    auto& siblings = (holder ? *holder : root).children;
    // Erasing returns the position after the slot, so the nodes land where it stood. With no slot
    // they go to the end of the root.
    const auto place = holder ? siblings.erase(ChildCalled(*holder, "slot")) : siblings.end();
    siblings.insert(place, std::make_move_iterator(nodes.begin()), std::make_move_iterator(nodes.end()));
}

/// Lays what was written at a template's use, or in a `set`, over the node that it concerns.
void Overlay(Element& node, Element changes, bool useSlot) {
    // Attributes given at the use win over those of the template's root.
    for (Attribute& attribute : changes.attributes) node.Set(std::move(attribute));
    std::vector<Element> added;
    for (Element& child : changes.children) {
        // A slot written at the use travels with the nodes into the inner template's slot, so one
        // template can pass its opening on through another.
        if (child.name == "node" || child.name == "slot") {
            added.push_back(std::move(child));
        } else if (child.name == "set") {
            // Nodes added by the same use are not in the tree yet, so a `set` cannot reach them.
            Element& inner = InnerNode(node, child.Require("node"));
            // This attribute is the path; left in, it would be written onto the inner node.
            std::erase_if(child.attributes, [](const Attribute& attribute) { return attribute.name == "node"; });
            Overlay(inner, std::move(child), false);
        } else {
            MergeComponent(node, std::move(child));
        }
    }
    // Runs even with no nodes to add, which removes an unfilled slot.
    if (useSlot) return FillSlot(node, std::move(added));
    std::ranges::move(added, std::back_inserter(node.children));
}

const Element& TemplateFile(const Attribute& id) {
    const std::string file = fmt::format("templates/{}.xml", id.value);
    // Checked here so that the error points at the use, not at the absent file.
    if (!Content::Exists(file)) throw ContentError(id.where, fmt::format("there is no template \"{}\"", id.value));
    return Content::ReadXml(file);
}

Element Resolved(Element element, int depth) {
    if (depth > kDeepestNesting) throw ContentError(element.where, "a template contains itself");
    // Children written at the use are resolved before they are laid over anything. They keep this
    // depth, since only entering a template's body counts as nesting.
    for (Element& child : element.children) child = Resolved(std::move(child), depth);
    const Attribute* id = element.name == "node" ? element.Find("template") : nullptr;
    if (!id) return element;

    // Has to come before the erase below, because `id` points into those attributes.
    const Element& file = TemplateFile(*id);
    // The attributes of `<template>` are the parameters with their defaults. If it has `hp="10"`
    // and the use says `hp="20"`, `$hp` is 20 and `hp` leaves the use; attributes that are not
    // parameters stay for the overlay.
    Parameters parameters{.attributes = file.attributes};
    std::erase_if(element.attributes, [&](const Attribute& attribute) {
        if (!parameters.Find(attribute.name)) return attribute.name == "template";
        parameters.Set(attribute);
        return true;
    });
    std::vector<Element> roots;
    // The body sees only its own parameters; values from around the use arrive already
    // substituted.
    SubstituteChildren(file, parameters, roots);
    if (file.name != "template" || roots.size() != 1 || roots.front().name != "node") {
        throw ContentError(file.where, "must be a <template> around one <node>");
    }
    // The root may itself use a template. Resolving it before the overlay lets the outermost use
    // have the last word.
    Element root = Resolved(std::move(roots.front()), depth + 1);
    Overlay(root, std::move(element), true);
    return root;
}

}  // namespace

Element Expand(const Element& source) {
    // There are no parameters at the top, so a `$name` outside a repeat is an error here.
    return Resolved(Substituted(source, {}), 0);
}

}  // namespace ferrowind
