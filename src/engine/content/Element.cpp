/*
 * Parses XML into Element trees that own their text and know the line of each element and
 * attribute. Parse indexes the line breaks, lets pugixml read the buffer, then Convert copies the
 * nodes recursively, turning byte offsets into lines. Mistakes leave as ContentError with the
 * place they were found.
 */
#include "engine/content/Element.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <set>

namespace ferrowind {
namespace {

class LineIndex {
public:
    LineIndex(std::string_view text, std::string_view file) {
        // A set never moves its strings, so the views held by each SourceLine stay valid as more
        // files are added.
        static std::set<std::string, std::less<>> files;
        _file = *files.emplace(file).first;
        for (auto at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
            _breaks.push_back(static_cast<std::ptrdiff_t>(at));
        }
    }

    SourceLine At(std::ptrdiff_t offset) const {
        return {_file, static_cast<int>(std::ranges::lower_bound(_breaks, offset) - _breaks.begin()) + 1};
    }

private:
    std::string_view _file;
    std::vector<std::ptrdiff_t> _breaks;
};

Element Convert(const pugi::xml_node& source, const LineIndex& lines) {
    Element element{.name = source.name(), .where = lines.At(source.offset_debug())};
    for (const pugi::xml_attribute& attribute : source.attributes()) {
        // Names point into the parser's one copy of the text, so their distance is the distance in the file.
        const SourceLine where = lines.At(source.offset_debug() + (attribute.name() - source.name()));
        // Only the attributes copied so far are searched, so a hit is a repeat. pugixml itself
        // accepts duplicates.
        if (element.Find(attribute.name())) throw ContentError(where, fmt::format("{} is set twice", attribute.name()));
        element.attributes.push_back({attribute.name(), attribute.value(), where});
    }
    for (const pugi::xml_node& child : source.children()) {
        // The default parse options already drop comments and whitespace between elements, so what
        // remains here is real text or CDATA.
        if (child.type() != pugi::node_element) throw ContentError(lines.At(child.offset_debug()), "stray text");
        element.children.push_back(Convert(child, lines));
    }
    return element;
}

}  // namespace

ContentError::ContentError(const SourceLine& where, std::string_view reason)
    : std::runtime_error(fmt::format("{}:{}: {}", where.file, where.line, reason)) {}

Element Element::Parse(std::string_view xml, std::string_view file) {
    const LineIndex lines(xml, file);
    pugi::xml_document document;
    // Naming the encoding avoids a conversion, which would part the parser's offsets from the
    // bytes that were indexed.
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw ContentError(lines.At(result.offset), result.description());
    return Convert(document.document_element(), lines);
}

const Attribute* Element::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

const Attribute& Element::Require(std::string_view attribute) const {
    if (const Attribute* found = Find(attribute)) return *found;
    throw ContentError(where, fmt::format("<{}> needs {}", name, attribute));
}

void Element::Set(Attribute attribute) {
    // The new attribute goes to the end, whatever place the old one had. Pointers from an earlier
    // Find do not survive this.
    std::erase_if(attributes, [&attribute](const Attribute& old) { return old.name == attribute.name; });
    attributes.push_back(std::move(attribute));
}

}  // namespace ferrowind
