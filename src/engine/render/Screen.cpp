/*
 * Turns the scene's running graphics into batches of triangles in world space and passes them to
 * the display. `Capture` and `DrawIfInvalid` both go through `Compose`, which rebuilds the one
 * `mFrame` from the outline, so the list it returns holds only until the next `Compose`.
 * `DrawIfInvalid` composes only when the static invalid flag is raised and the display is watched.
 * Textures to be readied for an unwatched display wait in `mToPrepare`, which the next
 * `DrawIfInvalid` of a watched display empties.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GlyphCache.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// The glyph page may fill and grow while a frame is composed, which voids the texts before it.
constexpr int kComposeAttempts = 5;

// Not std::clamp, which would let a NaN through.
uint8_t ToByte(float channel) {
    // A NaN fails the comparison and becomes 0. Adding 0.5 before the cast rounds to the nearest:
    // 0.5 gives 127.5 + 0.5 = 128.
    return channel > 0 ? static_cast<uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

// Only a world that neither turns nor scales is moved to whole pixels; others pass unchanged. At
// two pixels a unit, an origin at 10.3 is at pixel 20.6, rounds to 21 and comes back as 10.5.
Affine Snapped(Affine world, float pixelScale) {
    if (world.xAxis == Vec2(1, 0) && world.yAxis == Vec2(0, 1)) {
        world.origin =
            Vec2(std::round(world.origin.x * pixelScale), std::round(world.origin.y * pixelScale)) /
            pixelScale;
    }
    return world;
}

// The mesh must not be empty, as the first vertex starts the bounds; `ComposeOnce` skips empty
// ones.
Rect BoundsOf(const Mesh& mesh) {
    Vec2 min = mesh.front().position, max = min;
    for (const Vertex& vertex : mesh) {
        min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
        max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
    }
    return Rect::Between(min, max);
}

// Triangles may be drawn earlier than their turn if they touch nothing that is drawn in between.
DrawList::Batch& BatchFor(DrawList& frame, const Paint& paint, const Rect& bounds) {
    // From the latest batch backwards: the same paint is taken even where the bounds overlap,
    // since every batch after it was found to be clear of them. With batches A, B and new
    // triangles of paint A that touch B, the search stops at B and a third batch begins.
    for (auto batch = frame.batches.rbegin(); batch != frame.batches.rend(); ++batch) {
        if (batch->paint == paint) return *batch;
        if (!batch->bounds.Intersect(bounds).IsEmpty()) break;
    }
    return frame.batches.emplace_back(DrawList::Batch{paint, {}, bounds});
}

void Append(DrawList& frame, const Mesh& mesh, const Paint& paint, const Affine& world, float alpha) {
    const Rect bounds = world.Apply(BoundsOf(mesh));
    DrawList::Batch& batch = BatchFor(frame, paint, bounds);
    // The bounds must grow with every mesh added, or a later search could pass over this batch and
    // draw beneath it.
    batch.bounds = batch.bounds.Union(bounds);
    for (const auto& [position, uv, color] : mesh) {
        batch.points.push_back({world.Apply(position),
                                {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * alpha)},
                                uv});
    }
}

}  // namespace

Screen::Screen(Vec2 size, std::unique_ptr<Display> display) : mSize(size), mDisplay(std::move(display)) {
    mFrame.screenSize = size;
    Invalidate();
}

void Screen::SetViewport(Rect viewport) {
    mFrame.viewport = viewport;
    Invalidate();
}

// With a viewport from 0.25 that is 0.5 wide on a screen of 800 units, the point 600 becomes (600
// - 200) / 0.5 = 800.
Vec2 Screen::ToWorld(Vec2 point) const { return (point - Viewport().Min() * mSize) / Viewport().Size(); }

Bitmap Screen::Capture(float pixelScale) {
    if (!mDisplay) throw std::runtime_error("there is no display to capture");
    return mDisplay->Capture(Compose(pixelScale), pixelScale);
}

const DrawList& Screen::Compose(float pixelScale) {
    GlyphCache& glyphs = GlyphCache::Get();
    mPixelScale = pixelScale;
    glyphs.UseScale(pixelScale);
    if (const Texture* readied = glyphs.ClearAhead()) Prepare(*readied);
    for (int attempt = 0; attempt < kComposeAttempts; ++attempt) {
        // Read before composing: if the generation has moved by the end, the whole frame is built
        // again, not just the texts.
        const int generation = glyphs.Generation();
        ComposeOnce();
        if (generation == glyphs.Generation()) return mFrame;
    }
    throw std::runtime_error("the frame has more text than the glyph page holds");
}

void Screen::ComposeOnce() {
    mFrame.batches.clear();
    for (const Outline::Entry& entry : mOutline.Build()) {
        const DrawState& state = entry.state;
        // A determinant of zero means that the world flattens everything to a line or a point,
        // which covers no area.
        if (state.alpha <= 0 || entry.world.Determinant() == 0 || (state.clip && state.clip->IsEmpty()))
            continue;
        for (const auto& component : entry.node->Components()) {
            Graphic* graphic = component->IsRunning() ? component->AsGraphic() : nullptr;
            if (!graphic || graphic->GetColor().a <= 0) continue;
            const Mesh& mesh = graphic->GetMesh(entry.rect);
            if (mesh.empty()) continue;

            Paint paint = graphic->GetPaint();
            // Set before `Append`, which compares whole paints to choose a batch.
            paint.clip = state.clip;
            const Affine world = graphic->SnapsToPixels() ? Snapped(entry.world, mPixelScale) : entry.world;
            Append(mFrame, mesh, paint, world, state.alpha);
        }
    }
}

void Screen::Prepare(const Texture& texture, bool onlyFine) {
    if (!mDisplay) return;
    if (!mDisplay->IsWatched()) {
        // Each once: a display that is never watched, as for screenshots, would gather them for good.
        std::erase_if(mToPrepare, [&](const ToPrepare& queued) {
            return queued.texture.expired() || queued.texture.lock().get() == &texture;
        });
        // Held weakly, so waiting here does not keep a texture alive; `DrawIfInvalid` passes over
        // those that have gone.
        return mToPrepare.push_back({texture.weak_from_this(), onlyFine});
    }
    PrepareNow(texture, onlyFine);
}

void Screen::PrepareNow(const Texture& texture, bool onlyFine) {
    const float pixelScale = mDisplay->PixelScale(mSize);
    if (!onlyFine || Texture::DrawsFine(pixelScale)) mDisplay->Prepare(texture, pixelScale);
}

void Screen::DrawIfInvalid() {
    if (mDisplay && mDisplay->IsWatched()) {
        for (const ToPrepare& queued : std::exchange(mToPrepare, {})) {
            if (const auto held = queued.texture.lock()) PrepareNow(*held, queued.onlyFine);
        }
    }
    if (!std::exchange(sInvalid, false) || !mDisplay || !mDisplay->IsWatched()) return;
    const DrawList& frame = Compose(mDisplay->PixelScale(mSize));
    // New glyphs invalidate the screen, but they are in this frame already. A display that shows a stand-in
    // while it readies a picture asks for the next frame as it presents this one.
    sInvalid = false;
    mDisplay->Present(frame);
}

}  // namespace engine
