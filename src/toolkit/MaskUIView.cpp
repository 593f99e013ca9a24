#include "toolkit/MaskUIView.h"

#include "config/UIViewResConstants.h"
#include "resources/SimpleResMgr.h"

using namespace engine;

MaskUIView::MaskUIView(int viewId, Ref<Node> viewRoot, Ref<UIMgrBehaviour> behaviour)
    : UIView(viewId, std::move(viewRoot), std::move(behaviour)), _trParent(ViewRoot()->Parent()) {}

void MaskUIView::OnControlInit() { mMask = ViewRoot()->Get<Image>(); }

void MaskUIView::OnShowBefore() {
    // It dies with a scene that ends while a pop-up is open.
    if (mMask) return;
    mMask = SimpleResMgr::Ins().Instantiation<Image>(UIViewResConstants::MASK_VIEW_TEMPLATE_PATH, _trParent);
    SetViewRoot(mMask->GetNode());
}

void MaskUIView::OnShow(const Body* body) {
    UIView::OnShow(body);
    // Also calls off the end of a hide that is still under way.
    Tween::KillAll(mMask);
    if (!body) return mMask->SetColor(Color::Clear());

    if (const auto* popUp = body->Value.Find<Ref<Node>>(); popUp && *popUp) MoveBehind(*popUp);
    FadeOut(*body);
}

void MaskUIView::OnHide(const Body* body) {
    if (!mMask) return;
    ViewRoot()->SetParent(_trParent);
    Tween::KillAll(mMask);
    if (!body) return UIView::OnHide(body);

    FadeOut(*body).OnComplete(Guard(this, [this] { UIView::OnHide(nullptr); }));
}

void MaskUIView::MoveBehind(const Ref<Node>& popUp) const {
    ViewRoot()->SetParent(popUp->Parent());
    ViewRoot()->SetSiblingIndex(popUp->SiblingIndex());
    popUp->MoveToFront();
}

Tween MaskUIView::FadeOut(const Body& body) const {
    return Tween::Tint(mMask, Color::Clear(), body.Duration).After(body.Delay);
}
