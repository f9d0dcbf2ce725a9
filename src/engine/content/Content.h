#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Element.h"

/// The game's files. A `file` or `folder` here is relative to `content/`.
namespace ferrowind::Content {

/// Holds `content/` and what the build makes of it: `data/` beside the executable, or the installed copy.
const std::filesystem::path& DataRoot();

std::filesystem::path PathOf(std::string_view file);
bool Exists(std::string_view file);

/// Every file with the extension under the folder, as paths from there without the extension, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// Throws `ContentError`.
std::string ReadText(std::string_view file);
/// Parsed once. Throws `ContentError`.
const Element& ReadXml(std::string_view file);

/// For tests: from now on this XML stands for the file, which need not exist.
void Supply(std::string_view file, std::string_view xml);

/// For tests: undoes every `Supply`, so that those files are read from disk again, and drops the scenes, templates
/// and setup tables that were made of them. Call it only while nothing built of them lives.
void ForgetSupplied();

/// Rises at each `Supply`, and at each `ForgetSupplied` that forgets something: a cache of content is stale once it
/// has moved.
int Generation();

/// Whether `ReadXml` has been asked for the file.
bool WasRead(std::string_view file);

}  // namespace ferrowind::Content
