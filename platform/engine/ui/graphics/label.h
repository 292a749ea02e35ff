#pragma once

#include "platform/engine/text/localization.h"
#include "platform/engine/text/text_layout.h"
#include "platform/engine/ui/graphics/graphic.h"

namespace romp {

/// Marked-up text (see ParseRichText), centred in the height of its widget. What does not fit is shrunk and, failing
/// that, cut short with an ellipsis.
class Label final : public Graphic {
public:
    /// Shown while there is no Term.
    std::string Text;
    /// Shown with the Parameters, in whatever the language is.
    LocalizedString Term;
    TextParameters Parameters;
    float Size = 32;  ///< Canvas units per em.
    /// The share of Size down to which it may shrink.
    float ShrinkTo = 0.55f;
    bool Wrap = false;
    TextAlignment Align = TextAlignment::Center;
    float Outline = 0;  ///< Ems; at most 0.13.
    ThemeColor OutlineColor = ThemeColor::Named("Ink");

    ROMP_DERIVED_FIELDS(Graphic, Text, Term, Parameters, Size, ShrinkTo, Wrap, Align, Outline, OutlineColor)

    /// Shows `text` in place of the term.
    void SetText(std::string text);
    void SetTerm(LocalizedString term) { Term = std::move(term); }
    /// Stays set whatever the term becomes.
    void SetParameter(std::string name, std::string value) { Parameters[std::move(name)] = std::move(value); }

    /// The markup that it shows.
    std::string ShownText() const { return Term.IsEmpty() ? Text : Term.Text(Parameters); }

    // As of the last layout.
    bool IsCutShort() { return Fitted().CutShort; }
    float FittedSize() { return Fitted().Size; }

    void Prepare() override;
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Paint(Painter& painter, const Placement& placement) override;

private:
    /// All that the set lines depend on, but for the room.
    struct Source {
        std::string Text;
        LocalizedString Term;
        TextParameters Parameters;
        std::string Language;
        float Size = 0, ShrinkTo = 0;
        bool Wrap = false;
        TextAlignment Align{};
    };
    struct Fit {
        Vector2 Room{-1};
        TextBlock Block;
        float Size = 0;
        bool CutShort = false;
    };

    const Fit& Fitted();
    TextBlock Set(std::span<const StyledCharacter> text, float size, float width) const;
    TextBlock SetCutShort(float size, Vector2 room) const;

    Source source;
    std::vector<StyledCharacter> characters;
    Vector2 naturalSize{0};
    Vector2 wrapped{-1};  ///< The last width asked about, and the height at it.
    Fit fit;
};

}  // namespace romp
