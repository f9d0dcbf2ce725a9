#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace ferrowind {

class Node;

/// Something on screen, in one of the forms that `docs/playtest.md` lists.
class Target {
public:
    /// One link of a target, which looks within the matches of the link before it.
    struct Link {
        enum class Kind { Text, Name, Tag, Component, Field };

        Kind kind;
        std::string word;
        /// What stood in each pair of square brackets.
        std::vector<std::string> filters;
    };

    /// Throws for a malformed target, or a component that does not exist.
    explicit Target(std::string_view text);

    /// The visible nodes that it names now. Throws for a field that does not exist.
    std::vector<Node*> Matches() const;
    bool Visible() const { return _position || !Matches().empty(); }

    /// In the world, on the first match that a press can reach.
    std::optional<Vec2> PointToPress() const;
    std::string WhyOutOfReach() const;

    /// A target by which `tap` presses this node, which must be reachable.
    static std::string Naming(Node& node);
    /// The canvas position of a point of the world.
    static std::string Naming(Vec2 point);

private:
    std::optional<Vec2> _position;
    std::vector<Link> _links;
};

}  // namespace ferrowind
