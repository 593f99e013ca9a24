/*
 * Plays the game with weighted random input and throws as soon as a check fails. Play repeats Act,
 * which draws one action, notes it and runs it. Frames pass only through the player and its
 * driver, and after each one CheckFrame counts it and compares the tiles with those of the frame
 * before. Tiles at rest are checked between actions, and the screens only in GetOn, once they have
 * had time to settle. The draws come from one generator seeded by the profile.
 */
#include "play/RandomPlayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Outline.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/GameModel.h"
#include "play/SensiblePlay.h"

using namespace engine;

namespace {

constexpr size_t kStoryLength = 25;
// Longer than any screen takes to come or go.
constexpr double kSettleSeconds = 0.5;
constexpr Input::PointerId kFinger = 1;

bool Contains(const CardList& tiles, const CardPtr& tile) {
    return std::ranges::find(tiles, tile) != tiles.end();
}

}  // namespace

RandomPlayer::RandomPlayer(const Profile& profile)
    : mPlayer(profile), mRandom(profile.seed), mDebug(profile.debug) {
    // The hook is set once the player exists, so frames run by its constructor are not counted
    // here. It holds this object's address, so a RandomPlayer must not be copied or moved.
    mPlayer.afterFrame = [this] { CheckFrame(); };
}

// An action is never cut short, so the count may run past the target. It is not reset either: a
// second call with the same number would only get on.
void RandomPlayer::Play(int frames) {
    while (mFrame < frames) {
        Act();
        if (Engine::Get().IsQuitRequested()) {
            Note("starts the program again");
            // Forgotten before the restart, so that CheckFrame does not measure the new program's
            // tiles against the old ones.
            mTiles.clear();
            mPlayer.RestartProgram();
        }
        CheckTilesAtRest();
    }
    // Wherever the spell has ended, a move must still be within reach.
    GetOn();
}

std::string RandomPlayer::Story() const { return fmt::format("{}", fmt::join(mStory, "\n")); }

// AnyControl and TypeLevel add details to the newest entry, so an action has to be noted before it
// runs.
void RandomPlayer::Note(const std::string& action) {
    mStory.push_back(fmt::format("frame {}: {}", mFrame, action));
    if (mStory.size() > kStoryLength) mStory.pop_front();
}

void RandomPlayer::Act() {
    using Self = RandomPlayer;
    // The percentages must add up to 100, or some draws would lead to no action. A new action has
    // to take its share from the others.
    static constexpr struct {
        int percent;
        void (Self::*act)();
        const char* name;
    } kActions[] = {
        {10, &Self::GoodMoves, "good moves"},
        {13, &Self::AnyPairingMove, "a pairing move"},
        {1, &Self::Fail, "tries to fail"},
        {10, &Self::WildDrag, "a wild drag"},
        {7, &Self::TapAnywhere, "a tap"},
        {22, &Self::TapControl, "taps"},
        {6, &Self::HammerControl, "hammers"},
        {6, &Self::HoldOn, "holds on"},
        {3, &Self::SecondFinger, "a second finger"},
        {3, &Self::LosePointer, "loses the pointer"},
        {1, &Self::Scroll, "the wheel"},
        {1, &Self::BackKey, "the back key"},
        {2, &Self::TypeLevel, "types"},
        {11, &Self::Dawdle, "waits"},
        {4, &Self::GetOn, "gets on"},
    };
    // The upper bound is excluded, so this gives 0 to 99. A draw of 30 falls to 20, 7, 6 and then
    // -4, which picks the wild drag.
    int drawn = mRandom.Range(0, 100);
    for (const auto& [percent, act, name] : kActions) {
        if ((drawn -= percent) >= 0) continue;
        Note(name);
        return (this->*act)();
    }
}

