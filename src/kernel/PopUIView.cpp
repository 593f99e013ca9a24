/*
 * Scales a pop-up's root between 0 and 1 while keeping the shared stack and the mask in step.
 * Showing pushes the pop-up and sends the mask its root; hiding pops the stack first and then
 * decides about the mask from what is left. The base's OnHide waits for the closing tween to
 * complete.
 */
#include "kernel/PopUIView.h"

#include "config/GlobalConstants.h"
#include "config/UIViewDisplayNotificationConstants.h"
#include "kernel/DarvekFacade.h"

using namespace engine;
using Notifications = UIViewDisplayNotificationConstants;

namespace {

void MoveMaskBehind(const Ref<Node>& root) {
    DarvekFacade::Ins().SendNotification(Notifications::SHOW_MASK_VIEW, Body::ValueFactory(root));
}

}  // namespace

Qv::Kernal::PopUIMgr& PopUIView::PopUiMgr() {
    static Qv::Kernal::PopUIMgr stack;
    return stack;
}

void PopUIView::OnShowBefore() { ViewRoot()->SetScale(0); }

void PopUIView::OnShow(const Body* body) {
    const Body timing = body ? *body : Body::DurationFactory(GlobalConstants::DEFAULT_SHOW_DURATION);
    PopUiMgr().Push(this);
    OSUIView::OnShow(&timing);
    ViewRoot()->MoveToFront();
    // Stops a closing tween that is still running, whose completion would otherwise run the base's
    // OnHide on a pop-up that has just been reopened.
    Tween::KillAll(ViewRoot());
    MoveMaskBehind(ViewRoot());
    OnShowAnimation(timing).OnComplete(Bind(this, &PopUIView::OnShowFinish));
}

void PopUIView::OnHide(const Body* body) {
    const Body timing = body ? *body : Body::DurationFactory(GlobalConstants::DEFAULT_HIDE_DURATION);
    // The top entry goes, whichever pop-up it is: they are meant to close from the top down.
    if (const Ref<UIView> top = PopUiMgr().Pop(); top && top->ViewRoot()) {
        // With B open above A, closing B leaves A on top and the mask moves behind A. Closing A
        // then empties the stack, and the other branch hides the mask.
        MoveMaskBehind(top->ViewRoot());
    } else {
        DarvekFacade::Ins().SendNotification(Notifications::HIDE_MASK_VIEW, timing);
    }
    Tween::KillAll(ViewRoot());
    OnHideAnimation(timing).OnComplete(Guard(this, [this] { OSUIView::OnHide(nullptr); }));
}

Tween PopUIView::OnShowAnimation(const Body& body) {
    return Tween::Scale(ViewRoot(), 1.0f, body.Duration).With(Ease::BackOut).After(body.Delay);
}

Tween PopUIView::OnHideAnimation(const Body& body) {
    return Tween::Scale(ViewRoot(), 0.0f, body.Duration).With(Ease::QuintOut).After(body.Delay);
}
