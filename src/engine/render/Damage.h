// Which pixels of the output a frame changes from the frame shown before it, so that only those are
// drawn again. Square cells of the output are compared by a digest of everything that is drawn on them,
// in order.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

// From the frame's world to the output's pixels, top down, with the screen's top left at `corner`. The
// world's origin goes on a whole pixel, so that snapped text stays sharp.
Affine PixelMap(const DrawList& frame, float pixelScale, Vec2i corner);
// The pixels to which a batch is cut: its clip within the screen, on whole pixels.
Rect PixelClip(const DrawList& frame, const Paint& paint, const Affine& pixelMap);
// The pixels that a triangle may touch, a pixel wider all round than its corners.
Rect PixelReach(const Vec2 (&corners)[3]);

class Damage {
public:
    // Smaller cells find less to draw again, but come in more pieces.
    static constexpr int kCellPixels = 16;

    // Notes `frame`, drawn onto an output of `size` pixels that holds the frame noted `age` frames before,
    // or something unknown when `age` is zero. Answers the rectangles of whole pixels to draw again: none
    // when the frame is the one noted last, which is then not noted again, and all of the output when what
    // it holds is not known. What samples texels of a texture that were filled in since it was last drawn
    // is drawn again too, the same as it is. `madeAs` tells which making of a batch's texture the output
    // draws from, so that what draws from one made again is drawn again, and only that.
    std::vector<Rect> Update(const DrawList& frame, const Affine& pixelMap, Vec2i size, int age = 1,
                             const std::function<int(const Paint&)>& madeAs = {});
    // The output no longer holds any frame noted.
    void Forget() { mNoted.clear(); }

private:
    // Drivers keep two or three buffers a window; an older one is drawn whole.
    static constexpr size_t kNotedFrames = 4;

    // A texture as the frames noted last drew it.
    struct Seen {
        int revision = 0;
        // The count of the last update that drew it.
        size_t update = 0;
        // The texels filled in since the update before, as found in that one.
        std::vector<Texture::Area> fills;
    };

    // The texels of the batch's texture filled in since the frame before that drew it.
    const std::vector<Texture::Area>& FillsFor(const Paint& paint);

    Vec2i mSize{0, 0};
    // A digest a cell, row by row, for each frame noted, the latest first.
    std::deque<std::vector<uint64_t>> mNoted;
    std::vector<uint64_t> mNext;
    // The cells of the frame under way whose pixels sample texels filled in since.
    std::vector<bool> mRefilled;
    // By address, for as long as a frame that drew it may be held.
    std::unordered_map<const Texture*, Seen> mSeen;
    size_t mUpdates = 0;
};

}  // namespace engine
