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

engine::Routine Delay::InvokeDelayFunc() {
    co_await engine::EndOfFrame();
    // Or its own reappearance would be taken for someone else's enabling.
    m_bFlag = false;
    InvokeDelayFunc1();
}

void Delay::InvokeDelayFunc1() {
    mPending = CallLater(delayTime, [this] { DelayFunc(); });
    GetNode()->SetActive(false);
}
