/*
 * Turns script text into one flat list of steps, with included files spliced in where they are
 * named. Append reads a file line by line and hands each line to AppendLine, which adds a step or
 * calls Append again for an include. PairLoops runs last, since the indices it stores are settled
 * only once the whole list stands. A loop may therefore open in one file and end in another.
 */
#include "Script.h"

#include <fmt/format.h>

#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace ferrowind {
namespace {

namespace fs = std::filesystem;

// The first script has depth 0 and a file at depth 16 may include no more, which is what stops a
// file that includes itself.
constexpr int kDeepestInclude = 16;

std::string TextOf(const fs::path& file) {
    if (file == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    if (auto text = ReadFile(file)) return std::move(*text);
    throw std::runtime_error("cannot read " + file.string());
}

void Append(const fs::path& file, int depth, Script& script);

void AppendLine(const std::string& line, const std::string& where, const fs::path& file, int depth, Script& script) {
    // The carriage return is a separator because getline leaves it on lines that end in CRLF.
    // Append has passed over blank lines, so there is a first word.
    const auto words = SplitOutsideQuotes(line, " \t\r");
    if (words.front() != "include") return script.push_back({words.front(), {words.begin() + 1, words.end()}, where});
    if (words.size() != 2) throw std::runtime_error("usage: include FILE");
    if (depth == kDeepestInclude) throw std::runtime_error("the includes go round in a circle");
    const fs::path included = Unquoted(words.back());
    // A path is tried beside the including file first, then as written, from the working
    // directory.
    const fs::path beside = file.parent_path() / included;
    Append(fs::exists(beside) ? beside : included, depth + 1, script);
}

void Append(const fs::path& file, int depth, Script& script) {
    std::istringstream lines(TextOf(file));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // This split ignores quotes and serves only the blank and comment tests and the message.
        // The strict one happens inside the try, so that its errors name the line too.
        const auto words = Split(line);
        if (words.empty() || words.front().starts_with('#')) continue;
        const std::string where = fmt::format("{}:{}: {}", file.string(), number, fmt::join(words, " "));
        try {
            AppendLine(line, where, file, depth, script);
        } catch (const std::runtime_error& error) {
            // Each level of include adds its own place in front, as in `a.txt:3: include b.txt:
            // b.txt:7: ...`.
            throw std::runtime_error(fmt::format("{}: {}", where, error.what()));
        }
    }
}

void PairLoops(Script& script) {
    std::vector<std::size_t> open;
    for (std::size_t index = 0; index < script.size(); ++index) {
        Step& step = script[index];
        if (step.command == "repeat" || step.command == "until") open.push_back(index);
        if (step.command != "end") continue;
        if (open.empty()) throw std::runtime_error(step.where + ": no loop is open");
        // The innermost open loop is closed first: with loops opened at steps 0 and 2, an end at 5
        // pairs with 2 and an end at 7 with 0.
        step.partner = open.back();
        script[step.partner].partner = index;
        open.pop_back();
    }
    if (!open.empty()) throw std::runtime_error(script[open.back()].where + ": this loop has no end");
}

}  // namespace

Script ReadScript(const fs::path& file) {
    Script script;
    Append(file, 0, script);
    PairLoops(script);
    return script;
}

std::vector<std::string> SplitOutsideQuotes(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    int brackets = 0;
    for (const char letter : text) {
        if (letter == '"') quoted = !quoted;
        if (!quoted) brackets += (letter == '[') - (letter == ']');
        // Quotes and brackets stay in the word, so `tap "New game" [a b]` gives three words, and
        // `""` is still a word although runs of separators give none.
        if (quoted || brackets > 0 || separators.find(letter) == std::string_view::npos) {
            word += letter;
        } else if (!word.empty()) {
            words.push_back(std::exchange(word, {}));
        }
    }
    if (quoted || brackets != 0) throw std::runtime_error("a quote or a bracket is left open");
    if (!word.empty()) words.push_back(word);
    return words;
}

std::string Unquoted(std::string_view word) {
    // A lone quote mark both starts and ends with one, and the length test keeps it from being
    // cut.
    const bool quoted = word.size() >= 2 && word.starts_with('"') && word.ends_with('"');
    return std::string(quoted ? word.substr(1, word.size() - 2) : word);
}

}  // namespace ferrowind
