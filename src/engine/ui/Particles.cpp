/*
 * Simulates particles and draws each as a turned quad. Play clears the old state, emits the burst
 * and runs the warm-up; after that Tick advances the simulation and marks the mesh dirty, so that
 * BuildMesh draws the new state. Simulate ages and moves the living, removes the dead, and then
 * emits what the steady rate owes. Emission can end while particles still live, and the system
 * counts as playing until both are over.
 */
#include "engine/ui/Particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Time.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

// Limits the burst, the living particles and the emission owed in one step.
constexpr size_t kMostParticles = 1000;
constexpr float kWarmUpStep = 0.1f;
constexpr float kLongestWarmUp = 60;

Vec2 Heading(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

void Particles::Play() {
    // Decoration has its own chance, so that it never changes what the game draws.
    static uint64_t plays = 0;
    // Each play takes the next seed, so plays differ from one another.
    mRandom = Random(++plays);

    // Must come before mEmitting is set, because it clears that flag.
    Stop();
    mEmitting = mRate > 0;
    mElapsed = mOwed = 0;
    for (int i = 0; i < std::min(mBurst, int{kMostParticles}); ++i) Emit();
    // Small steps spread the emission over time as real frames would, and the cap keeps a long
    // warm-up to about 600 of them.
    for (float warmed = 0; warmed < std::min(mWarmUp, kLongestWarmUp); warmed += kWarmUpStep)
        Simulate(kWarmUpStep);
}

void Particles::Stop() {
    mEmitting = false;
    mParticles.clear();
    MarkMeshDirty();
}

void Particles::Describe(Fields& fields) {
    Graphic::Describe(fields);
    DescribeSorting(fields);
    fields("sprites", mSprites);
    fields("colors", mColors);
    fields("burst", mBurst);
    fields("rate", mRate);
    fields("duration", mDuration);
    fields("warmUp", mWarmUp);
    fields("life", mLife);
    fields("speed", mSpeed);
    fields("size", mSize);
    fields("spin", mSpin);
    fields("angle", mAngle);
    fields("direction", mDirection);
    fields("gravity", mGravity);
    fields("drag", mDrag);
    fields("endScale", mEndScale);
    fields("fadeIn", mFadeIn);
    fields("fadeOut", mFadeOut);
    fields("autoPlay", mAutoPlay);
}

void Particles::Enabled() {
    if (mAutoPlay) Play();
}

void Particles::Tick() {
    // While time stands still, the mesh is kept.
    if (!IsPlaying() || Time::Delta() == 0) return;
    Simulate(Time::Delta());
    MarkMeshDirty();
}

void Particles::Emit() {
    if (mParticles.size() >= kMostParticles) return;
    const auto within = [this](Vec2 range) { return mRandom.Range(range.x, range.y); };
    // The list must not be empty; the calls below check that first.
    const auto anyOf = [this](const auto& list) {
        return list[mRandom.Range(0, static_cast<int>(list.size()))];
    };
    const Rect area = GetNode()->LocalRect();
    const Vec2 heading = Heading(within(mDirection));
    // The least life of 0.01 keeps the division by life in BuildMesh away from zero. The sprite is
    // a bare pointer to what mSprites owns.
    mParticles.push_back({.position = {within({area.x, area.Max().x}), within({area.y, area.Max().y})},
                          .velocity = heading * within(mSpeed),
                          .angle = within(mAngle),
                          .spin = within(mSpin),
                          .size = within(mSize),
                          .age = 0,
                          .life = std::max(within(mLife), 0.01f),
                          .sprite = mSprites.empty() ? nullptr : anyOf(mSprites).get(),
                          .color = mColors.empty() ? Color::White() : anyOf(mColors)});
}

void Particles::Simulate(float seconds) {
    // Exponential decay slows a particle equally however the time is cut into frames: a drag of 1
    // keeps about 37% of the speed after a second.
    const float kept = std::exp(-mDrag * seconds);
    for (Particle& particle : mParticles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + mGravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Removal comes before emission, so the dead make room under the cap, and new particles start
    // at age 0, unmoved until the next step.
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!mEmitting) return;
    // Fractions carry over: a rate of 25 in steps of 0.1 owes 2.5, emits 2, and emits 3 in the
    // next step.
    mOwed = std::min(mOwed + mRate * seconds, float{kMostParticles});
    for (; mOwed >= 1; --mOwed) Emit();
    mElapsed += seconds;
    mEmitting = mDuration <= 0 || mElapsed < mDuration;
}

void Particles::BuildMesh(const Rect&, Mesh& mesh) {
    for (const Particle& particle : mParticles) {
        const float lived = particle.age / particle.life;
        Color color = particle.color * GetColor();
        // A share of zero never passes the test, so it is never divided by. With a fade-out of
        // 0.4, a particle at 0.8 of its life has half its alpha.
        if (lived < mFadeIn) color.a *= lived / mFadeIn;
        if (1 - lived < mFadeOut) color.a *= (1 - lived) / mFadeOut;

        const Sprite* sprite = particle.sprite;
        // Half the width, turned by the angle; the size eases from 1 to mEndScale times over the
        // life.
        const Vec2 right = Heading(particle.angle) * (particle.size * Lerp(1.0f, mEndScale, lived) / 2);
        // The height follows the sprite's proportions, and without a sprite the quad is square.
        const Vec2 up = Vec2(-right.y, right.x) * (sprite ? sprite->rect.height / sprite->rect.width : 1);
        const Vec2 at = particle.position;
        AddQuad(mesh, {at - right - up, at + right - up, at + right + up, at - right + up},
                sprite ? sprite->Uv() : Rect{}, color);
    }
}

}  // namespace engine
