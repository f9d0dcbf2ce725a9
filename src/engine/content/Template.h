#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/Fields.h"

namespace ferrowind {

/// A subtree of nodes described by `content/templates/ID.xml`, worked out once and stamped as often as needed.
class Template {
public:
    Template() = default;
    /// `dialogs/exit`, or with parameters `machines/machine?line=pump;place=jungle`. Throws `ContentError`.
    explicit Template(std::string_view id, const SourceLine& where = {"code", 0});

    explicit operator bool() const { return _root != nullptr; }
    bool operator==(const Template&) const = default;

    /// Throws for an empty template.
    const Element& Root() const;

    /// Every template that has been asked for so far.
    static std::vector<Template> Known();

private:
    const Element* _root = nullptr;
};

void ReadField(Template& member, const FieldValue& value);

/// Makes the template's nodes under `parent` (null: the top level), placed as the file says or at a world position.
/// Their components are created and enabled before this returns. Throws `ContentError`.
Node& Instantiate(const Template& source, Node* parent = nullptr, std::optional<Vec2> position = {});

/// The same for a copy of a live subtree, with the present values of its described fields.
Node& Instantiate(const Node& original, Node* parent = nullptr, std::optional<Vec2> position = {});

/// The same, giving a component of the new root.
template <class T, class Source>
T& Instantiate(const Source& source, Node* parent = nullptr, std::optional<Vec2> position = {}) {
    return Instantiate(source, parent, position).template Require<T>();
}

/// Makes the nodes of a scene file at the top level, or under `parent`.
void InstantiateScene(std::string_view file, Node* parent = nullptr);

/// Drops the worked-out scene or template of that content file, for `Content::ForgetSupplied`.
void ForgetExpansionsOf(std::string_view file);

}  // namespace ferrowind
