/*
 * Connects the debug controls to the model, the puzzle and the level builder. No handler builds a
 * level itself: one that needs a build first writes its choice to the shared state and then raises
 * onLevelWanted, which the play screen answers by building the level that GameModel holds.
 * Handlers that do not raise it, such as the one for the elimination style, leave the board in
 * play standing. NextGame takes another way and sends START_NEW_GAME with the level in it.
 */
#include "game/play/DebugPanel.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "config/AppBaseDataVO.h"
#include "config/MessageDef.h"
#include "config/UIViewDisplayNotificationConstants.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/GameModel.h"
#include "kernel/DarvekFacade.h"
#include "kernel/EventMsgMgr.h"
#include "puzzle/rules/CardHelp.h"
#include "toolkit/DarvekDisplayExtensions.h"
#include "toolkit/MusicMgr.h"
#include "util/LogMgr.h"

using namespace engine;

namespace {

// In the order of their buttons.
constexpr EliminationStyle kEliminationStyles[] = {EliminationStyle::MeetAtCentre, EliminationStyle::Shake,
                                                   EliminationStyle::Collide, EliminationStyle::Flash,
                                                   EliminationStyle::Beam};
constexpr DealStyle kDealStyles[] = {DealStyle::FromLeft, DealStyle::FromBothSides, DealStyle::FromCorner};
constexpr const char* mSkinArray[] = {"Atlas/mahjong", "Atlas/prop"};

// As in "3-7". What follows a second dash is ignored.
std::optional<LevelPlace> ParseLevel(std::string_view text) {
    const char* const end = text.data() + text.size();
    LevelPlace level;
    const auto [dash, chapterError] = std::from_chars(text.data(), end, level.chapter);
    // The end is tested before the dash is read, since a text such as "3" is used up by the
    // chapter and leaves no character to look at. An empty text fails earlier, with an error code.
    if (chapterError != std::errc() || dash == end || *dash != '-') return std::nullopt;
    const auto [rest, levelError] = std::from_chars(dash + 1, end, level.customs);
    // "3-7" and "3-7-2" both give chapter 3, level 7, while "3-" and "3-7a" give nothing.
    if (levelError != std::errc() || (rest != end && *rest != '-')) return std::nullopt;
    return level;
}

// Both JumpToLevel and NextGame call this before they change the level, so that the counts of
// collected props start again from zero.
void ForgetCollectedProps() {
    GameModel::Ins().SetCurGetPropOneNum(0);
    GameModel::Ins().SetCurGetPropTwoNum(0);
}

}  // namespace

DebugPanel::DebugPanel(const Ref<Node>& root, Puzzle& puzzle, LevelBuilder& builder, NoviceGuide& guide)
    : mRoot(root),
      mDebugGr(root->Find("TopGroup/TopBg/DebugGr")),
      mPuzzle(puzzle),
      mBuilder(builder),
      mGuide(guide) {
    BindButtons();
    BindToggles();
    mDebugGr->Find("chapter")->Get<InputField>()->onEndEdit.Add(Bind(this, &DebugPanel::JumpToLevel));
}

void DebugPanel::ShowLevel(const std::string& label) const {
    mDebugGr->Find("chapter")->Get<InputField>()->SetText(label);
}

void DebugPanel::SwitchSkin() {
    mCurUseSkinIndex = (mCurUseSkinIndex + 1) % std::size(mSkinArray);
    onLevelWanted.Raise();
}

void DebugPanel::BindButtons() {
    const auto onClick = [this](const Ref<Node>& button, std::function<void()> action) {
        DarvekDisplayExtensions::AddClickListener(button, Guard(this, std::move(action)));
    };
    const Ref<Node> mGmBtn = mRoot->Find("TopGroup/TopBg/GmBtn");
    // The handlers are bound whatever the switch says; it only decides whether the button can be
    // seen.
    mGmBtn->SetActive(AppBaseDataVO::Ins().IsOpenDebug);
    onClick(mGmBtn, [this] { GMClick(); });
    onClick(mDebugGr->Find("DoArrange"), [this] { OnArrangeClick(); });
    onClick(mDebugGr->Find("templateSitch"), [this] { TemplateSwitch(); });
    onClick(mRoot->Keyed("nextGame"), [this] { NextGame(); });
    onClick(mRoot->Keyed("clearAllDataBtn"), [this] { ClearAllData(); });
    onClick(mRoot->Keyed("zhaDan"), [this] { mPuzzle.props.ZhaDanClick(); });
    // The names count from 1 in the order of the table, so TweenButton1 sets MeetAtCentre and
    // TweenButton5 sets Beam. Reordering the table changes what the buttons do. The style is
    // captured by value, because the loop variable is gone by the time of a click.
    for (int number = 1; EliminationStyle style : kEliminationStyles) {
        onClick(mDebugGr->Find(fmt::format("TweenButton{}", number++)), [this, style] { UseTween(style); });
    }
    for (int number = 1; DealStyle style : kDealStyles) {
        onClick(mDebugGr->Find(fmt::format("startTweenBtn{}", number++)),
                [this, style] { UseStartTween(style); });
    }
}

