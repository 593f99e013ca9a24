/*
 * Converts a position into the local space of the canvas above a view, or returns it unchanged
 * when there is no view or canvas.
 */
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "puzzle/rules/CardHelp.h"

engine::Vec2 CardHelp::ExchangePosition(const engine::Ref<engine::Node>& viewRoot, engine::Vec2 pos) {
    const auto canvas = viewRoot ? viewRoot->GetAbove<engine::Canvas>() : nullptr;
    return canvas ? canvas->GetNode()->ToLocal(pos) : pos;
}
