// The screen on which a level is played. It owns the parts that do the work, starts each level on them,
// and is what the puzzle sees of the game. Its show request carries a chapter and a level within it.
#pragma once

#include <memory>

#include "kernel/UIView.h"
#include "puzzle/play/PlayHost.h"

struct PlayParts;

class GameMainUIView : public UIView, private PlayHost {
public:
    GameMainUIView(int viewId, engine::Ref<engine::Node> viewRoot, engine::Ref<UIMgrBehaviour> behaviour);
    ~GameMainUIView() override;

    void OnControlInit() override;
    void OnShow(const Body* body) override;
    void OnHide(const Body* body) override;
    void OnRemove() override;

    // Builds the model's current level, in place of whatever was going on.
    void InitArrange();
    // From a screen that leads to the play screen: readies its pictures and its tiles' on other threads where
    // the display draws the fine pages, which take several times as long to decode as the doors' first frame
    // can wait. On the coarse pages that screen holds none of them: the doors ready their own as they start,
    // which costs that frame a few milliseconds, and the rest are ready before the doors part.
    static void PrepareAheadOfTheDoors();

    const PlayParts& Parts() const { return *mParts; }

private:
    static inline engine::Ref<GameMainUIView> sBuilt;

    // The pictures of the play screen and of its tiles, on other threads.
    static void PrepareAhead();
    // The pictures of the node and of those under it, or only those that the display draws fine.
    static void PrepareUnder(const engine::Ref<engine::Node>& node, bool onlyFine = false);

    void RegisterEvents();
    void StartNewGame(const BoxedList& args);
    void StartGameInit(float seconds);
    void UpdateLevelID() const;
    void OnPauseClick();

    int Stock(Prop prop) const override;
    void ChangeStock(Prop prop, int by) override;
    void ChangeCollected(Prop prop, int by) override;
    void ReportUse(Prop prop) override;
    bool AllowsPress(const CardItemStructure& card) const override;
    bool AllowsDrag(engine::Vec2 offset) const override;
    bool IsTiping() const override;
    void RestartRecordTipTime() override;
    void CloseTipAnim() override;
    void OnPressAccepted() override;
    void OnTapMismatch() override;
    void OnPairEliminated() override;
    void OnStepFinished() override;
    void OnBoardRearranged() override;

    std::unique_ptr<PlayParts> mParts;
};
