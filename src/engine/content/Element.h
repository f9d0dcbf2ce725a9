#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ferrowind {

/// Where something was written. File names are kept for the life of the process.
struct SourceLine {
    std::string_view file;
    int line = 0;
};

/// A mistake in a content file; the message begins with the file and the line.
class ContentError : public std::runtime_error {
public:
    ContentError(const SourceLine& where, std::string_view reason);
};

struct Attribute {
    std::string name;
    std::string value;
    SourceLine where;
};

/// An XML element that remembers where each of its pieces came from, through any nesting of templates.
struct Element {
    std::string name;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    SourceLine where;

    static Element Parse(std::string_view xml, std::string_view file);

    const Attribute* Find(std::string_view attribute) const;
    /// Throws when the attribute is missing.
    const Attribute& Require(std::string_view attribute) const;
    /// Replaces an attribute of the same name.
    void Set(Attribute attribute);
};

}  // namespace ferrowind
