// An image that takes the pointer only inside the PolygonShape on its node, if there is one.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/Event.h"
#include "engine/input/Handlers.h"
#include "engine/ui/Image.h"

class PolygonImage : public engine::Image, public engine::PointerHandler {
public:
    using PolygonClickedEvent = engine::Event<engine::Ref<PolygonImage>>;

    PolygonClickedEvent& PointerDown() { return m_OnPointerDown; }
    PolygonClickedEvent& PointerClick() { return m_OnPointerClick; }
    PolygonClickedEvent& PointerUp() { return m_OnPointerUp; }

    // By the even-odd rule; left and lower edges are inside, right and upper ones outside.
    static bool Contains(std::span<const engine::Vec2> points, engine::Vec2 q);
    bool IsRaycastLocationValid(engine::Vec2 screenPoint) const;
    bool AcceptsHit(engine::Vec2 world) const override { return IsRaycastLocationValid(world); }

    void OnPointerDown(const engine::PointerEvent&) override { m_OnPointerDown.Raise(this); }
    void OnPointerClick(const engine::PointerEvent&) override { m_OnPointerClick.Raise(this); }
    void OnPointerUp(const engine::PointerEvent&) override { m_OnPointerUp.Raise(this); }

protected:
    void Started() override;

private:
    PolygonClickedEvent m_OnPointerClick, m_OnPointerDown, m_OnPointerUp;
    std::optional<std::vector<engine::Vec2>> m_Vertexs;
};
