// Throws out sprites that fly, spin and fade in its node's own space.
#pragma once

#include <memory>
#include <vector>

#include "engine/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Particles : public Graphic, public Sortable {
public:
    // From the start, with the burst.
    void Play();
    // Removes the particles too.
    void Stop();
    bool IsPlaying() const { return mEmitting || !mParticles.empty(); }
    int Count() const { return static_cast<int>(mParticles.size()); }

    void Describe(Fields& fields) override;
    void Inherit(DrawState& state) const override { InheritSorting(state); }

protected:
    void Enabled() override;
    void Disabled() override { Stop(); }
    void Tick() override;
    void BuildMesh(const Rect& rect, Mesh& mesh) override;
    Texture* GetTexture() const override { return mSprites.empty() ? nullptr : mSprites[0]->texture.get(); }

private:
    struct Particle {
        Vec2 position, velocity;
        float angle, spin, size, age, life;
        const Sprite* sprite;
        Color color;
    };

    void Emit();
    void Simulate(float seconds);

    // A Vec2 here is a range, drawn from for each particle. All sprites must be of one sheet.
    std::vector<std::shared_ptr<Sprite>> mSprites;
    std::vector<Color> mColors;
    int mBurst = 0;
    float mRate = 0;
    // Of the steady flow; zero is endless.
    float mDuration = 0;
    // Seconds that pass at once when it starts, so that the air is full already.
    float mWarmUp = 0;
    Vec2 mLife{1, 1}, mSpeed{0, 0}, mSize{16, 16}, mSpin{0, 0}, mAngle{0, 360}, mDirection{0, 360};
    Vec2 mGravity{0, 0};
    float mDrag = 0;
    float mEndScale = 1;
    // Shares of a particle's life.
    float mFadeIn = 0, mFadeOut = 0.4f;
    bool mAutoPlay = true;

    std::vector<Particle> mParticles;
    Random mRandom;
    bool mEmitting = false;
    float mElapsed = 0, mOwed = 0;
};

}  // namespace engine