// It stops in the middle of the last move's chain, or of the level's end.
void RandomPlayer::GoodMoves() {
    for (int moves = mRandom.Range(1, 12); moves > 0 && mPlayer.Sees("cardGroup"); --moves) {
        mPlayer.WaitUntil([this] { return mPlayer.Table().IsAtRest(); }, 3);
        const std::optional<Drag> drag = mPlayer.SuggestedDrag();
        if (!drag) return;
        mPlayer.Make(*drag, mRandom.Range(1, 5));
        // A drag that set nothing off would only be suggested again, so the run ends here.
        if (!mPlayer.Table().IsResolving()) return;
    }
}

void RandomPlayer::AnyPairingMove() {
    const std::vector<Drag> drags = PairingDrags(Snapshot(mPlayer.Cards()));
    if (drags.empty()) return;
    mPlayer.Hold(drags[mRandom.Range(0, static_cast<int>(drags.size()))], mRandom.Range(1, 5));
    // One time in six the tile stays held, and the next action starts with the pointer down.
    if (!OneIn(6)) mPlayer.Drive().Up();
}

// By careless moves, or by letting the time all but run out. Other actions seldom get this far.
void RandomPlayer::Fail() {
    const PlayBoard& table = mPlayer.Table();
    if (!mPlayer.Sees("cardGroup") || mPlayer.Sees("homeBtn")) return;
    // Half the time a single move is made and the clock does the rest; otherwise up to 30 moves
    // look for a dead end.
    for (int moves = OneIn(2) ? 1 : 30; moves > 0 && !table.isGameOver; --moves) {
        AnyPairingMove();
        mPlayer.WaitUntil([&] { return table.IsAtRest(); }, 3);
    }
    const LevelClock& clock = mPlayer.Parts().clock;
    const float left = mRandom.Range(0.0f, 0.01f);
    // Waits while the time left keeps shrinking. Two equal readings, as from a held clock, end the
    // loop, and so does a clock still full at the start.
    for (float seen = 1; clock.Fill() > left && clock.Fill() < seen; mPlayer.Wait(0.2)) seen = clock.Fill();
    if (OneIn(2) || !mPlayer.WaitFor("reviewGame", 5)) return;
    const Ref<Node> replay = mPlayer.Find("reviewGame");
    // The button may still be moving with its pop-up, so its centre is read only after this wait.
    mPlayer.Wait(kSettleSeconds);
    Click(Driver::CenterOf(*replay));
    mPlayer.Wait(mRandom.Range(0.0f, 12.0f));
}

void RandomPlayer::WildDrag() {
    mPlayer.Drive().Down(OneIn(4) ? AnyPoint() : AnyCell());
    // Three times a point less the window's size runs from one window before the origin to two
    // beyond it, on both axes.
    for (int turns = mRandom.Range(1, 6); turns > 0; --turns) {
        // Also far outside the window.
        mPlayer.Drive().Move(OneIn(2) ? AnyCell() : AnyPoint() * 3.0f - Screen::Get().Size());
    }
    if (!OneIn(6)) mPlayer.Drive().Up();
}

void RandomPlayer::TapAnywhere() { Click(OneIn(2) ? AnyPoint() : AnyCell()); }

void RandomPlayer::TapControl() {
    if (const Ref<Node> control = AnyControl()) Click(Driver::CenterOf(*control));
}

// It follows the control while its pop-up shrinks away.
void RandomPlayer::HammerControl() {
    const Ref<Node> control = AnyControl();
    for (int taps = mRandom.Range(2, 5); taps > 0 && control; --taps) Click(Driver::CenterOf(*control));
}

// The release comes with a later action, or never.
void RandomPlayer::HoldOn() {
    const Ref<Node> control = OneIn(3) ? nullptr : AnyControl();
    mPlayer.Drive().Down(control ? Driver::CenterOf(*control) : AnyCell());
    Dawdle();
    if (OneIn(3)) mPlayer.Drive().Move(AnyCell());
    if (!OneIn(3)) mPlayer.Drive().Up();
}

void RandomPlayer::SecondFinger() {
    const Ref<Node> control = AnyControl();
    // The world point goes to the input as it is, whereas Click has to flip the driver's points
    // first.
    Input::Get().Press(control ? control->WorldRect().Center() : AnyPoint(), kFinger);
    mPlayer.Drive().Move(AnyCell());
    Input::Get().Release(kFinger);
    mPlayer.Drive().Step();
}

