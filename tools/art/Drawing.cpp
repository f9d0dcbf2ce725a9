/*
 * Reads an art folder into one list of drawings, in three passes over a sorted list of its files:
 * palettes, then SVG files, then stacks. The order matters, as an SVG file names palette sets and
 * a stack names drawings already in the list. A stack is written out as SVG text and goes through
 * the same `ReadSvg` as a file, so both are measured and recoloured alike. Whatever a reader
 * throws ends the reading, with the file's path put in front.
 */
#include "Drawing.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <regex>
#include <set>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace ferrowind {
namespace {

namespace fs = std::filesystem;

// Seven, as `sizeof` also counts the terminating null.
constexpr std::size_t kColorLength = sizeof "#rrggbb" - 1;

/// From one `#rrggbb` to another.
using Swaps = std::map<std::string, std::string>;
/// A set's choices by name.
using SwapSet = std::map<std::string, Swaps>;
using SwapSets = std::map<std::string, SwapSet>;

struct Variant {
    std::string suffix;
    Swaps swaps;
};

// Taking each letter as `unsigned char` keeps bytes above 127 from reaching `tolower` as negative
// numbers, which it does not allow.
std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

void ReadPalettes(const std::string& text, SwapSets& sets) {
    const auto palettes = nlohmann::json::parse(text);
    for (const auto& [name, set] : palettes.items()) {
        if (sets.contains(name)) throw std::runtime_error("another file has a set called " + name);
        const auto& from = set.at("from");
        for (const auto& [choice, to] : set.at("to").items()) {
            if (to.size() != from.size()) throw std::runtime_error(choice + " has the wrong number of colours");
            // Only the key is lowered, to match the lookup in `Recoloured`; the replacement goes
            // into the SVG as the palette spells it.
            for (std::size_t tone = 0; tone < from.size(); ++tone) sets[name][choice][Lowered(from[tone])] = to[tone];
        }
    }
}

/// Every way to take one choice, or none, from each of the named sets.
std::vector<Variant> VariantsOf(std::string_view setNames, const SwapSets& sets) {
    // One variant with no suffix and no swaps comes first, so a drawing that names no sets still
    // comes out once.
    std::vector<Variant> variants(1);
    for (const std::string_view name : Split(setNames)) {
        const auto set = sets.find(std::string(name));
        if (set == sets.end()) throw std::runtime_error(fmt::format("no palette has a set called {}", name));
        // The copy keeps `push_back` from invalidating this loop, and two choices of the same set
        // from being combined. Sets of 2 and 3 choices give 1 + 2 = 3 variants, then 3 + 3 × 3 =
        // 12.
        for (const Variant& base : std::vector(variants)) {
            for (const auto& [choice, swaps] : set->second) {
                variants.push_back({base.suffix + "@" + choice, base.swaps});
                // `insert` leaves existing keys alone, so where two sets swap the same colour, the
                // one named first wins.
                variants.back().swaps.insert(swaps.begin(), swaps.end());
            }
        }
    }
    return variants;
}

/// In one pass, so that no swap sees another's result.
std::string Recoloured(std::string svg, const Swaps& swaps) {
    // The search goes on just past this `#`, so a colour that was put in is not looked up again.
    for (auto at = svg.find('#'); at != std::string::npos; at = svg.find('#', at + 1)) {
        const auto swap = swaps.find(Lowered(svg.substr(at, kColorLength)));
        if (swap != swaps.end()) svg.replace(at, kColorLength, swap->second);
    }
    return svg;
}

Drawing Measure(const pugi::xml_node& root) {
    Drawing drawing{.width = root.attribute("width").as_float(), .height = root.attribute("height").as_float()};
    if (drawing.width <= 0 || drawing.height <= 0) throw std::runtime_error("needs a width and a height");
    auto& borders = drawing.borders;
    for (const std::string_view border : Split(root.attribute("data-slice").as_string("0 0 0 0"))) {
        // A word that is not a number becomes -1, which the check below refuses along with
        // negative lengths.
        borders.push_back(ParseNumber<float>(border).value_or(-1));
    }
    // The count is tested first, as `min` must not be given an empty range.
    if (borders.size() != 4 || std::ranges::min(borders) < 0) throw std::runtime_error("data-slice needs four lengths");
    return drawing;
}

void ReadSvg(const std::string& id, const std::string& svg, const SwapSets& sets, std::vector<Drawing>& drawings) {
    // The index separates its fields by spaces, so an id has to be a single word.
    if (Split(id).size() != 1) throw std::runtime_error("the name has a space in it");
    pugi::xml_document document;
    if (const auto parsed = document.load_string(svg.c_str()); !parsed) throw std::runtime_error(parsed.description());
    const pugi::xml_node root = document.child("svg");
    Drawing drawing = Measure(root);
    for (const Variant& variant : VariantsOf(root.attribute("data-recolour").value(), sets)) {
        drawing.id = id + variant.suffix;
        drawing.svg = Recoloured(svg, variant.swaps);
        drawings.push_back(drawing);
    }
}

/// Keeps the ids of one layer apart from those of the others.
std::string WithOwnIds(const std::string& svg, std::size_t layer) {
    // Matches both the places that declare an id and those that refer to one, so links within a
    // layer still hold: in layer 1, `url(#a)` becomes `url(#layer1-a)`, and the id `a` becomes
    // `layer1-a`.
    static const std::regex kIdOrReference(R"(\sid="|href="#|url\(#)");
    return std::regex_replace(svg, kIdOrReference, fmt::format("$&layer{}-", layer));
}

/// `layers` lists sprites of `folder` from back to front, each with an optional `x y` offset.
std::string StackedLayers(std::string_view layers, const fs::path& folder, const std::vector<Drawing>& drawings) {
    std::string svg;
    for (std::size_t index = 0; const std::string_view layer : Split(layers, ",")) {
        auto words = Split(layer);
        // Fills in a missing offset: `hat 4` is moved by 4 and 0.
        words.resize(3, "0");
        // Names are relative to the folder of the stacks file. Recoloured drawings are found by
        // their suffixed ids, and so are stacks made earlier.
        const auto drawing = std::ranges::find(drawings, (folder / words[0]).generic_string(), &Drawing::id);
        if (drawing == drawings.end()) throw std::runtime_error(fmt::format("there is no sprite {}", words[0]));
        svg += fmt::format(R"~(<g transform="translate({} {})">{}</g>)~", words[1], words[2],
                           WithOwnIds(drawing->svg, index++));
    }
    return svg;
}

void ReadStacks(const fs::path& folder, const std::string& text, const SwapSets& sets, std::vector<Drawing>& drawings) {
    pugi::xml_document document;
    if (const auto parsed = document.load_string(text.c_str()); !parsed) throw std::runtime_error(parsed.description());
    for (const pugi::xml_node frame : document.child("stacks").children("frame")) {
        const std::string_view viewBox = frame.attribute("viewBox").value();
        const auto box = Split(viewBox);
        if (box.size() != 4) throw std::runtime_error("viewBox needs four lengths");
        for (const pugi::xml_node stack : frame.children("stack")) {
            const std::string svg = fmt::format(
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{}" data-recolour="{}">{}</svg>)",
                box[2], box[3], viewBox, frame.attribute("recolour").value(),
                StackedLayers(stack.attribute("layers").value(), folder, drawings));
            ReadSvg((folder / stack.attribute("name").value()).generic_string(), svg, sets, drawings);
        }
    }
}

// A file that cannot be read counts as empty text, which both parsers refuse, so that too ends in
// an error with its path.
template <class Reader>
void ReadNamingErrors(const fs::path& file, const Reader& read) {
    try {
        read(ReadFile(file).value_or(""));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace

std::vector<Drawing> ReadDrawings(const fs::path& folder) {
    // The set sorts the paths, so the order of the drawings does not depend on how the file system
    // lists them.
    const std::set<fs::path> files(fs::recursive_directory_iterator(folder), {});
    SwapSets sets;
    for (const fs::path& file : files) {
        if (file.filename() != "palettes.json") continue;
        ReadNamingErrors(file, [&](const std::string& text) { ReadPalettes(text, sets); });
    }
    std::vector<Drawing> drawings;
    for (const fs::path& file : files) {
        if (file.extension() != ".svg") continue;
        const std::string id = file.lexically_relative(folder).replace_extension().generic_string();
        ReadNamingErrors(file, [&](const std::string& text) { ReadSvg(id, text, sets, drawings); });
    }
    for (const fs::path& file : files) {
        if (file.filename() != "stacks.xml") continue;
        const fs::path place = file.lexically_relative(folder).parent_path();
        ReadNamingErrors(file, [&](const std::string& text) { ReadStacks(place, text, sets, drawings); });
    }
    return drawings;
}

}  // namespace ferrowind
