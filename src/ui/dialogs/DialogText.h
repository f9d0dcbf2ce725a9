#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/widgets/TextAdapter.h"

namespace ferrowind {

/// A title or a message: a term, a term with its placeholders filled, or several of those joined.
struct DialogText {
    DialogText(const char* term) : DialogText(std::string(term)) {}
    DialogText(std::string term, FormatArguments args = {});

    static DialogText Join(std::string delimiter, std::vector<DialogText> texts);

    /// Makes the text in the current language.
    std::function<std::string()> translate;
};

}  // namespace ferrowind
