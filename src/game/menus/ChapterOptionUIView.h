// The level select: a pop-up with one scrolling grid of all levels.
#pragma once

#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "kernel/PopUIView.h"

class ChapterOptionUIView : public PopUIView {
public:
    using PopUIView::PopUIView;

    void OnControlInit() override;
    // The chapter in the body is ignored: the grid always holds the whole game.
    void OnShow(const Body* body) override;
    void OnHide(const Body* body) override;

    void UpdateContent();
    void ScrollToPassingLevel();

private:
    static constexpr int mChapter = 1;

    static void OnItemRender(int index, engine::Ref<engine::Node> item);

    engine::Ref<engine::RecyclingList> scrollView;
    engine::Ref<engine::Text> ChapterTxt, starTxt;
    engine::Ref<engine::Node> mask;
};
