#include "toolkit/TipsPanelUIView.h"

#include "config/UIViewDisplayNotificationConstants.h"
#include "engine/Console.h"
#include "kernel/DarvekFacade.h"
#include "toolkit/DarvekDisplayExtensions.h"

using namespace engine;

void TipsPanelUIView::OnControlInit() {
    PopUIView::OnControlInit();
    _btnConfig = FindChildComponent<Button>("Img_Bg/Btn_List/Btn_Config");
    _btnCancel = FindChildComponent<Button>("Img_Bg/Btn_List/Btn_Cancel");
    _txtContent = FindChildComponent<Text>("Img_Bg/Txt_Content");
    ImgMask = FindChildObject("Img_Mask");
}

void TipsPanelUIView::OnRegControlEvent() {
    DarvekDisplayExtensions::AddClickListener(_btnConfig, Guard(this, [this] { Answer(_configListener); }));
    DarvekDisplayExtensions::AddClickListener(_btnCancel, Guard(this, [this] { Answer(_cancelListener); }));
}

void TipsPanelUIView::OnShow(const Body* body) {
    PopUIView::OnShow(body);
    _txtContent->SetText(body->ValueParamsObj<std::string>(0));
    _configListener = body->ValueParamsObj<Action>(1);
    _cancelListener = body->ValueParamsObj<Action>(2);
    _btnConfig->GetNode()->SetActive(true);
    _btnCancel->GetNode()->SetActive(_cancelListener != nullptr);
    ImgMask->SetActive(true);
}

void TipsPanelUIView::OnHide(const Body* body) {
    PopUIView::OnHide(body);
    ImgMask->SetActive(false);
    // The buttons can still be hit while the dialog shrinks, and must not give a second answer.
    _configListener = _cancelListener = nullptr;
}

void TipsPanelUIView::CloseView() {
    DarvekFacade::Ins().SendNotification(UIViewDisplayNotificationConstants::HIDE_TIPSPANEL_VIEW);
}

// Takes a copy, since the action may hide the dialog.
void TipsPanelUIView::Answer(Action chosen) {
    if (chosen) Shielded("the confirm dialog's action", chosen);
    CloseView();
}
