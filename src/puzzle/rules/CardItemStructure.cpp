/*
 * Attaches a scene object to a tile, looking up its event child before the object is moved away.
 */
#include "puzzle/rules/CardItemStructure.h"

#include "util/HierarchyTool.h"

void CardItemStructure::SetCardObj(engine::Ref<engine::Node> object) {
    EventObj = object ? HierarchyTool::FindChild(object, "eventObj") : nullptr;
    mCardObj = std::move(object);
}
