/*
 * Works out how much of the world is in view, how wide a label's text would be on one line, and
 * where a named node sits in a tree.
 */
#include "core/utils/ViewUtils.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Label.h"

namespace ferrowind::ViewUtils {

float ScreenHalfHeight() {
    constexpr float kReferenceHalfHeight = kReferenceCanvasSize.y / kPixelsPerUnit / 2;
    constexpr float kReferenceAspect = kReferenceCanvasSize.y / kReferenceCanvasSize.x;
    const Vec2 screen = Screen::Size();
    // A 1080 by 2400 screen is 1.25 times as tall in proportion as 9:16, so 6.4 becomes 8.
    return kReferenceHalfHeight * std::max(1.0f, screen.y / screen.x / kReferenceAspect);
}

float GetOneLineTextWidth(const Label& label) {
    const TextLayout& shown = label.Layout();
    // Without glyphs there is no first one to take the weight from.
    if (shown.glyphs.empty()) return 0;
    std::string line = label.PlainText();
    std::erase(line, '\n');
    return TextLayout::Of(line, {.weight = shown.glyphs.front().weight, .size = label.FontSize() * shown.scale}).size.x;
}

Node* FindInChildren(Node& parent, std::string_view name) {
    if (parent.Name() == name) return &parent;
    for (int index = 0; index < parent.ChildCount(); ++index) {
        if (Node* found = FindInChildren(parent.Child(index), name)) return found;
    }
    return nullptr;
}

}  // namespace ferrowind::ViewUtils
