/*
 * Turns template ids and scene files into live nodes, keeping each expansion in one of two caches
 * until it is forgotten. A `Template` only points into the first cache, so equal ids compare
 * equal. A map's entries keep their address while others are added, and only `ForgetExpansionsOf`
 * removes them; a `Template` that pointed to one must then be made again. Instantiating builds
 * with a `NodeBuilder` first and gives the parent and position at the release.
 */
#include "engine/content/Template.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/base/Strings.h"
#include "engine/content/Content.h"
#include "engine/content/Expansion.h"
#include "engine/content/NodeBuilder.h"

namespace ferrowind {
namespace {

std::map<std::string, Element, std::less<>> expandedTemplates;
StringMap<Element> expandedScenes;

/// The element that would use the template in a file.
Element UseOf(std::string_view id, const SourceLine& where) {
    // Without a `?` the whole id is the name and nothing is left for parameters.
    // `machines/machine?line=pump` becomes the attributes `template` = `machines/machine` and
    // `line` = `pump`.
    const auto query = std::min(id.find('?'), id.size());
    Element use{.name = "node", .where = where};
    use.Set({"template", std::string(id.substr(0, query)), where});
    for (const std::string_view parameter : Split(id.substr(query), "?;")) {
        const auto equals = parameter.find('=');
        if (equals == std::string_view::npos) throw ContentError(where, fmt::format("\"{}\" has no value", parameter));
        use.Set({std::string(parameter.substr(0, equals)), std::string(parameter.substr(equals + 1)), where});
    }
    return use;
}

}  // namespace

Template::Template(std::string_view id, const SourceLine& where) {
    auto found = expandedTemplates.find(id);
    // An expansion that throws stores nothing, so the next request tries again. The key is the
    // whole id, so the same parameters in another order make another entry.
    if (found == expandedTemplates.end()) found = expandedTemplates.emplace(id, Expand(UseOf(id, where))).first;
    _root = &found->second;
}

const Element& Template::Root() const {
    if (!_root) throw std::logic_error("Used a template that was never set");
    return *_root;
}

std::vector<Template> Template::Known() {
    std::vector<Template> known;
    for (const auto& [id, root] : expandedTemplates) known.emplace_back(id);
    return known;
}

void ReadField(Template& member, const FieldValue& value) {
    member = Template(value.text, value.where);
}

Node& Instantiate(const Template& source, Node* parent, std::optional<Vec2> position) {
    NodeBuilder builder;
    Node& node = builder.Build(source.Root());
    builder.Release(parent, position);
    return node;
}

Node& Instantiate(const Node& original, Node* parent, std::optional<Vec2> position) {
    NodeBuilder builder;
    Node& node = builder.Clone(original);
    builder.Release(parent, position);
    return node;
}

void ForgetExpansionsOf(std::string_view file) {
    if (const auto scene = expandedScenes.find(file); scene != expandedScenes.end()) expandedScenes.erase(scene);
    // One file may stand behind many entries, one for each set of parameters, so every id that
    // matches it up to the `?` goes.
    std::erase_if(expandedTemplates, [&](const auto& entry) {
        const std::string_view id = entry.first;
        return fmt::format("templates/{}.xml", id.substr(0, std::min(id.find('?'), id.size()))) == file;
    });
}

void InstantiateScene(std::string_view file, Node* parent) {
    auto found = expandedScenes.find(file);
    if (found == expandedScenes.end()) found = expandedScenes.emplace(file, Expand(Content::ReadXml(file))).first;
    // One builder for all the roots, so that the whole scene is built before its single release.
    NodeBuilder builder;
    for (const Element& node : found->second.children) builder.Build(node);
    builder.Release(parent, std::nullopt);
}

}  // namespace ferrowind
