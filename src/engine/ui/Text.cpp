/*
 * Turns a string into glyph quads, one per character. LayOut breaks the text into lines and
 * applies the overflow mode, both for VisibleCount and for drawing. BuildMesh aligns those lines
 * and records each glyph in mPlaced; FinishMesh needs that record, and the mesh as the effects
 * left it, to put shadow and outline layers behind the text. IsMeshStale compares the pixel scale
 * and the glyph cache's generation with those of the last build.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GlyphCache.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr size_t kQuadVertices = 6;
// How far below a line's middle its baseline lies, in font sizes: centres ideographs and capitals.
constexpr float kBaselineDrop = 0.36f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestSize = 8;

// The glyph's quad with its pen at `pen`; a character without ink gets an empty one there.
void AddGlyph(Mesh& mesh, const TextLayout::Style& style, char32_t character, Vec2 pen, float outline,
              Color color) {
    // Glyphs are looked up in screen pixels and their boxes scaled back: size 28 at scale 2 is
    // found at 56 and its box halved.
    const float scale = Screen::Get().PixelScale();
    GlyphCache::Glyph glyph;
    if (character > U' ')
        glyph =
            GlyphCache::Get().Find(style.FontFor(character), character, style.size * scale, outline * scale);
    AddQuad(mesh, Rect::Between(pen + glyph.box.Min() / scale, pen + glyph.box.Max() / scale), glyph.uv,
            color);
}

// The nearest whole screen pixel: at scale 2, 10.3 becomes round(20.6) / 2 = 10.5.
Vec2 OnPixel(Vec2 point) {
    const float scale = Screen::Get().PixelScale();
    return Vec2(std::round(point.x * scale), std::round(point.y * scale)) / scale;
}

template <class T>
Ref<T> EnabledOn(const Node& node) {
    const Ref<T> decoration = node.Get<T>();
    return decoration && decoration->IsEnabled() ? decoration : nullptr;
}

}  // namespace

void Text::SetText(std::string text) {
    if (Reshape(mText, text)) onChanged.Raise();
}

float Text::PreferredWidth() const { return TextLayout(mText, StyleFor(mFontSize, 0)).Width(); }

// Uses the set font size and ignores the overflow mode, so shrinking or cutting does not lower the
// result.
float Text::PreferredHeight() const {
    const TextLayout layout(mText, StyleFor(mFontSize, GetNode()->Size().x));
    return static_cast<float>(layout.lines.size()) * mFontSize * mLineHeight;
}

int Text::VisibleCount(std::string_view text) const {
    const TextLayout layout = LayOut(text, GetNode()->Size());
    return layout.lines.empty() ? 0 : static_cast<int>(layout.lines.back().end);
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", mText);
    fields("font", mFont);
    fields("size", mFontSize);
    fields("lineHeight", mLineHeight);
    fields("wrap", mWrap);
    fields.Choice("align", mAlign, {"left", "center", "right"});
    fields.Choice("verticalAlign", mVerticalAlign, {"top", "middle", "bottom"});
    fields.Choice("overflow", mOverflow, {"show", "cut", "shrink"});
}

TextLayout::Style Text::StyleFor(float fontSize, float width) const {
    return {mFont, Font::BuiltIn(), fontSize, mWrap ? width : 0};
}

TextLayout Text::LayOut(std::string_view text, Vec2 size) const {
    TextLayout layout(text, StyleFor(mFontSize, size.x));
    // Reads the size from `layout` at each call, so it follows the shrinking below. A height of
    // 100 at size 28 and line height 1.3 gives 100 / 36.4, so 2 lines; one line is granted however
    // low the rectangle is.
    const auto linesThatFit = [&] {
        // Both drop the NaN that lines of no height give.
        const float room = std::fmax(size.y / (layout.style.size * mLineHeight) + 0.01f, 1.0f);
        return static_cast<size_t>(std::fmin(room, layout.lines.size()));
    };

    if (mOverflow == Overflow::Shrink) {
        // Each smaller size is wrapped afresh, as its line breaks may differ. The size is tested
        // before the step, so the last one can land just under kSmallestSize: 8.1 becomes 7.695.
        while ((layout.Width() > size.x || layout.lines.size() > linesThatFit()) &&
               layout.style.size > kSmallestSize) {
            layout = TextLayout(text, StyleFor(layout.style.size * kShrinkStep, size.x));
        }
    } else if (mOverflow == Overflow::Cut) {
        layout.lines.resize(std::min(layout.lines.size(), linesThatFit()));
        for (TextLayout::Line& line : layout.lines) {
            if (line.width <= size.x + 0.01f) continue;
            line.width = 0;
            // The line is known to be too wide, so the break comes before its old end.
            for (line.end = line.begin; line.end < layout.characters.size(); ++line.end) {
                const float wider = line.width + layout.style.Advance(layout.characters[line.end]);
                if (wider > size.x) break;
                line.width = wider;
            }
        }
    }
    return layout;
}

void Text::BuildMesh(const Rect& rect, Mesh& mesh) {
    mBuiltScale = Screen::Get().PixelScale();
    // Read before any glyph is looked up: should a lookup change the generation, the mesh counts
    // as stale and not as current.
    mBuiltGeneration = GlyphCache::Get().Generation();
    mPlaced.clear();

    const TextLayout layout = LayOut(mText, rect.Size());
    mBuiltStyle = layout.style;
    const float pitch = layout.style.size * mLineHeight;
    const float spareHeight = rect.height - pitch * static_cast<float>(layout.lines.size());
    // Relies on the enum's order: 0, 1 and 2 halved give none, half or all of the spare height.
    // The horizontal alignment works the same way.
    float top = rect.Max().y - spareHeight * static_cast<float>(mVerticalAlign) / 2;
    for (const TextLayout::Line& line : layout.lines) {
        Vec2 pen(rect.x + (rect.width - line.width) * static_cast<float>(mAlign) / 2,
                 top - pitch / 2 - layout.style.size * kBaselineDrop);
        for (size_t i = line.begin; i < line.end; ++i) {
            const char32_t character = layout.characters[i];
            // Only the drawn position is rounded; the pen keeps its fraction, so rounding errors
            // do not add up along the line.
            AddGlyph(mesh, layout.style, character, OnPixel(pen), 0, GetColor());
            mPlaced.push_back({character, OnPixel(pen), mesh[mesh.size() - kQuadVertices].position});
            pen.x += layout.style.Advance(character);
        }
        top -= pitch;
    }
}

void Text::FinishMesh(Mesh& mesh) {
    const Ref<TextOutline> outline = EnabledOn<TextOutline>(*GetNode());
    const Ref<TextShadow> shadow = EnabledOn<TextShadow>(*GetNode());
    // An effect that added or removed vertices breaks the match between quads and mPlaced, so no
    // decoration is drawn then.
    if ((!outline && !shadow) || mesh.size() != mPlaced.size() * kQuadVertices) return;

    Mesh behind;
    const auto addLayer = [&](Vec2 offset, Color color) {
        for (size_t i = 0; i < mPlaced.size(); ++i) {
            // How far the effects moved the glyph's first vertex. The layers follow that shift,
            // but not a turn or stretch of the quad.
            const Vec2 moved = mesh[i * kQuadVertices].position - mPlaced[i].corner;
            AddGlyph(behind, mBuiltStyle, mPlaced[i].character, mPlaced[i].pen + moved + offset,
                     outline ? outline->Width() : 0, color.WithAlpha(color.a * GetColor().a));
        }
    };
    // The shadow goes in first, so the outline lies over it and the text over both. With an
    // outline present, the shadow is widened by it too.
    if (shadow) addLayer(OnPixel(shadow->Offset()), shadow->GetColor());
    if (outline) addLayer({0, 0}, outline->GetColor());
    mesh.insert(mesh.begin(), behind.begin(), behind.end());
}

Texture* Text::GetTexture() const { return GlyphCache::Get().Page(); }

bool Text::IsMeshStale() const {
    return mBuiltScale != Screen::Get().PixelScale() || mBuiltGeneration != GlyphCache::Get().Generation();
}

void TextDecoration::SetColor(Color color) {
    if (Change(mColor, color)) MarkGraphicDirty();
}

void TextDecoration::Describe(Fields& fields) { fields("color", mColor); }

void TextOutline::Describe(Fields& fields) {
    TextDecoration::Describe(fields);
    fields("width", mWidth);
}

void TextShadow::Describe(Fields& fields) {
    TextDecoration::Describe(fields);
    fields("offset", mOffset);
}

}  // namespace engine
