#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/Localization.h"
#include "engine/render/Graphic.h"
#include "engine/text/TextLayout.h"

namespace ferrowind {

/// `title` is heavy and white with an outline, `body` is for sentences in ink, and `strong` is heavy ink.
NAMED_ENUM(LabelStyle, title, body, strong)

/// Text in the node's rectangle, shrunk if it would not fit; a node with no size is just the point that the text is
/// aligned to. It understands `<color=...>`, `<size=...>` and `<b>`.
///
/// Font sizes are pixels everywhere, and in the world 100 of them make a unit. Setting anything is cheap: the text is
/// laid out only when it is next drawn or measured, and only if it changed.
class Label final : public Graphic {
public:
    static constexpr int kAllCharacters = std::numeric_limits<int>::max();
    static constexpr Color kInk = Color::Hex(0x2b2140);

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    /// With its tags, in the current language.
    const std::string& Text() const;
    /// As it reads on screen.
    std::string PlainText() const;

    /// Each of these three replaces what the others set.
    void SetText(std::string_view text);
    void SetTerm(std::string_view term);
    /// `makeText` runs now, and again after each change of language.
    void Bind(std::function<std::string()> makeText);

    /// Also sets the colour to the style's own.
    void SetStyle(LabelStyle style);
    float FontSize() const { return _format.size; }
    void SetFontSize(float size) { _format.size = size; }
    void SetAlign(TextAlign align) { _format.align = align; }
    void SetOutlineColor(const Color& color) { _outlineColor = color; }
    /// Whether tags are obeyed; off for what the player typed.
    void SetRich(bool rich) { _format.rich = rich; }
    bool Rich() const { return _format.rich; }
    /// Among the sprites of the world.
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

    /// What the text takes unshrunk, outline included, in the node's lengths. A wrapping label keeps to its width.
    Vec2 PreferredSize() const;
    /// The text as it is drawn now, in pixels.
    const TextLayout& Layout() const;

    /// Tags are not counted.
    int CharacterCount() const { return Layout().characterCount; }
    /// Shows only the first characters, each where it stands in the whole text. It lasts when the text changes.
    void SetVisibleCharacters(int count) { _visibleCharacters = count; }
    int VisibleCharacters() const { return _visibleCharacters; }

private:
    struct CachedLayout {
        std::optional<TextFormat> format;
        TextLayout layout;
    };

    void FollowLanguage() const;
    void Show(std::string_view text) const;
    float PixelsPerLength() const;
    float OutlineWidth() const;
    TextFormat FormatFor(Vec2 pixels) const;
    const TextLayout& LaidOut(CachedLayout& cache, const TextFormat& format) const;

    Term _term;
    std::function<std::string()> _makeText;
    LabelStyle _style = LabelStyle::title;
    TextFormat _format;
    TextVAlign _valign = TextVAlign::middle;
    /// Negative for the style's own.
    float _outline = -1;
    Color _outlineColor = kInk;
    int _order = 0;
    int _visibleCharacters = kAllCharacters;

    mutable std::string _text;
    /// The one that `_text` was last made in.
    mutable std::string _language;
    mutable CachedLayout _drawn;
    mutable CachedLayout _preferred;
};

}  // namespace ferrowind
