// The screen manager of the scene "Login": the progress model and all the screens of the game.
#pragma once

#include "kernel/UIMgrBehaviour.h"

// Opens the privacy declaration until the player has agreed to it, and the hall from then on.
class LoginModule : public IUIModule {
public:
    void ShowModule() override;
    void HideModule() override;
    // Answers whether the declaration had to be opened.
    static bool ShowUserAgreementWind();
};

class LoginUIMgrBehaviour : public UIMgrBehaviour {
protected:
    void OnInit() override;
    void InitUIViews() override;
    void RegMediators() override;
    void InitFinish() override;
    void OnCleanup() override;

private:
    NodeRef mLoginRoot;
};
