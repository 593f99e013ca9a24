// Three helpers for authored effects: ending by itself, restarting particles, and returning to the start.
#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Particles.h"

// Destroys its node some time after its first frame.
class EffectLifecycleBehaviour : public engine::Component {
public:
    void DestroyObj() const { GetNode()->Destroy(); }
    void Describe(engine::Fields& fields) override;

protected:
    void Started() override;

private:
    float m_DelayDestroy = 1;
};

class GridEffControl : public engine::Component {
public:
    // Plays each of its particle systems from the start.
    void PlayEff() const;
    void Describe(engine::Fields& fields) override;

private:
    std::vector<engine::Ref<engine::Particles>> mParticleSystems;
};

class TitleAni : public engine::Component {
public:
    // Puts the node back where it was in its first frame.
    void PlayTitleAni() const { GetNode()->SetPosition(mAniStartPos); }

    void Describe(engine::Fields& fields) override;

protected:
    void Started() override { mAniStartPos = GetNode()->Position(); }

private:
    engine::Vec2 mAniStartPos{0, 0};
    // For an animation that is bound to the title; nothing here reads it.
    engine::Vec2 mAniEndPos{0, 0};
};