void RandomPlayer::LosePointer() {
    Input::Get().LosePointer();
    mPlayer.Drive().Step();
}

void RandomPlayer::Scroll() {
    Input::Get().Wheel({0, mRandom.Range(-30.0f, 30.0f)});
    mPlayer.Drive().Step();
}

void RandomPlayer::BackKey() { mPlayer.Drive().Back(); }

void RandomPlayer::TypeLevel() {
    const Ref<Node> field = mPlayer.Find("DebugGr/chapter");
    // The field shows only while the debug panel is open; otherwise the action passes without
    // input.
    if (!field) return;
    Click(Driver::CenterOf(*field));
    for (int letters = mRandom.Range(3, 9); letters > 0; --letters) Input::Get().PressKey(Key::Backspace);
    // The bounds lie past both ends: chapters run from -1 to 32 and levels from -1 to 12, so
    // numbers that are too low and too high both come up.
    const int chapter = OneIn(8) ? kGuideChapter : mRandom.Range(-1, 33);
    const std::string text = OneIn(8) ? "九-" : fmt::format("{}-{}", chapter, mRandom.Range(-1, 13));
    mStory.back() += " " + text;
    mPlayer.Drive().Type(text);
}

// Mostly less than an animation; now and then until the idle hint shows.
void RandomPlayer::Dawdle() { mPlayer.Wait(mRandom.Range(0.0f, OneIn(20) ? 15.0f : OneIn(3) ? 2.5f : 0.6f)); }

void RandomPlayer::GetOn() {
    // A press left over from an earlier action would otherwise still be down when the sensible
    // play begins.
    LosePointer();
    mPlayer.Wait(kSettleSeconds);
    // The frames just run may have carried out a request to quit. Play then restarts the program,
    // and no screen is judged here.
    if (Engine::Get().IsQuitRequested()) return;
    CheckScreens();
    PlayOn(mPlayer);
}

Vec2 RandomPlayer::AnyPoint() {
    const Vec2 size = Screen::Get().Size();
    return {mRandom.Range(0.0f, size.x), mRandom.Range(0.0f, size.y)};
}

Vec2 RandomPlayer::AnyCell() {
    const Board& cards = mPlayer.Cards();
    // Without a board there is no cell to aim at.
    if (cards.Width() == 0) return AnyPoint();
    const Vec2i cell{mRandom.Range(0, cards.Width()), mRandom.Range(0, cards.Height())};
    return mPlayer.PointOf(cell) + Vec2{mRandom.Range(-45.0f, 45.0f), mRandom.Range(-45.0f, 45.0f)};
}

Ref<Node> RandomPlayer::AnyControl() {
    std::vector<Ref<Node>> controls;
    Outline outline;
    for (const Outline::Entry& entry : outline.Build()) {
        // A node counts as a control if one of its components handles the pointer. Tiles do so
        // too, through their "eventObj", and are left out by that name.
        const auto& components = entry.node->Components();
        const bool listens = std::ranges::any_of(
            components, [](const auto& component) { return dynamic_cast<PointerHandler*>(component.get()); });
        if (listens && entry.node->Name() != "eventObj") controls.emplace_back(entry.node);
    }
    // Draws without putting back: a control that is covered or too small is dropped, so the loop
    // ends even when none can be reached.
    while (!controls.empty()) {
        const auto drawn = controls.begin() + mRandom.Range(0, static_cast<int>(controls.size()));
        if (IsReachable(*drawn)) {
            mStory.back() += " " + (*drawn)->Path();
            return *drawn;
        }
        controls.erase(drawn);
    }
    return {};
}

// A slow frame can bring a whole tap, or several.
void RandomPlayer::Click(Vec2 point) {
    Input::Get().Press(Driver::Flip(point));
    // Both steps are left out one time in 15, and then no frame runs at all, so hammering can put
    // several taps into one.
    if (!OneIn(3)) mPlayer.Drive().Step();
    Input::Get().Release();
    if (!OneIn(5)) mPlayer.Drive().Step();
}

