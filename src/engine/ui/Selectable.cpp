/*
 * Describes only the setting; hover and press state come from events.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Fields.h"

namespace engine {

void Selectable::Describe(Fields& fields) { fields("interactable", mInteractable); }

}  // namespace engine
