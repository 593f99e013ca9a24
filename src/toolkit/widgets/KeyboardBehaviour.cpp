/*
 * Keeps the pressed keys in order and builds the digits from them when asked. Clicks arrive
 * through the listeners set in Created, and every change to the list ends in Report, which hands
 * over the whole content, not just the new digit.
 */
#include "toolkit/widgets/KeyboardBehaviour.h"

#include "engine/scene/Fields.h"
#include "toolkit/EventListener.h"

using namespace engine;

void KeyValueBehaviour::Describe(Fields& fields) { fields("m_KeyValue", m_KeyValue); }

void KeyboardBehaviour::Created() {
    const auto relayOf = EventListener::Get<MusicEffectEventListener>;
    for (const auto& key : GetNode()->GetAllBelow<KeyValueBehaviour>()) {
        // All keys share one handler, which tells them apart by the clicked node.
        relayOf(key->GetNode())->OnClickEvent = Bind(this, &KeyboardBehaviour::PressKey);
    }
    relayOf(GetNode()->Find("Clean"))->OnVoidClickEvent = Bind(this, &KeyboardBehaviour::CleanContent);
    relayOf(GetNode()->Find("Back"))->OnVoidClickEvent = Bind(this, &KeyboardBehaviour::DeleteLast);
}

void KeyboardBehaviour::PressKey(const Ref<Node>& key) {
    // The limit counts keys, not characters. A limit of zero or less accepts no key.
    if (std::ssize(mSelectedKeyValueBehaviours) >= LimitCount) return;
    mSelectedKeyValueBehaviours.push_back(key->Get<KeyValueBehaviour>());
    Report();
}

void KeyboardBehaviour::DeleteLast() {
    if (mSelectedKeyValueBehaviours.empty()) return;
    mSelectedKeyValueBehaviours.pop_back();
    Report();
}

void KeyboardBehaviour::CleanContent() {
    mSelectedKeyValueBehaviours.clear();
    // Reports even if nothing was entered, unlike DeleteLast.
    Report();
}

std::string KeyboardBehaviour::ValueContent() const {
    std::string digits;
    // Joined as text, so zeros in front stay: 0, 0 and 7 give "007".
    for (const auto& key : mSelectedKeyValueBehaviours) digits += std::to_string(key->Value());
    return digits;
}

void KeyboardBehaviour::Report() const {
    if (mValueChanged) mValueChanged(ValueContent());
}
