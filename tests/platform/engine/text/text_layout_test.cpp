/*
 * Checks rich text, line layout and the glyph atlas. Markup is parsed into styled characters,
 * layout places them using glyphs from the shared atlas, and the atlas tests read its pixels
 * directly.
 */
#include "platform/engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "platform/base/utf8.h"
#include "tests/support/test_engine.h"

namespace romp {
namespace {

// Gives the text a reader would see, with @ in place of each icon, so that tags taken as markup
// vanish and refused ones remain.
std::string Shown(std::string_view markup) {
    std::string shown;
    for (const StyledCharacter& character : ParseRichText(markup))
        AppendUtf8(shown, character.Icon.empty() ? character.Code : U'@');
    return shown;
}

TEST(RichText, TagsStyleWhatFollowsThem) {
    const auto text = ParseRichText("a<#557190>b<size=60%><color=white>c</color></size>d<icon=gem>");
    ASSERT_EQ(text.size(), 5u);
    EXPECT_EQ(text[0].Tint, std::nullopt);
    EXPECT_EQ(text[2].Tint, Color{});
    EXPECT_FLOAT_EQ(text[2].Scale, 0.6f);
    // Closing white returns to the colour around it, not to none, so tags nest. The scale likewise
    // goes back to 1.
    EXPECT_EQ(text[3].Tint, Color::Hex(0x557190));
    EXPECT_EQ(text[3].Scale, 1);
    EXPECT_EQ(text[4].Icon, "gem");
}

TEST(RichText, WhatIsNoTagIsShown) {
    // An unknown tag, a missing value, a size out of range or five colour digits instead of six
    // each leave the tag as ordinary text.
    for (const char* text : {"1 < 2", "<", "<>", "<size=9999%>", "<size=%>", "<#12345>", "<color=>", "<icon=>", "<b>ñ"})
        EXPECT_EQ(Shown(text), text);
}

TEST(RichText, APeersNameCannotStyleOrBreakTheLine) {
    // The inserted name keeps its own tag as text, its line break becomes a space, and the real
    // closing tag after its stray brackets still works.
    EXPECT_EQ(Shown("<color=white>" + PlainText("<size=400%>a\n<<") + "</color>!"), "<size=400%>a <<!");
    EXPECT_EQ(UpperCase("¡ya, niño!"), "¡YA, NIÑO!");
}

TEST(TextLayout, WrapsBetweenWordsAndAtLineBreaks) {
    TestEngine app;
    const auto sizeOf = [](std::string_view text, float width = 1000) {
        return LayOutText(SharedGlyphs(), ParseRichText(text), TextAlignment::Left, width).Size;
    };
    const Vector2 word = sizeOf("jump");

    // One and a half words of width hold one word, giving three lines. The result is exactly one
    // word wide, so spaces at a break do not count.
    EXPECT_EQ(sizeOf("jump jump jump", word.x * 1.5f), word * Vector2(1, 3));
    EXPECT_EQ(sizeOf("jump\n\njump"), word * Vector2(1, 3));
    // A word wider than the line is left whole.
    EXPECT_EQ(sizeOf("jump", word.x / 2), word);
    EXPECT_EQ(sizeOf("<size=200%>jump"), word * 2.0f);
}

TEST(GlyphAtlas, InkSitsInsideItsMargin) {
    TestEngine app;
    GlyphAtlas& atlas = SharedGlyphs();
    for (const char32_t code : {U'H', U'j', U'Ñ', U'∞', U'Ж'}) {
        const Rect cell = atlas.Find(code).Texels;
        const auto pixels = atlas.Pixels();
        // Starts inside out, with the corners swapped, so that the first inked texel sets both of
        // them.
        Rect ink{cell.Max, cell.Min};
        for (Vector2 at = cell.Min; at.y < cell.Max.y; ++at.y) {
            for (at.x = cell.Min.x; at.x < cell.Max.x; ++at.x) {
                // Only texels more than half covered count as ink, which ignores the soft edge
                // around a shape.
                if (pixels[static_cast<std::size_t>(at.y * GlyphAtlas::Width + at.x)] > 127)
                    ink = ink.Union({at, at + 1.0f});
            }
        }
        EXPECT_LT(glm::distance(ink.Min, cell.Grown(-GlyphAtlas::Margin).Min), 3) << static_cast<int>(code);
        EXPECT_LT(glm::distance(ink.Max, cell.Grown(-GlyphAtlas::Margin).Max), 3) << static_cast<int>(code);
    }
}

TEST(GlyphAtlas, AFloodOfCharactersCannotOverfillIt) {
    TestEngine app;
    GlyphAtlas& atlas = SharedGlyphs();
    for (char32_t code = 0; code < 0x3000; ++code) {
        const Glyph& glyph = atlas.Find(code);
        ASSERT_LE(glyph.Texels.Max.y, atlas.Height());
    }
    // The loop has already asked for the snowman, U+2603. It shares the very glyph of the question
    // mark, as the addresses show.
    EXPECT_EQ(&atlas.Find(U'☃'), &atlas.Find(U'?'));
}

}  // namespace
}  // namespace romp