void RandomPlayer::CheckFrame() {
    ++mFrame;
    const std::string errors = mPlayer.log.Drain();
    Require(errors.empty(), errors);

    CardList tiles;
    std::ranges::copy_if(mPlayer.Cards(), std::back_inserter(tiles),
                         [](const CardPtr& tile) { return tile && tile->canAllay; });
    // A new level, a new layer and an undo replace every tile.
    const auto isOld = [this](const CardPtr& tile) { return Contains(mTiles, tile); };
    // From tiles a, b, c, d, a frame with a and b passes if an elimination was under way, and one
    // with a, b and e throws. With only e and f, no tile is old, and the board counts as a new
    // one.
    if (tiles != mTiles && std::ranges::any_of(tiles, isOld)) {
        Require(std::ranges::all_of(tiles, isOld), "a tile has come from nowhere");
        Require(tiles.size() == mTiles.size() || mWasEliminating, "tiles have gone without an elimination");
    }
    mTiles = std::move(tiles);
    // Kept for the next frame, because the tiles may vanish in the very frame in which the
    // elimination ends.
    mWasEliminating = mPlayer.Table().activity.hintProtect > 0;
}

void RandomPlayer::CheckTilesAtRest() const {
    const PlayBoard& table = mPlayer.Table();
    if (mTiles.empty() || !table.IsAtRest() || !table.Container(0)->IsActiveInHierarchy() ||
        mPlayer.Sees("logoBg")) {
        return;
    }
    for (const CardPtr& tile : mTiles) {
        const Ref<Node> object = tile->CardObj();
        // A tile under animation may rightly be off its place or size for the moment.
        if (Tween::IsAnimating(object)) continue;
        // The message is put together only on failure, not for every check of every tile.
        const auto require = [&](bool condition, const char* problem) {
            if (!condition) Require(false, object->Name() + problem);
        };
        require(Length(object->Position() - table.Centres()[tile->Cell()]) < 0.01f, " lies beside its cell");
        require(Length(object->Scale() - Vec2(1, 1)) < 0.01f, " has the wrong size");
        require(object->IsActive() && !object->Find("mask")->IsActive(), " is hidden");
        require(object->Find("point")->Get<Image>()->GetSprite() == table.Look().GetSprite(tile->Name),
                " shows another face");
    }
}

void RandomPlayer::CheckScreens() const {
    const auto showing = [this](std::initializer_list<const char*> names) {
        return std::ranges::count_if(names, [this](const char* name) { return mPlayer.Sees(name); });
    };
    const bool playing = mPlayer.Sees("cardGroup");
    Require(showing({"cardGroup", "startGameBtn", "BtnAgree"}) == 1, "not one screen is showing");
    // The bool counts as 0 or 1: one pop-up at most during a level, and none outside it.
    Require(showing({"homeBtn", "exitBtn", "reviewGame", "closeReviewGame"}) <= playing,
            "pop-ups lie over each other, or over the hall");
    Require(!playing || !mPlayer.Sees("BarrierContent"), "the level select lies over a level");
    Require(showing({"exitBtn", "reviewGame"}) == 0 || mPlayer.Table().isGameOver,
            "a result lies over a level in play");
    if (!playing) return;

    const bool paused = mPlayer.Sees("homeBtn");
    Require(mPlayer.Table().isGameOver || mPlayer.Sees("logoBg") || paused == mPlayer.Parts().clock.IsHeld(),
            "the clock and the pause pop-up disagree");
    const GameModel& model = GameModel::Ins();
    // The debug panel can jump to any level, and the tutorial is outside the order of levels, so
    // the bound below holds for neither.
    if (mDebug || !mPlayer.Parts().guide.IsTutorialOver()) return;
    Require(std::max(model.CurLevelID(), model.mCurMaxLevelID()) <= model.getCurCustoms().LevelID(),
            "a locked level has opened");
}