void DebugPanel::BindToggles() {
    const auto onChange = [this](const char* name, std::function<void(bool)> action) {
        mDebugGr->Find(name)->Get<Toggle>()->onValueChanged.Add(Guard(this, std::move(action)));
    };
    // The toggles get their starting state before any listener is added below, so that setting
    // them up cannot run the handlers.
    mDebugGr->Find("fixedLayout")->Get<Toggle>()->SetOn(CardHelp::isFixedInit);
    ShowCardSwitches();

    onChange("playType",
             [this](bool on) { mPuzzle.commit.mGameMode = on ? GameMode::Lines : GameMode::SingleTile; });
    onChange("autoAllay", [this](bool on) { mPuzzle.autoPlay.isOn = on; });
    onChange("SwitchSkin", [](bool on) { GameModel::Ins().SetCardSkin(on); });
    onChange("switchCard", [](bool on) {
        GameModel::Ins().SetCardSize(on);
        LogMgr::Ins().LogRed(on ? "转换True" : "转换False");
    });
    onChange("fixedLayout", [](bool on) {
        CardHelp::isFixedInit = on;
        LogMgr::Ins().LogRed("转换布局模式成功");
    });
}

void DebugPanel::ShowCardSwitches() const {
    mDebugGr->Find("switchCard")->Get<Toggle>()->SetOn(GameModel::Ins().CardSize());
    mDebugGr->Find("SwitchSkin")->Get<Toggle>()->SetOn(GameModel::Ins().CardSkin());
}

void DebugPanel::GMClick() const { mDebugGr->SetActive(!mDebugGr->IsActiveInHierarchy()); }

void DebugPanel::OnArrangeClick() { onLevelWanted.Raise(); }

void DebugPanel::UseTween(EliminationStyle style) { mPuzzle.elimination.mTweenType = style; }

// The style is stored in the builder before the build is asked for, so that this very deal already
// uses it.
void DebugPanel::UseStartTween(DealStyle style) {
    mBuilder.mStartTweenType = style;
    onLevelWanted.Raise();
}

// The caption on the button decides which template the pools get: a node that is already in the
// scene for "小", and one loaded by its path for any other caption. No build is asked for here.
void DebugPanel::TemplateSwitch() const {
    CardPools& pools = mPuzzle.board.Pools();
    if (mDebugGr->Find("templateSitch/Text")->Get<Text>()->GetText() == "小") {
        pools.SetCardTemplate(mRoot->Find("TemplateContent/CardModelItem1"));
    } else {
        pools.LoadCardTemplate("Templates/CardItem/CardModelItem1");
    }
}

void DebugPanel::JumpToLevel(const std::string& text) {
    const std::optional<LevelPlace> level = ParseLevel(text);
    // A text that does not parse changes nothing: the props stay counted and the level in play
    // goes on.
    if (!level) return;
    ForgetCollectedProps();
    GameModel& model = GameModel::Ins();
    // A chapter without rows falls back to the first one in the model's chapter data. This must be
    // settled before the level is clamped, because the upper limit is the row count of the chapter
    // chosen here.
    model.mCurChapter =
        model.ChapterRows(level->chapter).empty() ? model.mChapterData.front().first : level->chapter;
    // In a chapter of 10 levels, an entered 12 becomes 10 and an entered 0 becomes 1.
    model.mCurCustoms =
        std::clamp(level->customs, 1, static_cast<int>(model.ChapterRows(model.mCurChapter).size()));
    onLevelWanted.Raise();
}

void DebugPanel::NextGame() const {
    ForgetCollectedProps();
    MusicMgr::Ins().PlayGameBgm();
    MusicMgr::Ins().PlayVoice("Sound/Button");
    GameModel& model = GameModel::Ins();
    // The model moves on first, since the event below carries the chapter and level that it then
    // holds. The play screen's StartNewGame takes them in that order.
    model.AdvanceLevel();
    EventMsgMgr::Ins().SendEvent(MessageDef::START_NEW_GAME, {model.mCurChapter, model.mCurCustoms});
    DarvekFacade::Ins().SendNotification(UIViewDisplayNotificationConstants::HIDE_GAME_ACCOUNT_VIEW);
}

void DebugPanel::ClearAllData() {
    GameModel::Ins().ClearAllData();
    // The guide's record and the card switches are read again only after the model is cleared, or
    // they would go on showing the old state. The board is left as it is.
    mGuide.ReloadRecord();
    ShowCardSwitches();
}
