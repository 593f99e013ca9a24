// Fits its canvas to the screen's shape, converts points into canvas units, and hosts the shared routines.
#pragma once

#include "engine/ui/Canvas.h"

class UICanvasHelper : public engine::Component {
public:
    // The one that started last; empty when it is gone.
    static engine::Ref<UICanvasHelper> Instance() { return sInstance; }

    engine::Ref<engine::CanvasScaler> UICanvasScaler() const { return mScaler; }
    // Both answer canvas units from the screen's centre, by the screen's size at the first frame.
    engine::Vec2 ScreenToUIPoint(engine::Vec2 point) const { return _SetPositionScale(point); }
    engine::Vec2 WorldToScreenPoint(engine::Vec2 world) const { return _SetPositionScale(world); }

protected:
    void Started() override;

private:
    void _SetUIMatch();
    void _SetSizeScale();
    engine::Vec2 _SetPositionScale(engine::Vec2 point) const;

    static inline engine::Ref<UICanvasHelper> sInstance;

    engine::Ref<engine::CanvasScaler> mScaler;
    float m_fWidthScale = -1;
    float m_fHeightScale = -1;
    float m_fMatchValue = -1;
};
