/*
 * Shows all levels in one recycled grid and scrolls it to the player's highest level. Each time it
 * is shown, UpdateContent sets the number of cells first and the scroll follows, and the list
 * calls OnItemRender for the cells it needs.
 */
#include "game/menus/ChapterOptionUIView.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/menus/BarrierOptionItemView.h"
#include "game/menus/MenuActions.h"

using namespace engine;
using namespace menus;

namespace {

constexpr int kChapters = kLastLevelID / kLevelsPerChapter;
// As in the template.
constexpr int kCellsPerLine = 4;
// Lines count from 0. The division gives the last line only while the level count is a multiple of
// four.
constexpr int kLastLine = kLastLevelID / kCellsPerLine - 1;
constexpr float kAtOnce = -0.1f;

// Two lines of earlier levels stay in view above the level's own, and three above the grid's last.
int TopLineFor(int levelID) {
    const int line = (levelID - 1) / kCellsPerLine;
    return std::max(0, line - (line < kLastLine ? 2 : 3));
}

}  // namespace

void ChapterOptionUIView::OnControlInit() {
    PopUIView::OnControlInit();
    scrollView = FindChildComponent<RecyclingList>("BarrierContent");
    ChapterTxt = FindChildComponent<Text>("chapter");
    starTxt = FindChildComponent<Text>("goldNumTxt");
    mask = FindChildObject("mask");

    scrollView->SetFillCell(OnItemRender);
    OnClick(FindChildObject("BackBtn"), [] {
        PlayClick();
        Notify(Screens::SHOW_GAMEHALL_VIEW);
        Notify(Screens::HIDE_CHAPTEROPTION_VIEW);
    });
}

void ChapterOptionUIView::OnShow(const Body* body) {
    PopUIView::OnShow(body);
    mask->SetActive(true);
    UpdateContent();
    ScrollToPassingLevel();
}

void ChapterOptionUIView::OnHide(const Body* body) {
    PopUIView::OnHide(body);
    mask->SetActive(false);
}

void ChapterOptionUIView::UpdateContent() {
    const GameModel& model = GameModel::Ins();
    ChapterTxt->SetText(fmt::format("LEVEL {}", mChapter));
    // Takes the first chapter's size for all of them, so the chapters must have equally many
    // levels.
    scrollView->SetCount(static_cast<int>(model.ChapterRows(mChapter).size()) * kChapters);
    starTxt->SetText(std::to_string(model.GetAllStar()));
}

void ChapterOptionUIView::ScrollToPassingLevel() {
    scrollView->ScrollToLine(TopLineFor(GameModel::Ins().mCurMaxLevelID()), kAtOnce);
}

void ChapterOptionUIView::OnItemRender(int index, Ref<Node> item) {
    // Cell 0 is level 1, and the numbering runs on across chapters.
    item->Get<BarrierOptionItemView>()->SetData(index + 1);
}
