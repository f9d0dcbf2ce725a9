#pragma once

#include <fmt/core.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/NamedEnum.h"
#include "engine/content/Element.h"
#include "engine/scene/Node.h"

namespace ferrowind {

/// What a content file says for one field: an attribute's text, or a child element for records and their lists.
struct FieldValue {
    std::string_view text;
    const Element* element = nullptr;
    SourceLine where;
    /// The node whose component is being filled, from which other nodes are found. Null in a setup table.
    Node* scope = nullptr;

    [[noreturn]] void Reject(std::string_view reason) const;

    /// The entries of a list: the child elements, or the text split at commas if it has any, else at spaces.
    std::vector<FieldValue> Items() const;

    /// The nodes that the text names: `.`, `name`, `outer/inner`, or `outer/*` for all children.
    std::vector<Node*> Nodes() const;
};

/// From the objects of a cloned subtree to their copies.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// What a field holds now, for tools.
struct FieldReading {
    /// Of a number, a switch, a string or an enumerator, as a content file would spell it.
    std::string text;
    /// Of a reference or a list of them.
    std::vector<Object*> targets;
};

/// The members that content may set, as a `Describe` function lists them. A member can be of any type that has a
/// `ReadField` overload.
class Fields {
public:
    template <class T>
    void Required(std::string_view name, T& member) {
        _fields.push_back({name, &member, &Read<T>, &Copy<T>, &Look<T>, true});
    }

    /// Keeps its value when the file leaves it out or empty.
    template <class T>
    void Optional(std::string_view name, T& member) {
        _fields.push_back({name, &member, &Read<T>, &Copy<T>, &Look<T>, false});
    }

    /// For a default that depends on other fields: runs once all are read, if the file left this one out.
    void Otherwise(std::string_view name, std::function<void()> fallback) {
        _fallbacks.emplace_back(name, std::move(fallback));
    }

    /// A list of records, one for each child element of this name.
    template <class T>
    void Repeated(std::string_view name, std::vector<T>& member) {
        _fields.push_back({name, &member, &Append<T>, &Copy<std::vector<T>>, &Look<std::vector<T>>, false});
    }

