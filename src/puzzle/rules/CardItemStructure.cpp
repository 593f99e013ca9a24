#include "puzzle/rules/CardItemStructure.h"

#include "engine/scene/Node.h"

void CardItemStructure::SetCardObj(engine::Ref<engine::Node> object) {
    EventObj = object ? object->Find("eventObj") : nullptr;
    mCardObj = std::move(object);
}
