/*
 * Draws styled text from layouts that are made on demand and cached. The setters only change the
 * text or the format; `LaidOut` compares the format with the cached one and lays out again on a
 * difference, and `Show` empties both caches when the text changes. Drawing and `Layout` share one
 * cache, while measuring has its own, so the two do not displace each other. Reading or laying out
 * the text first checks the language, which is why the text and caches are mutable.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <span>

#include "engine/base/Numbers.h"
#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Markup.h"

namespace ferrowind {
namespace {

const ComponentTypes<Label> kTypes;

struct StyleLook {
    FontWeight weight;
    Color color;
    bool outlined;
};

/// By `LabelStyle`.
constexpr StyleLook kStyles[] = {
    {FontWeight::Black, Color{}, true},
    {FontWeight::Bold, Label::kInk, false},
    {FontWeight::Black, Label::kInk, false},
};

constexpr float kOutlinePerSize = 0.11f;
/// In pixels; small text needs more than its share.
constexpr float kThinnestOutline = 2.5f;
/// In ems. What is left of the field's reach is for smoothing the rim.
constexpr float kWidestOutline = GlyphAtlas::kReach * 0.8f;
/// How much further an outline reaches downward, as a share of its width.
constexpr float kOutlineDrop = 0.8f;

const StyleLook& LookOf(LabelStyle style) {
    return kStyles[EnumValue(style)];
}

/// Draws a laid-out text whose top left corner is at `origin` in the node's space.
struct GlyphPen {
    Painter& painter;
    Vec2 origin;
    float unit;

    /// `outline` is in ems.
    void Draw(const PlacedGlyph& glyph, const Color& color, float outline) const {
        const GlyphPicture& picture = GlyphAtlas::PictureOf(glyph.weight, glyph.id);
        if (!picture.page) return;
        const Vec2 pen = origin + glyph.pen * unit;
        const float em = glyph.size * unit;
        // The box is in ems. Only its lower edge moves, by 0.8 of the outline, while the texels
        // stay the same, so the picture is stretched downward.
        const Rect rect{pen + (picture.box.min - Vec2{0, outline * kOutlineDrop}) * em, pen + picture.box.max * em};
        // The outline goes in as half its share of the field's reach: the widest one, 0.8 of the
        // reach, gives 0.4.
        painter.AddGlyph({picture.page, color, color, outline / GlyphAtlas::kReach / 2}, rect, picture.texels);
    }
};

// An amount of 0 keeps the colour and 1 gives its weighted grey, so pure red becomes 0.299 in all
// three channels. Alpha is kept.
Color Greyed(const Color& color, float amount) {
    const float grey = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return Lerp(color, Color{grey, grey, grey, color.a}, amount);
}

}  // namespace

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Otherwise("color", [this] { SetStyle(_style); });
    fields.Optional("text", _text);
    fields.Optional("term", _term);
    fields.Optional("style", _style);
    fields.Optional("size", _format.size);
    fields.Optional("outline", _outline);
    fields.Optional("outlineColor", _outlineColor);
    fields.Optional("align", _format.align);
    fields.Optional("valign", _valign);
    fields.Optional("wrap", _format.wrap);
    fields.Optional("lineSpacing", _format.lineSpacing);
    fields.Optional("fit", _format.fit);
    fields.Optional("rich", _format.rich);
    fields.Optional("tabular", _format.tabular);
    fields.Optional("order", _order);
}

const std::string& Label::Text() const {
    FollowLanguage();
    return _text;
}

std::string Label::PlainText() const {
    return _format.rich ? Markup::WithoutTags(Text()) : Text();
}

void Label::SetText(std::string_view text) {
    // Dropping the term and the maker below makes this plain text, which no change of language
    // replaces.
    Show(text);
    _term = {};
    _makeText = nullptr;
}

void Label::SetTerm(std::string_view term) {
    // Copied first, because `term` may be a view into `_term`, which `SetText` clears. For the
    // same reason `_term` is assigned after that call.
    Term wanted{std::string(term)};
    SetText(Localization::Translate(term));
    _term = std::move(wanted);
    _language = Localization::Language();
}

void Label::Bind(std::function<std::string()> makeText) {
    SetText(makeText());
    // Stored after `SetText`, which would have cleared it.
    _makeText = std::move(makeText);
    _language = Localization::Language();
}

void Label::SetStyle(LabelStyle style) {
    _style = style;
    SetColor(LookOf(style).color);
}

Vec2 Label::PreferredSize() const {
    const float pixels = PixelsPerLength();
    const float width = _format.wrap ? GetNode().Size().x * pixels : 0;
    TextFormat format = FormatFor({width, 0});
    // Shrinking is off and no height is given, so this measures the full size. The width is passed
    // on only for wrapping.
    format.fit = false;
    const Vec2 size = LaidOut(_preferred, format).size;
    // Text without width takes no room at all, not even for an outline.
    return size.x > 0 ? (size + Vec2{2 * OutlineWidth(), 0}) / pixels : Vec2{};
}

const TextLayout& Label::Layout() const {
    return LaidOut(_drawn, FormatFor(GetNode().Size() * PixelsPerLength()));
}

void Label::Draw(Painter& painter) {
    const Rect& rect = painter.NodeRect();
    const float unit = painter.UnitsPerPixel();
    const TextLayout& layout = LaidOut(_drawn, FormatFor(rect.Size() / unit));
    const Vec2 margin{OutlineWidth() * unit, 0};
    const Vec2 size = layout.size * unit + 2.0f * margin;
    const Vec2 hold{AlignedAt(_format.align), AlignedAt(_valign)};
    // Puts the same fraction of the text and of the rectangle on one point. With a hold of 0.5, a
    // text 80 wide in a rectangle from 0 to 200 starts at 100 - 40 = 60.
    const Vec2 corner = rect.At(hold) - size * hold;
    // The tested box is larger by one font size, since outlines and glyphs can reach beyond the
    // laid-out size.
    if (Alpha() <= 0 || !painter.Shows(Rect::Around(corner + size / 2.0f, size + _format.size * unit))) return;

    painter.SetOrder(_order);
    const GlyphPen pen{painter, corner + margin + Vec2{0, size.y}, unit};
    // Needs the glyphs in order of their character index. A count of 3 keeps characters 0, 1 and
    // 2, placed as in the whole text.
    const auto end = std::ranges::lower_bound(layout.glyphs, _visibleCharacters, {}, &PlacedGlyph::character);
    const std::span visible(layout.glyphs.begin(), end);
    // All outlines are drawn before any face, so that none covers a neighbouring letter.
    if (const float outline = OutlineWidth() / _format.size; outline > 0) {
        // It fades ahead of the faces, or it would show through them.
        const Color color = _outlineColor.WithAlpha(_outlineColor.a * Alpha() * Alpha() * painter.Opacity());
        for (const PlacedGlyph& glyph : visible) pen.Draw(glyph, color, outline);
    }
    for (const PlacedGlyph& glyph : visible) {
        // A glyph's own colour replaces the label's but still fades with the label's alpha.
        const Color color = glyph.color ? glyph.color->WithAlpha(glyph.color->a * Alpha()) : GetColor();
        pen.Draw(glyph, Greyed(color, Greyscale()), 0);
    }
}

// Asked on use rather than told by an event, so that hidden labels and clones need no listener.
void Label::FollowLanguage() const {
    if ((!_term && !_makeText) || _language == Localization::Language()) return;
    // Recorded before the text is made, so that a `makeText` that reads this label does not come
    // back here.
    _language = Localization::Language();
    Show(_makeText ? _makeText() : Localization::Translate(_term.key));
}

void Label::Show(std::string_view text) const {
    if (text == _text) return;
    _text = text;
    // An empty format equals no other, so the next use of either cache lays the text out again.
    _drawn.format.reset();
    _preferred.format.reset();
}

float Label::PixelsPerLength() const {
    return 1 / Canvas::UnitsPerPixel(GetNode());
}

float Label::OutlineWidth() const {
    // At size 20 the share is 2.2 pixels, so the minimum of 2.5 applies; at size 50 it is 5.5. A
    // given outline skips that minimum but not the upper limit below.
    const float usual = LookOf(_style).outlined ? std::max(_format.size * kOutlinePerSize, kThinnestOutline) : 0;
    return std::min(_outline >= 0 ? _outline : usual, _format.size * kWidestOutline);
}

TextFormat Label::FormatFor(Vec2 pixels) const {
    TextFormat format = _format;
    format.weight = LookOf(_style).weight;
    // The outline takes its width on both sides: 100 pixels with an outline of 5 leave 90. At
    // least 1 is left, because 0 is what a node without width gets.
    format.room = {pixels.x > 0 ? std::max(pixels.x - 2 * OutlineWidth(), 1.0f) : 0, pixels.y};
    return format;
}

const TextLayout& Label::LaidOut(CachedLayout& cache, const TextFormat& format) const {
    // Must come before the comparison, as it may replace the text and empty this cache.
    FollowLanguage();
    if (cache.format != format) cache = {format, TextLayout::Of(_text, format)};
    return cache.layout;
}

}  // namespace ferrowind
