/*
 * Follows one press from the touch to the release. A press that is accepted makes its tile
 * `curDragCard`, and the later events count only while they come from that tile. Each drag event
 * measures the offset from the starting point, limits it to one axis and the free room, and places
 * the whole pushed line anew from its resting positions. The grid itself does not change during
 * the drag; the release closes the press and hands line and offset to `MoveCommit`.
 */
#include "puzzle/play/TileInput.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "puzzle/rules/CardHelp.h"
#include "puzzle/rules/CardMoveHelp.h"
#include "toolkit/EventListener.h"
#include "toolkit/MusicMgr.h"
#include "util/LogMgr.h"
#include "util/MathUtils.h"

using namespace engine;

namespace {

// In board units, as the offset is converted before it is measured.
constexpr double kArmDistance = 5;

void ResetPosition(const CardPtr& card) { card->CardObj()->SetPosition(card->originalPosition); }

}  // namespace

TileInput::TileInput(PlayHost& host, PlayBoard& board, MoveHistory& history, Elimination& elimination,
                     Grading& grading, MoveCommit& commit)
    : mHost(host),
      mBoard(board),
      mHistory(history),
      mElimination(elimination),
      mGrading(grading),
      mCommit(commit) {}

void TileInput::RegisterCardEvent() {
    for (const CardPtr& card : mBoard.Cards()) {
        if (!card) continue;
        // The handler holds its own `CardPtr`, so it stays tied to this tile record wherever the
        // tile moves on the grid. A board with new records needs a new call.
        const auto handler = [this, card](auto method) {
            return Guard(this, [=, this](const Ref<Node>&, const PointerEvent& event) {
                (this->*method)(card, event);
            });
        };
        const Ref<EventListener> listener = card->EventObj->GetOrAdd<EventListener>();
        listener->OnBeginEvent = handler(&TileInput::OnBeginDrag);
        listener->OnDragEvent = handler(&TileInput::OnDrag);
        listener->OnEndDragEvent = handler(&TileInput::OnEndDrag);
    }
}

void TileInput::OnBeginDrag(const CardPtr& card, const PointerEvent& event) {
    MusicMgr::Ins().PlayVoice("Sound/Click");
    // A refused press leaves `curDragCard` alone, so its drag and release events are passed over.
    if (!mBoard.TakesInput() || !mHost.AllowsPress(*card)) return;

    mHost.OnPressAccepted();
    mGrading.mEliminateType.ClearData();
    // From where the finger came down, not from where it is by now: the tile must stay under it.
    mPress = {ToBoard(event.pressPosition)};
    mBoard.activity.curDragCard = card;
    SetClickRecord(card);
    LogMgr::Ins().LogRed("开始拖拽");
}

void TileInput::OnDrag(const CardPtr& card, const PointerEvent& event) {
    mHost.RestartRecordTipTime();
    if (card != mBoard.activity.curDragCard || mBoard.activity.isVibrateProtect) return;

    const Vec2 offset = ToBoard(event.position) - mPress.mStartPosition;
    if (!mPress.isDraging) {
        // This event moves nothing, so a wobble as the finger sets off does not decide the axis.
        mPress.isDraging = MathUtils::Sqrt(offset) >= kArmDistance;
        return;
    }
    if (!mHost.AllowsDrag(offset)) return;

    // The order matters: this sets the direction and offset that `StartMove` uses, and the hint
    // then reads the line that `StartMove` leaves.
    mPress.mMovePos = GetMoveVector(offset, card);
    StartMove(card);
    MovePairHint();
}

void TileInput::OnEndDrag(const CardPtr& card, const PointerEvent& event) {
    if (card != mBoard.activity.curDragCard) return;
    if (event.cancelled) return CancelPress();
    // The press is closed first and kept as a local copy, so `MoveEnd` runs with no drag open and
    // the state ready for the next press.
    const Press press = ClosePress();
    mCommit.MoveEnd(press.mMovedList, press.mMovePos);
    LogMgr::Ins().LogRed("结束拖拽");
}

void TileInput::CancelPress() {
    // Without an open press this does nothing, so it can be called at any time.
    if (mBoard.activity.curDragCard) MoveCommit::SlideBack(ClosePress().mMovedList);
}

TileInput::Press TileInput::ClosePress() {
    PlayBoard::Activity& activity = mBoard.activity;
    activity.curDragCard = activity.clickOne = activity.clickTwo = nullptr;
    // A tile that never moved stays selected until the next press.
    if (mPress.mCurDargDir != DragDirection::None) mBoard.Look().ResetAllCardColor(mBoard.Cards());
    mBoard.SetCardLayer();
    // The list is emptied as it is read, so each mask goes back to the pool once.
    for (const Ref<Node>& mask : std::exchange(mCardMaxkList, {})) mBoard.Pools().CardMaskBackToPool(mask);
    return std::exchange(mPress, {});
}

