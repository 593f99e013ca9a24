// The chapter map: one node for each chapter, open up to the player's. No scene registers it yet.
#pragma once

#include "engine/ui/Text.h"
#include "kernel/UIView.h"

class SelectChapterUIView : public UIView {
public:
    static constexpr auto kTemplatePath = "Templates/View/SelectChapterView";

    using UIView::UIView;

    void OnControlInit() override;
    void OnShow(const Body* body) override;

    void UpdateContent();

private:
    engine::Ref<engine::Text> chapterTxt, starNumTxt;
    engine::Ref<engine::Node> MapContent;
};
