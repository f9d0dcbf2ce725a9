/*
 * Carries values from content elements into the members of objects. Fill matches each attribute or
 * child element to a registered field and passes it, as a FieldValue, to that field's reader; the
 * ReadField overloads do this for basic types. Readers turn text into numbers, colours,
 * enumerators or lists, and FieldValue also resolves node paths relative to its scope. Whatever
 * does not fit ends in Reject, which throws with the line where the value was written.
 */
#include "engine/content/Fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/base/Strings.h"
#include "engine/content/Content.h"

namespace ferrowind {
namespace {

template <class Number>
Number ReadNumber(std::string_view text, const FieldValue& value) {
    if (const auto number = ParseNumber<Number>(text)) return *number;
    // Reject throws, so there is no value to return.
    value.Reject("is not a number of the right kind");
}

std::string_view Trimmed(std::string_view text) {
    const auto words = Split(text);
    // Spans from the start of the first word to the end of the last, so inner spacing stays: ` a
    // b ` gives `a  b`.
    return words.empty() ? std::string_view{} : std::string_view(words.front().begin(), words.back().end());
}

/// The shallowest descendant of that name outside `searched`. Two at the same depth are a mistake.
Node* FindBelow(const Node& top, std::string_view name, const Node* searched, const FieldValue& value) {
    // Each level is read to its end before a match is returned, which is how a second one at the
    // same depth is noticed. Deeper namesakes are hidden by the shallower node.
    for (std::vector<const Node*> level{&top}; !level.empty();) {
        Node* match = nullptr;
        std::vector<const Node*> below;
        for (const Node* node : level) {
            for (int index = 0; index < node->ChildCount(); ++index) {
                Node& child = node->Child(index);
                // The exchange stores this child and returns the earlier match, so anything but
                // null is a duplicate.
                if (child.Name() == name && std::exchange(match, &child)) value.Reject("names more than one node");
                // The subtree already searched is not entered again, though its top node can still
                // match by name.
                if (&child != searched && child.ChildCount() > 0) below.push_back(&child);
            }
        }
        if (match) return match;
        level = std::move(below);
    }
    return nullptr;
}

/// Looks below the scope, then below its parent, and so on upward.
Node* FindNearest(std::string_view name, const FieldValue& value) {
    if (name == ".") return value.scope;
    const Node* searched = nullptr;
    // Each turn climbs to the parent and passes on the node just covered. The scope itself can
    // match only once its parent is searched. Without a scope nothing is found.
    for (Node* top = value.scope; top; searched = std::exchange(top, top->Parent())) {
        if (Node* match = FindBelow(*top, name, searched, value)) return match;
    }
    return nullptr;
}

Color ReadHexColor(std::string_view hex, const FieldValue& value) {
    std::uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    // The parse must reach the end, so a stray letter fails even when the length is right.
    const bool whole = hex.starts_with('#') && std::from_chars(hex.data() + 1, end, bits, 16).ptr == end;
    if (whole && hex.size() == 7) return Color::Hex(bits);
    // The last two digits are the alpha: `#ff000080` gives the colour 0xff0000 with 128 / 255,
    // about 0.5.
    if (whole && hex.size() == 9) return Color::Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255);
    value.Reject("is not a colour");
}

}  // namespace

void FieldValue::Reject(std::string_view reason) const {
    throw ContentError(where, fmt::format("\"{}\" {}", element ? element->name : text, reason));
}

std::vector<FieldValue> FieldValue::Items() const {
    std::vector<FieldValue> items;
    if (element) {
        for (const Element& child : element->children) items.push_back({{}, &child, child.where, scope});
        return items;
    }
    // One comma makes commas the only separators, so items may hold spaces: `1 2, 3 4` is two
    // items, `1 2 3` is three. Blank items are dropped below.
    const auto entries = text.find(',') == std::string_view::npos ? Split(text) : Split(text, ",");
    for (const std::string_view entry : entries) {
        if (!Trimmed(entry).empty()) items.push_back({Trimmed(entry), nullptr, where, scope});
    }
    return items;
}

std::vector<Node*> FieldValue::Nodes() const {
    Node* node = nullptr;
    for (const std::string_view step : Split(text, "/")) {
        // Ends the path with all children of the node reached, which may be none. As the first
        // step, `*` is looked up like a name.
        if (node && step == "*") {
            const auto children = node->Children();
            return {children.begin(), children.end()};
        }
        // Only the first step searches outward from the scope; later ones look strictly below the
        // node found.
        node = node ? FindBelow(*node, step, nullptr, *this) : FindNearest(step, *this);
        if (!node) break;
    }
    if (!node) Reject("names no node");
    return {node};
}

