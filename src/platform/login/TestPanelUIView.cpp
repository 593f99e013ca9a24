#include "platform/login/TestPanelUIView.h"

#include "toolkit/DarvekExtensions.h"

void TestPanelUIView::OnRegControlEvent() {
    DimmingPopUIView::OnRegControlEvent();
    for (const char* path :
         {"Bg/Btn_List/Btn_Login", "Bg/Btn_List/Btn_Create", "Bg/Btn_List/Btn_QuickLogin", "Bg/Btn_Close"}) {
        DarvekExtensions::AddListener(FindChildComponent<engine::Button>(path), [] {});
    }
}
