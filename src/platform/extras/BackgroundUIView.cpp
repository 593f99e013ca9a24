/*
 * Swaps the background for a new instance of the template whose path a show or an update brings.
 */
#include "platform/extras/BackgroundUIView.h"

#include "resources/SimpleResMgr.h"

void BackgroundUIView::OnShow(const Body* body) {
    UIView::OnShow(body);
    SetBag(body);
}

void BackgroundUIView::SetBag(const Body* body) {
    if (!body || body->Value.IsEmpty()) return;
    mCurrentBackground = body->ValueString();
    // The first path finds nothing to destroy. The same path again still builds a new instance.
    if (mBackground) mBackground->Destroy();
    mBackground = SimpleResMgr::Ins().Instantiation(mCurrentBackground, ViewRoot());
}
