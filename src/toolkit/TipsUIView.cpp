#include "toolkit/TipsUIView.h"

#include "toolkit/TipsMgr.h"

using namespace engine;

TipsUIView::TipsUIView(int viewId, Ref<Node> viewRoot, Ref<UIMgrBehaviour> behaviour)
    : UIView(viewId, std::move(viewRoot), std::move(behaviour)) {
    TipsMgr::Ins().Root = ViewRoot();
}

void TipsUIView::OnShow(const Body* body) {
    UIView::OnShow(body);
    ViewRoot()->MoveToFront();
    TipsMgr::Ins().SetText(body->ValueString());
}

void TipsUIView::OnRemove() { TipsMgr::Ins().Release(); }
