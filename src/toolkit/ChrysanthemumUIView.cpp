/*
 * Runs a spinner request in two timed stages. OnShow notes the key and waits out the delay, Appear
 * then displays the text and starts the time-out, and TimeOut ends the request if nothing has
 * hidden it before. Hiding or removing the view stops both timers, so neither stage fires for a
 * request that is over.
 */
#include "toolkit/ChrysanthemumUIView.h"

#include "engine/Console.h"
#include "toolkit/ChrysanthemumMediator.h"
#include "util/SimpleRoutineMgr.h"

using namespace engine;

namespace {

using Action = std::function<void()>;

// The places in a request's list.
enum Parameter { kDelay, kTimeOut, kToast, kText, kTimeOutAction, kParameterCount };

}  // namespace

void ChrysanthemumUIView::OnControlInit() { _txtContent = FindChildComponent<Text>("txt_Content"); }

bool ChrysanthemumUIView::IsCanShow(const Body* body) {
    return body && body->IsValueObjArray() && body->ValueObjArrayLength() == kParameterCount;
}

void ChrysanthemumUIView::OnShowBefore() {
    UIView::OnShowBefore();
    StopRoutines();
}

void ChrysanthemumUIView::OnShow(const Body* body) {
    ViewRoot()->MoveToFront();
    // Set before the delay starts, so that a hide by key also works while the spinner has yet to
    // appear.
    sKey = body->ValueParamsObj<std::string>(kText);
    // The routine keeps a copy of the body, which is read again after the wait. The base OnShow is
    // left to Appear. The two waits add up: a delay of 0.5 and a time-out of 10 end at 10.5
    // seconds.
    mRoutine1 = SimpleRoutineMgr::Ins().WaitSecondDoAction(
        body->ValueParamsObj<float>(kDelay), Guard(this, [this, request = *body] { Appear(request); }));
}

void ChrysanthemumUIView::Appear(const Body& request) {
    UIView::OnShow(&request);
    _txtContent->SetText(sKey);
    mRoutine2 = SimpleRoutineMgr::Ins().WaitSecondDoAction(
        request.ValueParamsObj<float>(kTimeOut), Guard(this, [this, request] { TimeOut(request); }));
}

// The action runs while the request is still in force; the toast comes after the hide. Either may
// be empty and is then skipped.
void ChrysanthemumUIView::TimeOut(const Body& request) {
    if (const auto action = request.ValueParamsObj<Action>(kTimeOutAction)) {
        Shielded("the spinner's time-out action", action);
    }
    ChrysanthemumMediator::Hide();
    if (const auto toast = request.ValueParamsObj<Action>(kToast)) toast();
}

void ChrysanthemumUIView::OnHide(const Body* body) {
    UIView::OnHide(body);
    StopRoutines();
    _txtContent->SetText("");
    sKey.clear();
}

void ChrysanthemumUIView::OnRemove() {
    UIView::OnRemove();
    StopRoutines();
}

void ChrysanthemumUIView::Hide(const std::string& key) const {
    if (key == sKey) ChrysanthemumMediator::Hide();
}

void ChrysanthemumUIView::StopRoutines() {
    StopRoutine1();
    StopRoutine2();
}