Vec2 TileInput::GetMoveVector(Vec2 offset, const CardPtr& card) {
    DragDirection& direction = mPress.mCurDargDir;
    // The first call picks the axis; later calls only flip the sense along it. After a start to
    // the right, an offset of (-30, 80) turns to Left, and with a room of 20 the result is (-20,
    // 0).
    if (direction == DragDirection::None) {
        direction = CardHelp::GetVectorDirection(offset);
    } else if (IsVertical(direction)) {
        direction = offset.y >= 0 ? DragDirection::Up : DragDirection::Down;
    } else {
        direction = offset.x >= 0 ? DragDirection::Right : DragDirection::Left;
    }
    // The room is asked for again on each event, since the sense may have flipped. It must not be
    // negative, or the bounds of `clamp` would cross.
    const float room = CardMoveHelp::GetDirectionMaxMove(card, direction, mBoard.CellSize(), mBoard.Cards());
    return IsVertical(direction) ? Vec2(0, std::clamp(offset.y, -room, room))
                                 : Vec2(std::clamp(offset.x, -room, room), 0);
}

// For a blank the line stays empty although direction and offset are set, so the release can pass
// on an offset with no tiles.
void TileInput::StartMove(const CardPtr& card) {
    // A blank can be pushed, but not dragged.
    if (!card->canAllay) return;
    // A flip of direction pushes other tiles. Those pushed before go home first, or they would
    // stay where the last event left them.
    for (const CardPtr& moved : mPress.mMovedList) ResetPosition(moved);
    CardObjectMove(CardMoveHelp::GetPushedLine(*card, mPress.mCurDargDir, mBoard.Cards()), mPress.mMovePos);
}

void TileInput::CardObjectMove(CardList line, Vec2 pos) {
    mPress.mMovedList = std::move(line);
    for (const CardPtr& moved : mPress.mMovedList) {
        // It may still be flying in, sliding back or pulsing.
        PlayBoard::Settle(*moved);
        // Counted from the resting position, not the current one, so that repeated events do not
        // add up.
        moved->CardObj()->SetPosition(moved->originalPosition + pos);
    }
}

void TileInput::MovePairHint() const {
    if (mPress.mMovePos == Vec2(0, 0)) return;
    const CardList pairs =
        CardHelp::CheckListCanAllay(mPress.mMovedList, mBoard.Cards(), mBoard.Centres(), mPress.mMovePos);
    // The partners stand at the odd indices: 1, 3, 5.
    for (size_t i = 1; i < pairs.size(); i += 2) {
        const Ref<Node> partner = pairs[i]->CardObj();
        // Drag events come in quick succession; without this check each would start the pulse
        // over.
        if (Tween::IsAnimating(partner)) continue;
        Tween::Scale(partner, 1.1f, 0.25f)
            .Then(Tween::Scale(partner, 0.98f, 0.25f))
            .Then(Tween::Scale(partner, 1.0f, 1.0f));
    }
}

void TileInput::SetClickRecord(const CardPtr& card) {
    mHost.RestartRecordTipTime();
    mBoard.Look().ResetAllCardColor(mBoard.Cards());
    mBoard.Look().Select(card);
    // Its glow reaches over its neighbours.
    card->CardObj()->MoveToFront();

    PlayBoard::Activity& activity = mBoard.activity;
    // While nothing clears the two slots, presses on A, B and C leave B in `clickOne` and C in
    // `clickTwo`.
    if (activity.clickTwo) activity.clickOne = activity.clickTwo;
    (activity.clickOne ? activity.clickTwo : activity.clickOne) = card;
}

std::optional<Vec2> TileInput::GetMoveListMiddlePos() const {
    const CardList& line = mPress.mMovedList;
    if (!mBoard.activity.curDragCard || line.empty()) return std::nullopt;
    // These are the positions on screen, drag offset included. A line of one tile gives that
    // tile's own position.
    return (line.front()->CardObj()->Position() + line.back()->CardObj()->Position()) / 2.0f;
}

void TileInput::MoveMaskHint() {
    if (!mBoard.activity.curDragCard || mPress.mMovedList.empty()) return;
    const Vec2 position = mPress.mMovedList.front()->CardObj()->Position();
    const bool horizontal = mPress.mMovePos.x != 0;
    const CellCentres& centres = mBoard.Centres();
    // A horizontal drag takes one mask per row, all at the dragged tile's x; otherwise there is
    // one per column at its y. Masks are fetched only when the list is too short, and stay in use
    // until the press closes.
    for (int i = 0; i < (horizontal ? centres.Height() : centres.Width()); ++i) {
        if (i == std::ssize(mCardMaxkList)) mCardMaxkList.push_back(mBoard.Pools().GetCardMaskFromPool());
        mCardMaxkList[i]->SetPosition(horizontal ? Vec2(position.x, centres(0, i).y)
                                                 : Vec2(centres(i, 0).x, position.y));
    }
}

void TileInput::ClickEndCheck() {
    const CardList pair{mBoard.activity.clickOne, mBoard.activity.clickTwo};
    if (CardHelp::CheckTwocanAllay(pair[0], pair[1], mBoard.Cards())) {
        // The snapshot is taken while the pair is still on the board.
        mHistory.ExecuteCommand(mBoard.Cards());
        ReviewLayoutDt record{.isClickAllay = true};
        AllayCardRiewRecord(pair, record);
        mHistory.Record(std::move(record));
        mElimination.AllayAnimation(pair);
    } else if (pair[0] && pair[1] && pair[0]->initID != pair[1]->initID) {
        // The same tile tapped twice fills both slots and is no mismatch.
        mHost.OnTapMismatch();
    }
}