void Fields::Fill(const Element& element, Node* scope) const {
    // Marks fields by their position in `_fields`, so the pass at the end knows which were left
    // out.
    std::vector<bool> filled(_fields.size());
    const auto fill = [&](std::string_view name, const FieldValue& value) {
        const auto field = std::ranges::find(_fields, name, &Field::name);
        if (field == _fields.end()) {
            throw ContentError(value.where, fmt::format("{} has no field {}", element.name, name));
        }
        // An empty attribute counts as not given: a required field still fails, and another still
        // gets its fallback. The name has been checked by then, so a misspelt one is reported even
        // when empty.
        if (!value.element && value.text.empty()) return;
        field->read(field->member, value);
        filled[static_cast<std::size_t>(field - _fields.begin())] = true;
    };
    // Attributes are read before child elements, so a child of the same name is read last.
    for (const auto& [name, text, where] : element.attributes) fill(name, {text, nullptr, where, scope});
    for (const Element& child : element.children) fill(child.name, {{}, &child, child.where, scope});

    for (std::size_t index = 0; index < _fields.size(); ++index) {
        if (filled[index]) continue;
        const Field& field = _fields[index];
        if (field.required) throw ContentError(element.where, fmt::format("{} needs {}", element.name, field.name));
        // Runs for unfilled fields only. One without a fallback keeps the value its member already
        // had.
        for (const auto& [name, fallback] : _fallbacks) {
            if (name == field.name) fallback();
        }
    }
}

void Fields::CopyFrom(const Fields& original, const CloneMap& clones) const {
    for (std::size_t index = 0; index < _fields.size(); ++index) {
        // Fields are paired by position, so both objects must have registered theirs in the same
        // order; `at` throws if the original has fewer.
        _fields[index].copy(_fields[index].member, original._fields.at(index).member, clones);
    }
}

std::optional<FieldReading> Fields::Inspect(std::string_view name) const {
    const auto field = std::ranges::find(_fields, name, &Field::name);
    if (field == _fields.end()) return std::nullopt;
    FieldReading reading;
    field->look(field->member, reading);
    return reading;
}

void ReadField(bool& member, const FieldValue& value) {
    if (value.text != "true" && value.text != "false") value.Reject("is neither true nor false");
    member = value.text == "true";
}

void ReadField(int& member, const FieldValue& value) {
    // The whole text has to be an integer: `5.0` is refused, because parsing stops at the point.
    member = ReadNumber<int>(value.text, value);
}

void ReadField(std::int64_t& member, const FieldValue& value) {
    member = ReadNumber<std::int64_t>(value.text, value);
}

void ReadField(float& member, const FieldValue& value) {
    member = ReadNumber<float>(value.text, value);
}

void ReadField(double& member, const FieldValue& value) {
    member = ReadNumber<double>(value.text, value);
}

void ReadField(std::string& member, const FieldValue& value) {
    member = value.text;
}

void ReadField(Vec2& member, const FieldValue& value) {
    const auto words = Split(value.text);
    if (words.empty() || words.size() > 2) value.Reject("must be one number or two");
    // With a single word front and back are the same, so `3` gives 3 for both.
    member = {ReadNumber<float>(words.front(), value), ReadNumber<float>(words.back(), value)};
}

void ReadField(Color& member, const FieldValue& value) {
    const auto words = Split(value.text);
    if (words.empty() || words.size() > 2) value.Reject("is not a colour");
    // The first word is tried as a name among the root attributes of the colour file, and read as
    // hex if it is not there.
    const Attribute* named = Content::ReadXml("setups/colors.xml").Find(words.front());
    member = ReadHexColor(named ? named->value : words.front(), value);
    // A second word replaces the alpha, even one written in the hex digits.
    if (words.size() == 2) member.a = ReadNumber<float>(words.back(), value);
}

int ReadEnumerator(const EnumTable& table, const FieldValue& value) {
    if (const auto* entry = table.Find(value.text)) return entry->value;
    // Quotes the first enumerator as a hint, so the table must not be empty.
    value.Reject(fmt::format("is not one of {} and its kin", table.Entries().front().name));
}

void RejectMissingComponent(const FieldValue& value, const Node& node, const std::type_info& type) {
    value.Reject(fmt::format("names {}, which has no {}", node.Name(), TypeName(type)));
}

}  // namespace ferrowind
