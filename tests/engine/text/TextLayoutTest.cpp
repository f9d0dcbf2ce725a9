/*
 * Checks how text becomes glyphs: line breaks, shrinking to fit, colour and size tags, damaged
 * UTF-8, and the pictures the glyphs are drawn from. Expected widths are measured with WidthOf
 * rather than written down, so the layout tests hold for other font metrics too. The language test
 * walks through the translations and changes the current language as it goes.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/content/Localization.h"
#include "engine/render/DrawList.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Markup.h"

namespace ferrowind {
namespace {

float WidthOf(std::string_view text) {
    return TextLayout::Of(text, {}).size.x;
}

TEST(TextLayoutTest, LinesBreakBetweenWordsButNotAfterAMinusSign) {
    // With room for next to nothing, a line breaks wherever it may, and fit is off so that the
    // text does not shrink instead. The line count thus shows the allowed breaks: "half-life" has
    // one after its hyphen, while the minus in "cost -25" stays with its number.
    const TextFormat narrow{.room = {1, 0}, .wrap = true, .fit = false};
    const std::pair<std::string_view, int> cases[] = {
        {"", 0},         {"word", 1},   {"one two  three ", 3}, {"half-life", 2},
        {"cost -25", 2}, {"a\n\nb", 3}, {"10\u00a0K", 1},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(TextLayout::Of(text, narrow).lineCount, lines) << text;

    // The room is exactly as wide as the first line, so a rounding error would show as a third
    // line or a smaller scale. A height of 0 sets no limit.
    const TextLayout exact = TextLayout::Of("one two three", {.room = {WidthOf("one two"), 0}, .wrap = true});
    EXPECT_EQ(exact.lineCount, 2);
    EXPECT_EQ(exact.scale, 1);
}

TEST(TextLayoutTest, ATextShrinksNoFurtherThanItMust) {
    const float width = WidthOf("Centrifuge");
    EXPECT_NEAR(TextLayout::Of("Centrifuge", {.room = {width / 2, 100}}).scale, 0.5f, 0.001f);
    EXPECT_EQ(TextLayout::Of("Centrifuge", {.room = {width / 2, 100}, .fit = false}).scale, 1);

    // At full size this is four lines; two lines of two words fit at a little under half size.
    const std::string_view four = "Centrifuge Centrifuge Centrifuge Centrifuge";
    const TextLayout wrapped = TextLayout::Of(four, {.room = {width, 35}, .wrap = true});
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_NEAR(wrapped.scale, width / WidthOf("Centrifuge Centrifuge"), 0.01f);
    EXPECT_LE(wrapped.size.x, width + 0.1f);
}

TEST(TextLayoutTest, TagsNestAndCloseInAnyOrder) {
    const auto glyphs = TextLayout::Of("<color=#ff0000>я<size=50%><color=white>b</color>c</color>d</size>e", {}).glyphs;
    ASSERT_EQ(glyphs.size(), 5u);
    const std::optional<Color> red = Color::Hex(0xff0000);
    // Color{} is white set by a tag, while an empty optional means that no colour tag is open. The
    // red tag is closed inside the size tag, so "d" loses its colour but stays at 14, half of 28.
    const std::pair<std::optional<Color>, float> expected[] = {{red, 28}, {Color{}, 14}, {red, 14}, {{}, 14}, {{}, 28}};
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        EXPECT_EQ(std::pair(glyphs[index].color, glyphs[index].size), expected[index]) << index;
    }
}

TEST(TextLayoutTest, WhatIsNoTagOrNoTextIsShownAsItIs) {
    for (const std::string_view text : {"1 < 2 > 0", "<color=plaid>", "<size=-3>", "<size=>", "<color=red", "<>"}) {
        EXPECT_EQ(Markup::WithoutTags(text), text);
    }
    EXPECT_EQ(Markup::Parse("<b>", {.rich = false}).characters, U"<b>");
    // Each broken sequence becomes one question mark: a stray continuation byte, a lead byte
    // without its second, and a character cut off by the end. The "z" after the lead byte must
    // survive.
    EXPECT_EQ(Markup::Parse("\x80я\xd1z\xe2\x80", {}).characters, U"?я?z?");
}

TEST(TextLayoutTest, TheFontHasEveryCharacterOfEveryLanguage) {
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        for (const std::string& term : Localization::TermsOf(language)) {
            for (const char32_t character : Markup::Parse(Localization::Translate(term), {}).characters) {
                // A line break needs no glyph; other characters do. Tags are parsed away first.
                EXPECT_TRUE(character == U'\n' || Font::Of(FontWeight::Bold).Has(character)) << language << ' ' << term;
            }
        }
    }
}

TEST(DistanceFieldTest, MeasuresFromTheEdgeOnBothSides) {
    const DistanceField field =
        DistanceField::Of({{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, {{10, 10}, {0, 10}}, {{0, 10}, {0, 0}}}, 4);
    // Ten pixels and a margin of 4 on both sides. The edge has the value 128, and a pixel of
    // distance counts 32. Texel 3 has its centre at 3.5, half a pixel outside the edge at 4, hence
    // 128 - 16. Beyond 4 pixels the value stays at 0 or 255.
    ASSERT_EQ(field.width, 18);
    const auto at = [&](int x, int y) { return field.values.at(static_cast<std::size_t>(y * field.width + x)); };
    EXPECT_EQ(at(0, 0), 0);
    EXPECT_EQ(at(9, 9), 255);
    EXPECT_NEAR(at(3, 9), 128 - 16, 1);
    EXPECT_NEAR(at(4, 9), 128 + 16, 1);
    EXPECT_NEAR(at(15, 15), 128 - std::hypot(1.5, 1.5) * 32, 1);
}

TEST(GlyphAtlasTest, PicturesNeverOverlapAndSpillOntoNewPages) {
    std::vector<GlyphPicture> pictures;
    for (std::uint32_t glyph = 0; glyph < 400; ++glyph) {
        const GlyphPicture& picture = GlyphAtlas::PictureOf(FontWeight::Black, glyph);
        // Some glyphs have no picture and so take no room on a page.
        if (!picture.page) continue;
        ASSERT_LE(std::max(picture.texels.max.x, picture.texels.max.y), GlyphPage::kSide);
        for (const GlyphPicture& other : pictures) {
            ASSERT_FALSE(other.page == picture.page && other.texels.Overlaps(picture.texels));
        }
        pictures.push_back(picture);
    }
    EXPECT_NE(pictures.front().page, pictures.back().page);
}

}  // namespace
}  // namespace ferrowind
