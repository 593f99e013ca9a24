// The home screen: where the player stands, and the button that starts play.
#pragma once

#include "engine/ui/Text.h"
#include "game/UsageReport.h"
#include "kernel/UIView.h"

class GameHallUIView : public UIView {
public:
    using UIView::UIView;

    void OnControlInit() override;
    void OnStart() override;
    void OnShowBefore() override;
    void OnShow(const Body* body) override;

    void UpdateContent();
    // Also raises the highest unlocked level to the current one, once the guide is over.
    void UpdateLevelID();
    void InitUIAnim() { StartGameBtnAnim(); }
    // Fills a cell of a list of chapters.
    void ItemRender(int index, const engine::Ref<engine::Node>& item);
    void OnBtnClick1() {}

private:
    void OnStartClick();
    static constexpr auto VornHttpLogic = ReportUsage;
    void StartGameBtnAnim();
    void BgAnim();

    engine::Ref<engine::Text> chapterNameTxt, chapterTxt, levelIDTxt;
    engine::Ref<engine::Node> startGameBtn, chapterView, logoBg, grassBg;
};
