// Draws UTF-8 text in its node's rectangle. Mesh effects see six vertices for every character shown,
// blanks and line breaks included.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text : public Graphic {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };
    // What becomes of text that does not fit the rectangle.
    enum class Overflow { Show, Cut, Shrink };

    // After the text changed.
    Event<> onChanged;

    const std::string& GetText() const { return mText; }
    void SetText(std::string text);
    // Null is the built-in font.
    void SetFont(std::shared_ptr<Font> font) { Reshape(mFont, font); }
    float FontSize() const { return mFontSize; }
    void SetFontSize(float size) { Reshape(mFontSize, size); }
    Align GetAlign() const { return mAlign; }
    void SetAlign(Align align) { Reshape(mAlign, align); }
    void SetVerticalAlign(VerticalAlign align) { Reshape(mVerticalAlign, align); }
    void SetWrap(bool wrap) { Reshape(mWrap, wrap); }
    Overflow GetOverflow() const { return mOverflow; }
    void SetOverflow(Overflow overflow) { Reshape(mOverflow, overflow); }

    // The widest line when nothing wraps.
    float PreferredWidth() const;
    // The height of all lines at the rectangle's width.
    float PreferredHeight() const;
    // How many characters (code points) of `text` this component would show in its rectangle.
    int VisibleCount(std::string_view text) const;

    bool SnapsToPixels() const override { return true; }
    void Describe(Fields& fields) override;

protected:
    void BuildMesh(const Rect& rect, Mesh& mesh) override;
    void FinishMesh(Mesh& mesh) override;
    Texture* GetTexture() const override;
    bool IsMeshStale() const override;

private:
    struct Placed {
        char32_t character;
        // The pen, and the glyph's first vertex before the effects moved it.
        Vec2 pen, corner;
    };

    TextLayout::Style StyleFor(float fontSize, float width) const;
    TextLayout LayOut(std::string_view text, Vec2 size) const;

    std::string mText;
    std::shared_ptr<Font> mFont;
    float mFontSize = 28;
    float mLineHeight = 1.3f;
    Align mAlign = Align::Center;
    VerticalAlign mVerticalAlign = VerticalAlign::Middle;
    bool mWrap = false;
    Overflow mOverflow = Overflow::Show;

    std::vector<Placed> mPlaced;
    TextLayout::Style mBuiltStyle;
    float mBuiltScale = 0;
    int mBuiltGeneration = -1;
};

// A rim or a shadow of the text on the same node. Text draws them; both fade with the text.
class TextDecoration : public MeshEffect {
public:
    Color GetColor() const { return mColor; }
    void SetColor(Color color);

    void ModifyMesh(Mesh&) final {}
    void Describe(Fields& fields) override;

private:
    Color mColor{0, 0, 0, 0.5f};
};

class TextOutline : public TextDecoration {
public:
    float Width() const { return mWidth; }
    void Describe(Fields& fields) override;

private:
    float mWidth = 2;
};

class TextShadow : public TextDecoration {
public:
    Vec2 Offset() const { return mOffset; }
    void Describe(Fields& fields) override;

private:
    Vec2 mOffset{0, -2};
};

}  // namespace engine
