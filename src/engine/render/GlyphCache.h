// One texture of the characters in use, each drawn at the size at which the display shows it.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "engine/Math.h"
#include "engine/Service.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace engine {

class GlyphCache : public Service<GlyphCache> {
public:
    struct Glyph {
        // In pixels from the pen, y up.
        Rect box;
        Rect uv;
    };

    Glyph Find(const std::shared_ptr<Font>& font, char32_t character, float pixelSize, float outline);

    Texture* Page() const { return mPage.get(); }
    // Rises when the page is emptied, which voids every glyph handed out before.
    int Generation() const { return mGeneration; }
    void Empty();
    // The glyphs found from now on are for text drawn at `pixelScale`. Those of the scale before are put
    // aside with their page, and those put aside for this one, if any, are taken up again: a window resized
    // to and fro finds the glyphs of the sizes that it had still drawn.
    void UseScale(float pixelScale);
    // Clears a little more of the page that follows this one, if one is wanted: once a frame. Where the
    // frames have one processor, a thread beside them would take its turns in the middle of a frame. Gives
    // the page once it is clear, for a display to ready: the frame that brings the text that fills this
    // one need not.
    const Texture* ClearAhead();

private:
    using Key = std::tuple<std::shared_ptr<Font>, char32_t, float, float>;

    // The glyphs of one scale, and where the next goes on their page.
    struct Aside {
        std::map<Key, GlyphCache::Glyph> glyphs;
        std::shared_ptr<Texture> page;
        Vec2i size{0, 0}, pen{0, 0};
        int rowHeight = 0;
    };
    // Pages put aside are kept, the latest first, while they hold no more than this many bytes between them.
    static constexpr size_t kAsideBytes = size_t{4} << 20;

    Vec2i Reserve(Vec2i size);
    void Lengthen();
    // A clear page of the size, the one cleared ahead where it is of that size.
    std::shared_ptr<Texture> TakePage(Vec2i size);

    std::map<Key, Glyph> mGlyphs;
    std::shared_ptr<Texture> mPage;
    // A first screen's text fills about a quarter of a square page of this width.
    Vec2i mSize{512, 128};
    Vec2i mPen{0, 0};
    int mRowHeight = 0;
    int mGeneration = 0;
    float mScale = 0;
    // By scale, the latest first.
    std::deque<std::pair<float, Aside>> mAside;
    // The square page that follows this one, once this one is nearly full: its rows cleared so far, and then
    // the page. Clearing it whole takes as long as drawing a frame, and would fall on the frame that brings
    // more text.
    Bitmap mNextPage;
    std::shared_ptr<Texture> mReadied;
    Vec2i mNextSize{0, 0};
};

}  // namespace engine
