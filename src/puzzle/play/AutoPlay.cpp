#include "puzzle/play/AutoPlay.h"

#include <fmt/core.h>

#include "engine/tween/Tween.h"
#include "puzzle/rules/CardHelp.h"
#include "puzzle/rules/CardMoveHelp.h"
#include "util/LogMgr.h"

using namespace engine;

namespace {

constexpr size_t kMostTiles = 6;
constexpr float kMoveDelay = 0.1f, kMoveSeconds = 0.3f;

void CardAutoMove(const CardItemStructure& card) {
    Tween::Move(card.CardObj(), card.originalPosition, kMoveSeconds).After(kMoveDelay);
}

}  // namespace

AutoPlay::AutoPlay(PlayBoard& board, MoveHistory& history, Elimination& elimination)
    : mBoard(board), mHistory(history), mElimination(elimination) {}

void AutoPlay::AutoAllay() {
    const Board& cards = mBoard.Cards();
    if (!isOn || !mBoard.TakesInput()) return;
    if (CardHelp::GetCanAllayList(cards).size() > kMostTiles || !CardHelp::CheckAllayUnbind(cards)) return;
    const CardList hint = CardHelp::GetHintPair(cards, true);
    if (hint.empty()) return;
    mHistory.ExecuteCommand(cards);
    MoveCardNode(hint[0], hint[1]);
}

void AutoPlay::MoveCardNode(const CardPtr& g1, const CardPtr& g2) {
    const Vec2i apart = g2->Cell() - g1->Cell();
    if (apart.x == 0 || apart.y == 0) return mElimination.AllayAnimation({g1, g2});

    const DragDirection direction = g2->SimulateDirection;
    const CardList line = CardMoveHelp::GetPushedLine(*g1, direction, mBoard.Cards());
    if (line.empty())
        return LogMgr::Ins().LogWarn(fmt::format("到这一步不会存在没有方向：{}", ToString(direction)));

    mBoard.MoveLine(line, IsVertical(direction) ? Vec2i(0, apart.y) : Vec2i(apart.x, 0));
    for (const CardPtr& card : line) CardAutoMove(*card);
    mBoard.activity.isLanding = true;
    mBoard.Later(kMoveDelay + kMoveSeconds, [this, g1, g2] {
        mBoard.activity.isLanding = false;
        mBoard.SetCardLayer();
        mElimination.AllayAnimation({g1, g2});
    });
}
