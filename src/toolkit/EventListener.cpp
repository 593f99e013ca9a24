#include "toolkit/EventListener.h"

#include "engine/tween/Tween.h"
#include "toolkit/MusicMgr.h"

using namespace engine;

namespace {

constexpr float kPressedScale = 0.85f;
constexpr float kScaleSeconds = 0.15f;

// Each callback is called through a copy, since it may assign its own field.
template <class Callback, class... Arguments>
void Relay(const Callback& withNode, const EventListener::VoidCallback& plain,
           const Arguments&... arguments) {
    if (const Callback call = withNode) call(arguments...);
    if (const EventListener::VoidCallback call = plain) call();
}

}  // namespace

void EventListener::OnPointerClick(const PointerEvent&) { Relay(OnClickEvent, OnVoidClickEvent, GetNode()); }

void EventListener::OnPointerEnter(const PointerEvent&) { Relay(OnEnterEvent, OnVoidEnterEvent, GetNode()); }

void EventListener::OnPointerExit(const PointerEvent&) { Relay(OnExitEvent, OnVoidExitEvent, GetNode()); }

void EventListener::OnPointerDown(const PointerEvent&) { Relay(OnDownEvent, OnVoidDownEvent, GetNode()); }

void EventListener::OnPointerUp(const PointerEvent&) { Relay(OnUpEvent, OnVoidUpEvent, GetNode()); }

void EventListener::OnMove(Vec2i) { Relay(OnMoveEvent, OnVoidMoveEvent, GetNode()); }

void EventListener::OnBeginDrag(const PointerEvent& event) {
    Relay(OnBeginEvent, OnVoidBeginDragEvent, GetNode(), event);
}

void EventListener::OnDrag(const PointerEvent& event) {
    Relay(OnDragEvent, OnVoidDragEvent, GetNode(), event);
}

void EventListener::OnEndDrag(const PointerEvent& event) {
    Relay(OnEndDragEvent, OnVoidEndDragEvent, GetNode(), event);
}

void EffectEventListener::OnPointerDown(const PointerEvent& event) {
    ScaleTo(kPressedScale);
    EventListener::OnPointerDown(event);
}

void EffectEventListener::OnPointerUp(const PointerEvent& event) {
    ScaleTo(1);
    EventListener::OnPointerUp(event);
}

void EffectEventListener::ScaleTo(float scale) const {
    Tween::KillAll(GetNode());
    Tween::Scale(GetNode(), scale, kScaleSeconds);
}

void MusicEffectEventListener::OnPointerClick(const PointerEvent& event) {
    MusicMgr::Ins().PlayButtonSoundEffect1();
    EventListener::OnPointerClick(event);
}
