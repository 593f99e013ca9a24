#include "toolkit/UICanvasHelper.h"

#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "util/SimpleRoutineMgr.h"

using namespace engine;

namespace {

// Of width to height. Between the two, the canvas follows both alike.
constexpr float kFollowWidthBelow = 1.4f, kFollowHeightAbove = 1.5f;

}  // namespace

void UICanvasHelper::Started() {
    sInstance = this;
    SimpleRoutineMgr::Ins().SetBehaviour(this);
    mScaler = GetNode()->Get<CanvasScaler>();
    _SetUIMatch();
    _SetSizeScale();
}

void UICanvasHelper::_SetUIMatch() {
    const Vec2 screen = Screen::Get().Size();
    const float ratio = screen.x / screen.y;
    m_fMatchValue = ratio < kFollowWidthBelow ? 0 : ratio > kFollowHeightAbove ? 1 : 0.5f;
    mScaler->SetMatch(m_fMatchValue);
}

void UICanvasHelper::_SetSizeScale() {
    const Vec2 scale = mScaler->ReferenceSize() / Screen::Get().Size();
    m_fWidthScale = scale.x;
    m_fHeightScale = scale.y;
}

Vec2 UICanvasHelper::_SetPositionScale(Vec2 point) const {
    return (point - Screen::Get().Size() / 2.0f) * Lerp(m_fWidthScale, m_fHeightScale, m_fMatchValue);
}
