/*
 * Turns a level ID into the look of one grid cell and makes the cell start that level. SetData
 * compares the level with the model's records and its next level to pick one of three states, then
 * sets the images, texts and stars to suit.
 */
#include "game/menus/BarrierOptionItemView.h"

#include "engine/scene/Fields.h"
#include "game/menus/MenuActions.h"
#include "resources/SimpleResMgr.h"
#include "util/LogMgr.h"
#include "util/TimeUtility.h"

using namespace engine;
using namespace menus;

namespace {

// Hides the level select together with the hall and the chapter map, the two screens it can be
// opened from.
void Play(LevelPlace level) {
    PlayClick();
    OpenLevel(level);
    Notify(Screens::HIDE_CHAPTEROPTION_VIEW);
    Notify(Screens::HIDE_SELECT_CHAPTER_VIEW);
    Notify(Screens::HIDE_GAMEHALL_VIEW);
}

}  // namespace

void BarrierOptionItemView::Describe(Fields& fields) {
    fields("lockImg", lockImg);
    fields("eventImg", eventImg);
    fields("barrierTxt", barrierTxt);
    fields("timeTxt", timeTxt);
    fields("star1", star1);
    fields("star2", star2);
    fields("star3", star3);
    fields("startContent", startContent);
    fields("passedFace", passedFace);
    fields("passingFace", passingFace);
}

void BarrierOptionItemView::SetData(int levelID) {
    const LevelPlace level = LevelPlace::OfLevelID(levelID);
    const auto result = GameModel::Ins().GetChapterRecordItem(level.chapter, level.customs);
    const bool passing = level == GameModel::Ins().getCurCustoms();
    // Being next to pass wins over having a result, so such a level shows gray stars and no time.
    // With neither, the cell is locked.
    const bool passed = result && !passing;
    const bool open = passing || passed;

    lockImg->GetNode()->SetActive(!open);
    eventImg->GetNode()->SetActive(open);
    eventImg->SetSprite(passing ? passingFace : passedFace);
    barrierTxt->GetNode()->SetActive(open);
    barrierTxt->SetText(std::to_string(levelID));
    timeTxt->SetText(passed ? TimeUtility::format_1(result->mBestTime) : "");
    startContent->SetActive(open);
    // A locked cell keeps its old star sprites, with startContent switched off.
    if (passed) SetStarCount(result->mStar);
    if (passing) ShowGrayStars();
    // The button sits on eventImg, which is off in a locked cell. The level is captured by value
    // because the tap comes after this call has returned.
    OnClick(eventImg->GetNode(), [level] { Play(level); });
}

// A count of 2 lights star1 and star2 and leaves star3 gray.
void BarrierOptionItemView::SetStarCount(int starNum) {
    const auto lit = SimpleResMgr::Ins().Load<Sprite>("Sprites/starBiling");
    const auto gray = SimpleResMgr::Ins().Load<Sprite>("Sprites/stargray");
    star1->SetSprite(starNum >= 1 ? lit : gray);
    star2->SetSprite(starNum >= 2 ? lit : gray);
    star3->SetSprite(starNum >= 3 ? lit : gray);
}

void BarrierOptionItemView::ShowGrayStars() {
    const auto starGray = GetNode()->Keyed("starGray")->Get<Image>()->GetSprite();
    if (!starGray) LogMgr::Ins().LogInfo("图片为空");
    for (const Ref<Image>& star : {star1, star2, star3}) star->SetSprite(starGray);
}
