/*
 * Draws the chapter map and opens the level select from it. Names and tap handlers are set once
 * per map node, while UpdateContent runs at each showing and uncovers the chapters up to the
 * player's next level.
 */
#include "game/menus/SelectChapterUIView.h"

#include "game/menus/MenuActions.h"
#include "toolkit/DarvekDisplayExtensions.h"

using namespace engine;
using namespace menus;

namespace {

constexpr Color kCoveredName = Color::FromBytes(166, 73, 4);

}  // namespace

void SelectChapterUIView::OnControlInit() {
    chapterTxt = Keyed<Text>("chapterTxt");
    starNumTxt = Keyed<Text>("starNumTxt");
    MapContent = Keyed("MapContent");

    OnClick(Keyed("backBtn"), [] {
        Notify(Screens::SHOW_GAMEHALL_VIEW);
        Notify(Screens::HIDE_SELECT_CHAPTER_VIEW);
    });
    // The chapter is read at the tap, so it follows the player's progress.
    OnClick(Keyed("customsMenuBtn"), [] { OpenLevelSelect(GameModel::Ins().CurRateChapter()); });
    OnClick(Keyed("skinBtn"), SayNotOpenYet);

    for (int chapter = 1; chapter <= MapContent->ChildCount(); ++chapter) {
        // A node's place among the children decides its chapter: the first child is chapter 1.
        const Ref<Node> node = MapContent->Child(chapter - 1);
        FindChild(node, "name")->Get<Text>()->SetText(GameModel::Ins().ChapterName(chapter));
        // A covered chapter's background is hidden, so its cover takes the tap. They are buttons because
        // a pointer relay would keep the drags that scroll the map.
        for (const Ref<Node>& face : {node->Find("bg"), FindChild(node, "mask")}) {
            // A covered chapter opens the level select too, where the cells themselves show what
            // is locked.
            OnClick(face, [chapter] { OpenLevelSelect(chapter); });
        }
    }
}

void SelectChapterUIView::OnShow(const Body* body) {
    UIView::OnShow(body);
    UpdateContent();
}

void SelectChapterUIView::UpdateContent() {
    const LevelPlace next = GameModel::Ins().getCurCustoms();
    chapterTxt->SetText(next.Label());
    starNumTxt->SetText(std::to_string(GameModel::Ins().GetAllStar()));

    for (int i = 0; i < MapContent->ChildCount(); ++i) {
        const Ref<Node> node = MapContent->Child(i);
        // i counts from 0 and chapters from 1: when the next level is in chapter 3, nodes 0, 1 and
        // 2 are open.
        const bool open = i < next.chapter;
        DarvekDisplayExtensions::SetVisabel(FindChild(node, "bg"), open);
        DarvekDisplayExtensions::SetVisabel(FindChild(node, "mask"), !open);
        DarvekDisplayExtensions::SetVisabel(FindChild(node, "starContent"), open);
        FindChild(node, "name")->Get<Text>()->SetColor(open ? Color::White() : kCoveredName);
    }
}
