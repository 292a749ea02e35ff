/*
 * Parses marked-up text, measures it for the layout and fits it into the room it was given.
 * Prepare has to run first: it parses again when a field or the language has changed, and empties
 * the caches that depend on them. ContentWidth and ContentHeight answer from its results, while
 * Fitted needs the finished placement and serves both Paint and the queries about the fit.
 */
#include "platform/engine/ui/graphics/label.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/ui/draw/painter.h"

namespace romp {
namespace {

constexpr float ShrinkStep = 0.96f;
constexpr float Slack = 0.5f;  // Units; a label that was given exactly what it asked for must not shrink by rounding.

bool FitsIn(const TextBlock& block, float size, Vector2 room) {
    // A block is measured in ems, hence the multiplication by size.
    return block.Size.x * size <= room.x + Slack && block.Size.y * size <= room.y + Slack;
}

auto SharedFields(const auto& label) {
    return std::tie(label.Text, label.Term, label.Parameters, label.Size, label.ShrinkTo, label.Wrap, label.Align);
}

}  // namespace

void Label::SetText(std::string text) {
    Text = std::move(text);
    Term = {};
}

void Label::Prepare() {
    const std::string& language = Translations().CurrentLanguageCode();
    // The fields are public and may be written directly, so changes are found by comparison rather
    // than reported by setters.
    if (SharedFields(*this) == SharedFields(source) && language == source.Language) return;

    source = {Text, Term, Parameters, language, Size, ShrinkTo, Wrap, Align};
    characters = ParseRichText(ShownText());
    naturalSize = LayOutText(SharedGlyphs(), characters).Size * Size;
    // Marks both caches as empty.
    wrapped = fit.Room = Vector2{-1};
}

float Label::ContentWidth() { return naturalSize.x; }

float Label::ContentHeight(float width) {
    if (!Wrap) return naturalSize.y;
    if (width != wrapped.x) wrapped = {width, Set(characters, Size, width).Size.y * Size};
    return wrapped.y;
}

void Label::Paint(Painter& painter, const Placement& placement) {
    if (Tint.A <= 0) return;
    const Fit& shown = Fitted();
    const Rect& content = placement.Content;
    const float spare = content.Size().x - shown.Block.Size.x * shown.Size;
    // A share of 0 moves the block left by half the spare width, 0.5 leaves it centred and 1 moves
    // it right by half.
    const Vector2 centre = content.Centre() + Vector2{spare * (ShareBefore(Align) - 0.5f), 0};
    painter.Text(shown.Block, centre, {shown.Size, Tint, OutlineColor, Outline});
}

const Label::Fit& Label::Fitted() {
    const Vector2 room = Placed().Content.Size();
    if (glm::distance(room, fit.Room) < Slack / 2) return fit;

    const float smallest = Size * std::clamp(ShrinkTo, 0.1f, 1.0f);
    // Each try is 4% smaller, and the last is exactly the smallest: a Size of 32 with ShrinkTo
    // 0.55 goes 32, 30.72, 29.49 and so on to 17.6.
    for (float size = Size;; size = std::max(size * ShrinkStep, smallest)) {
        TextBlock block = Set(characters, size, room.x);
        if (characters.empty() || FitsIn(block, size, room)) return fit = {room, std::move(block), size, false};
        if (size <= smallest) return fit = {room, SetCutShort(size, room), size, true};
    }
}

TextBlock Label::Set(std::span<const StyledCharacter> text, float size, float width) const {
    // The width is passed in ems.
    return Wrap ? LayOutText(SharedGlyphs(), text, Align, (width + Slack) / size)
                : LayOutText(SharedGlyphs(), text, Align);
}

// Sets the characters before `last` plus an ellipsis in the style of `last`, and finds by binary
// search the longest such text that fits. If "AB…" fits and "ABC…" does not, the result is "AB…".
// When not even the ellipsis fits, it is shown alone. There must be at least one character, which
// Fitted ensures.
TextBlock Label::SetCutShort(float size, Vector2 room) const {
    const auto setUpTo = [&](const StyledCharacter& last) {
        std::vector<StyledCharacter> text{characters.data(), &last};
        text.push_back({U'…', {}, last.Scale, last.Tint});
        return Set(text, size, room.x);
    };
    const auto tooLong =
        std::ranges::partition_point(characters, [&](const auto& last) { return FitsIn(setUpTo(last), size, room); });
    return setUpTo(tooLong == characters.begin() ? *tooLong : *std::prev(tooLong));
}

}  // namespace romp