    template <class Described>
    static Fields Of(Described& described) {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

    /// Throws `ContentError` for an unknown field, a bad value, or a required field left empty.
    void Fill(const Element& element, Node* scope) const;
    /// `original` must describe an object of the same type.
    void CopyFrom(const Fields& original, const CloneMap& clones) const;
    /// Nothing for an unknown field.
    std::optional<FieldReading> Inspect(std::string_view name) const;

private:
    struct Field {
        std::string_view name;
        void* member;
        void (*read)(void* member, const FieldValue& value);
        void (*copy)(void* member, const void* original, const CloneMap& clones);
        void (*look)(const void* member, FieldReading& reading);
        bool required;
    };

    template <class T>
    static void Read(void* member, const FieldValue& value);
    template <class T>
    static void Append(void* member, const FieldValue& value);
    template <class T>
    static void Copy(void* member, const void* original, const CloneMap& clones);
    template <class T>
    static void Look(const void* member, FieldReading& reading);

    std::vector<Field> _fields;
    std::vector<std::pair<std::string_view, std::function<void()>>> _fallbacks;
};

/// A plain struct that content fills from an element of its own.
template <class T>
concept Record = requires(T record, Fields& fields) {
    record.Describe(fields);
};

void ReadField(bool& member, const FieldValue& value);
void ReadField(int& member, const FieldValue& value);
void ReadField(std::int64_t& member, const FieldValue& value);
void ReadField(float& member, const FieldValue& value);
void ReadField(double& member, const FieldValue& value);
void ReadField(std::string& member, const FieldValue& value);
/// `x y`, or one number for both.
void ReadField(Vec2& member, const FieldValue& value);
/// `#rrggbb`, `#rrggbbaa`, or a name from `content/setups/colors.xml`; any of them followed by an opacity.
void ReadField(Color& member, const FieldValue& value);

int ReadEnumerator(const EnumTable& table, const FieldValue& value);

template <NamedEnum E>
void ReadField(E& member, const FieldValue& value) {
    member = static_cast<E>(ReadEnumerator(EnumTable::Of<E>(), value));
}

template <Record T>
void ReadField(T& member, const FieldValue& value) {
    if (!value.element) value.Reject("must be written as an element");
    Fields::Of(member).Fill(*value.element, value.scope);
}

[[noreturn]] void RejectMissingComponent(const FieldValue& value, const Node& node, const std::type_info& type);

template <class T>
Ref<T> ReferenceTo(Node& node, const FieldValue& value) {
    if constexpr (std::same_as<T, Node>) {
        return node;
    } else {
        if (T* component = node.Get<T>()) return component;
        RejectMissingComponent(value, node, typeid(T));
    }
}

template <class T>
void ReadField(Ref<T>& member, const FieldValue& value) {
    const auto nodes = value.Nodes();
    if (nodes.size() != 1) value.Reject("must name one node");
    member = ReferenceTo<T>(*nodes.front(), value);
}

template <class T>
void ReadField(std::vector<Ref<T>>& member, const FieldValue& value) {
    member.clear();
    for (const FieldValue& item : value.Items()) {
        for (Node* node : item.Nodes()) member.push_back(ReferenceTo<T>(*node, item));
    }
}

template <class T>
void ReadField(std::vector<T>& member, const FieldValue& value) {
    member.clear();
    for (const FieldValue& item : value.Items()) ReadField(member.emplace_back(), item);
}

template <class T, std::size_t kCount>
void ReadField(std::array<T, kCount>& member, const FieldValue& value) {
    std::vector<T> items;
    ReadField(items, value);
    if (items.size() != kCount) value.Reject("must have " + std::to_string(kCount) + " entries");
    std::move(items.begin(), items.end(), member.begin());
}

/// Points the references in a copied value at the clones of their targets.
template <class T>
void Retarget(T& member, const CloneMap& clones) {
    if constexpr (Record<T>) {
        const Fields fields = Fields::Of(member);
        fields.CopyFrom(fields, clones);
    }
}

template <class T>
void Retarget(Ref<T>& member, const CloneMap& clones) {
    if (const auto clone = clones.find(member.Get()); clone != clones.end()) member = static_cast<T*>(clone->second);
}

template <class T>
void Retarget(std::vector<T>& member, const CloneMap& clones) {
    for (T& item : member) Retarget(item, clones);
}

template <class T, std::size_t kCount>
void Retarget(std::array<T, kCount>& member, const CloneMap& clones) {
    for (T& item : member) Retarget(item, clones);
}

template <class T>
void InspectField(const T& member, FieldReading& reading) {
    if constexpr (NamedEnum<T>) {
        reading.text = EnumName(member);
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        reading.text = fmt::format("{}", member);
    } else if constexpr (std::convertible_to<T, Object*>) {
        reading.targets.push_back(member);
    } else if constexpr (requires { requires std::convertible_to<typename T::value_type, Object*>; }) {
        reading.targets.assign(member.begin(), member.end());
    }
}

template <class T>
void Fields::Look(const void* member, FieldReading& reading) {
    InspectField(*static_cast<const T*>(member), reading);
}

template <class T>
void Fields::Read(void* member, const FieldValue& value) {
    ReadField(*static_cast<T*>(member), value);
}

template <class T>
void Fields::Append(void* member, const FieldValue& value) {
    ReadField(static_cast<std::vector<T>*>(member)->emplace_back(), value);
}

template <class T>
void Fields::Copy(void* member, const void* original, const CloneMap& clones) {
    Retarget(*static_cast<T*>(member) = *static_cast<const T*>(original), clones);
}

/// The value of one attribute.
template <class T>
T ReadAs(const Attribute& attribute) {
    T value{};
    ReadField(value, FieldValue{.text = attribute.value, .where = attribute.where});
    return value;
}

}  // namespace ferrowind
