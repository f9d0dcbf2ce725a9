/*
 * Finds content files and keeps their parsed trees by name. ReadXml parses a file on first request
 * and then answers from the map; Supply puts a tree there directly, so later reads never reach the
 * disk. ForgetSupplied removes just those trees, and the generation number tells caches when to
 * start again.
 */
#include "engine/content/Content.h"

#include <algorithm>
#include <set>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/content/Template.h"

namespace ferrowind::Content {
namespace {

namespace fs = std::filesystem;

// Adding entries leaves references to the others valid, so ReadXml can hand them out. Supplying a
// file again overwrites its tree in place, and forgetting it ends the reference.
StringMap<Element> parsed;
std::set<std::string, std::less<>> supplied;
int generation = 0;

fs::path FindDataRoot() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path besideProgram = programFolder / "data";
    // For a program in `/usr/bin` the second choice is `/usr/share/ferrowind`.
    return fs::exists(besideProgram) ? besideProgram : programFolder.parent_path() / "share" / "ferrowind";
}

std::string DisplayName(std::string_view file) {
    return "content/" + std::string(file);
}

void Parse(std::string_view file, std::string_view xml) {
    parsed.insert_or_assign(std::string(file), Element::Parse(xml, DisplayName(file)));
}

}  // namespace

const fs::path& DataRoot() {
    static const fs::path root = FindDataRoot();
    return root;
}

fs::path PathOf(std::string_view file) {
    return DataRoot() / "content" / file;
}

bool Exists(std::string_view file) {
    // A supplied file may have nothing on disk, so the map is asked first.
    return WasRead(file) || fs::is_regular_file(PathOf(file));
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    const fs::path root = PathOf(folder);
    if (!fs::is_directory(root)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != extension) continue;
        names.push_back(entry.path().lexically_relative(root).replace_extension().string());
    }
    // Directory iteration has no fixed order.
    std::ranges::sort(names);
    return names;
}

std::string ReadText(std::string_view file) {
    if (auto text = ReadFile(PathOf(file))) return std::move(*text);
    throw ContentError({DisplayName(file), 1}, "cannot be read");
}

const Element& ReadXml(std::string_view file) {
    // If parsing throws, nothing is stored and the next call tries again.
    if (!WasRead(file)) Parse(file, ReadText(file));
    return parsed.find(file)->second;
}

void Supply(std::string_view file, std::string_view xml) {
    // Comes first so that broken XML throws before the file is recorded or the generation moves.
    Parse(file, xml);
    supplied.emplace(file);
    ++generation;
}

void ForgetSupplied() {
    if (supplied.empty()) return;
    for (const std::string& file : supplied) {
        parsed.erase(file);
        ForgetExpansionsOf(file);
    }
    supplied.clear();
    ++generation;
}

int Generation() {
    return generation;
}

bool WasRead(std::string_view file) {
    return parsed.contains(file);
}

}  // namespace ferrowind::Content
