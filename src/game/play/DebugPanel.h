// The panel behind the top bar's gear button, which shows only with the debug switch on.
#pragma once

#include "engine/Event.h"
#include "game/play/LevelBuilder.h"
#include "game/play/NoviceGuide.h"

class DebugPanel : public engine::Object {
public:
    DebugPanel(const engine::Ref<engine::Node>& root, Puzzle& puzzle, LevelBuilder& builder,
               NoviceGuide& guide);

    // A control asks for the model's current level to be built.
    engine::Event<> onLevelWanted;

    // Fills the level input, so that an edit starts from the level in play.
    void ShowLevel(const std::string& label) const;
    // Not in use: counts on to the next skin and builds the level again.
    void SwitchSkin();
    // Does nothing: the card switches take effect at the next build.
    void CardSwitchUpdate() const {}

private:
    void BindButtons();
    void BindToggles();
    void ShowCardSwitches() const;

    void GMClick() const;
    void OnArrangeClick();
    void UseTween(EliminationStyle style);
    void UseStartTween(DealStyle style);
    void TemplateSwitch() const;
    void JumpToLevel(const std::string& text);
    void NextGame() const;
    void ClearAllData();

    engine::Ref<engine::Node> mRoot, mDebugGr;
    Puzzle& mPuzzle;
    LevelBuilder& mBuilder;
    NoviceGuide& mGuide;
    size_t mCurUseSkinIndex = 0;
};
