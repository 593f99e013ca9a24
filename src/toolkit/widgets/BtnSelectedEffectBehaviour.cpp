/*
 * Swaps the sprite of the node's image on press and on release. Nothing is set at creation, so the
 * image keeps its own sprite until the first press.
 */
#include "toolkit/widgets/BtnSelectedEffectBehaviour.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "toolkit/EventListener.h"

using namespace engine;

void BtnSelectedEffectBehaviour::Describe(Fields& fields) {
    fields("m_Selected", m_Selected);
    fields("m_Unselected", m_Unselected);
}

void BtnSelectedEffectBehaviour::Created() {
    const Ref<Image> image = GetNode()->Get<Image>();
    const Ref<EventListener> relay = EventListener::Get(GetNode());
    // The image is looked up once, but the sprites are read through this at each event.
    relay->OnVoidDownEvent = Guard(this, [this, image] { image->SetSprite(m_Selected); });
    relay->OnVoidUpEvent = Guard(this, [this, image] { image->SetSprite(m_Unselected); });
}
