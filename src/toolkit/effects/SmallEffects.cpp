/*
 * Describes the saved fields of three effect components and gives two of them their work: a
 * delayed self-destruction and a restart of particles.
 */
#include "toolkit/effects/SmallEffects.h"

#include "engine/scene/Fields.h"

using namespace engine;

void EffectLifecycleBehaviour::Describe(Fields& fields) { fields("m_DelayDestroy", m_DelayDestroy); }

void EffectLifecycleBehaviour::Started() {
    CallLater(m_DelayDestroy, [this] { DestroyObj(); });
}

void GridEffControl::Describe(Fields& fields) { fields("mParticleSystems", mParticleSystems); }

void GridEffControl::PlayEff() const {
    for (const Ref<Particles>& particles : mParticleSystems) {
        // Stopped first, so that a system still playing begins again.
        particles->Stop();
        particles->Play();
    }
}

void TitleAni::Describe(Fields& fields) { fields("mAniEndPos", mAniEndPos); }
