/*
 * Forwards to the one facade, so notifiers need no reference to it.
 */
#include "kernel/core/Notifier.h"

#include "kernel/core/Facade.h"

void Notifier::SendNotification(std::string_view name, const Body* body, std::string_view type) const {
    Facade::Instance().SendNotification(name, body, type);
}
