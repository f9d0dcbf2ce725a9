#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace ferrowind {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// Keeps a text that was given exactly its own width from wrapping or shrinking on a rounding error.
constexpr float kSlack = 0.01f;
constexpr int kFitSearchSteps = 7;

/// A shaped glyph that is not yet on a line.
struct Piece {
    PlacedGlyph glyph;
    char32_t character = 0;
    float advance = 0;

    bool Blank() const { return character == U' ' || character == U'\n' || character == U'\t' || character == U'\r'; }
};

struct Line {
    std::span<const Piece> pieces;
    /// Without the blanks at its end.
    float width = 0;
    float size = 0;
    /// Down from the top of the block.
    float baseline = 0;
};

struct Block {
    std::vector<Line> lines;
    Vec2 size{};
};

std::vector<Piece> Shape(const Markup& markup, bool tabular) {
    std::vector<Piece> pieces;
    pieces.reserve(markup.looks.size());
    const std::u32string_view text = markup.characters;
    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        const CharacterLook& run = markup.looks[begin];
        while (end < text.size() && markup.looks[end].weight == run.weight && markup.looks[end].size == run.size) ++end;
        for (const auto& shaped : Font::Of(run.weight).Shape(text.substr(begin, end - begin), tabular)) {
            const std::size_t index = begin + static_cast<std::size_t>(shaped.character);
            const PlacedGlyph glyph{shaped.id,
                                    run.weight,
                                    static_cast<int>(index),
                                    shaped.offset * run.size,
                                    run.size,
                                    markup.looks[index].color};
            pieces.push_back({glyph, text[index], shaped.advance * run.size});
        }
    }
    return pieces;
}

/// A hyphen inside a word allows a break; a minus sign does not.
bool MayBreakAfter(std::span<const Piece> pieces, std::size_t index) {
    return pieces[index].Blank() || (pieces[index].character == U'-' && index > 0 && !pieces[index - 1].Blank());
}

/// As many whole words as the width takes, and at least one.
Line FirstLine(std::span<const Piece> pieces, float maxWidth) {
    Line line;
    Line lastBreak;
    float pen = 0;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const Piece& piece = pieces[index];
        pen += piece.advance;
        if (!piece.Blank() && pen > maxWidth && lastBreak.width > 0) return lastBreak;
        line = {pieces.first(index + 1), piece.Blank() ? line.width : pen, std::max(line.size, piece.glyph.size)};
        if (piece.character == U'\n') break;
        if (MayBreakAfter(pieces, index)) lastBreak = line;
    }
    return line;
}

/// Each line is as high as its font size, with its capitals in the middle, so that a centred text looks centred.
Block BreakIntoLines(std::span<const Piece> pieces, float maxWidth, float lineSpacing) {
    Block block;
    while (!pieces.empty()) {
        Line line = FirstLine(pieces, maxWidth);
        pieces = pieces.subspan(line.pieces.size());
        if (!block.lines.empty()) block.size.y += line.size * (lineSpacing - 1);
        line.baseline = block.size.y + line.size * (1 + Font::kCapHeight) / 2;
        block.size = {std::max(block.size.x, line.width), block.size.y + line.size};
        block.lines.push_back(line);
    }
    return block;
}

float Limit(float room) {
    return room > 0 ? room + kSlack : kUnlimited;
}

Block BreakAtScale(std::span<const Piece> pieces, const TextFormat& format, float scale) {
    return BreakIntoLines(pieces, format.wrap ? Limit(format.room.x) / scale : kUnlimited, format.lineSpacing);
}

float ScaleToFit(const Block& block, const TextFormat& format) {
    return std::min({1.0f, Limit(format.room.x) / block.size.x, Limit(format.room.y) / block.size.y});
}

/// Smaller letters need fewer lines, so a wrapped text need not shrink as far as its first breaking suggests.
void Rewrap(std::span<const Piece> pieces, const TextFormat& format, Block& block, float& scale) {
    float tooLarge = 1;
    for (int step = 0; step < kFitSearchSteps; ++step) {
        const float trial = (scale + tooLarge) / 2;
        Block candidate = BreakAtScale(pieces, format, trial);
        if (ScaleToFit(candidate, format) < trial) {
            tooLarge = trial;
        } else {
            block = std::move(candidate);
            scale = trial;
        }
    }
}

std::vector<PlacedGlyph> Place(const Block& block, TextAlign align, float scale) {
    std::vector<PlacedGlyph> glyphs;
    for (const Line& line : block.lines) {
        Vec2 pen{(block.size.x - line.width) * AlignedAt(align), -line.baseline};
        for (const Piece& piece : line.pieces) {
            PlacedGlyph glyph = piece.glyph;
            glyph.pen = (pen + glyph.pen) * scale;
            glyph.size *= scale;
            if (!piece.Blank()) glyphs.push_back(glyph);
            pen.x += piece.advance;
        }
    }
    return glyphs;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextFormat& format) {
    if (text.empty()) return {};
    const Markup markup = Markup::Parse(text, format);
    const std::vector<Piece> pieces = Shape(markup, format.tabular);
    Block block = BreakAtScale(pieces, format, 1);
    float scale = format.fit ? ScaleToFit(block, format) : 1;
    if (format.wrap && scale < 1) Rewrap(pieces, format, block, scale);
    return {Place(block, format.align, scale), block.size * scale, static_cast<int>(block.lines.size()),
            static_cast<int>(markup.characters.size()), scale};
}

}  // namespace ferrowind
