/*
 * Holds a text as a function, so the term is looked up when the text is needed and follows the
 * language of that moment.
 */
#include "ui/dialogs/DialogText.h"

#include "engine/content/Localization.h"

namespace ferrowind {

DialogText::DialogText(std::string term, FormatArguments args) {
    translate = [term = std::move(term), args = std::move(args)] {
        const std::string text = Localization::Translate(term);
        // Without arguments the text skips formatting, so braces in it stay as they are.
        return args.empty() ? text : FormatComposite(text, args);
    };
}

DialogText DialogText::Join(std::string delimiter, std::vector<DialogText> texts) {
    DialogText joined("");
    joined.translate = [delimiter = std::move(delimiter), texts = std::move(texts)] {
        std::string whole;
        // Comparing addresses finds the first text: "A" and "B" with ", " give "A, B".
        for (const DialogText& text : texts) whole += (&text == &texts.front() ? "" : delimiter) + text.translate();
        return whole;
    };
    return joined;
}

}  // namespace ferrowind
