/*
 * Checks the pointer against a copy of the shape's points, taken at the start. Without a shape or
 * a canvas helper, the image's own test decides.
 */
#include "toolkit/widgets/PolygonImage.h"

#include "engine/ui/PolygonShape.h"
#include "toolkit/UICanvasHelper.h"

using namespace engine;

void PolygonImage::Started() {
    if (const Ref<PolygonShape> shape = GetNode()->Get<PolygonShape>()) {
        m_Vertexs = shape->points;
        shape->SetEnabled(false);
    }
}

bool PolygonImage::IsRaycastLocationValid(Vec2 screenPoint) const {
    const Ref<UICanvasHelper> canvas = UICanvasHelper::Instance();
    if (!m_Vertexs || !canvas) return Image::AcceptsHit(screenPoint);
    const Vec2 origin = canvas->WorldToScreenPoint(GetNode()->WorldPosition());
    return Contains(*m_Vertexs, canvas->ScreenToUIPoint(screenPoint) - origin);
}

bool PolygonImage::Contains(std::span<const Vec2> points, Vec2 q) {
    bool inside = false;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = points[i], to = points[(i + 1) % points.size()];
        // True if just one end lies above q. A level edge never passes, so the division below
        // cannot be by zero.
        const bool spansHeight = (from.y <= q.y) != (to.y <= q.y);
        // Counts edges to the right of q. In a square from (0,0) to (4,4), the point (1,1) has
        // only the edge at x 4 there: one flip, so inside.
        if (spansHeight && q.x < (to.x - from.x) * (q.y - from.y) / (to.y - from.y) + from.x)
            inside = !inside;
    }
    return inside;
}
