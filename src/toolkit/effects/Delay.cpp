#include "toolkit/effects/Delay.h"

#include "engine/scene/Fields.h"

namespace {

constexpr float kVanishSeconds = 0.01f;

}  // namespace

void Delay::Describe(engine::Fields& fields) { fields("delayTime", delayTime); }

void Delay::Started() {
    if (delayTime != 0) GetNode()->SetActive(false);
    if (delayTime >= 0) mPending = CallLater(delayTime, [this] { DelayFunc(); });
}

void Delay::Enabled() {
    if (!std::exchange(m_bFlag, false)) return;
    mPending.Stop();
    mPending = CallLater(kVanishSeconds, [this] { InvokeDelayFunc1(); });
}

void Delay::DelayFunc() {
    GetNode()->SetActive(true);
    m_bFlag = true;
}

void Delay::InvokeDelayFunc1() {
    mPending = CallLater(delayTime, [this] { DelayFunc(); });
    GetNode()->SetActive(false);
}
