/*
 * Turns a level-table row into boards in play. Build walks the row's layers in order: each becomes
 * a Board, gets its props, joins the play board, is checked for the log and is tweened in. The end
 * of the last layer's tween clears isDealing and registers input, so play opens from that callback
 * and not when Build returns. The scale is set after the loop, since it is read off the play
 * board's current cards.
 */
#include "game/play/LevelBuilder.h"

#include <algorithm>
#include <iterator>

#include "engine/Random.h"
#include "game/GameModel.h"
#include "game/play/LevelDiagnostics.h"

using namespace engine;
using QXExcelDataClass::chapterItem;

namespace {

// By the number of cells along a side, from 1.
constexpr float kLayoutScale[] = {1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.1f, 1.1f, 1.0f, 1.0f, 1.0f};

// Props are there to be earned once: a level played before has none, and a retry has those still missing.
void DealProps(const Board& cards, const chapterItem& row) {
    const GameModel& model = GameModel::Ins();
    if (model.CurLevelID() < model.mCurMaxLevelID()) return;
    CardList candidates;
    std::copy_if(cards.begin(), cards.end(), std::back_inserter(candidates),
                 [](const CardPtr& card) { return card && card->canAllay; });

    const auto deal = [&](int propType, int count) {
        for (; count > 0 && !candidates.empty(); --count) {
            const auto drawn =
                candidates.begin() + Random::Shared().Range(0, static_cast<int>(candidates.size()));
            (*drawn)->propType = propType;
            // An erased tile cannot be drawn again, so it holds one prop at most, and the second
            // deal draws from what the first has left. When the tiles run out, the rest of the
            // count is dropped.
            candidates.erase(drawn);
        }
    };
    // With 3 in the row and 1 already earned, 2 are dealt; a difference of zero or less deals
    // none.
    deal(CardItemStructure::kHintProp, row.matrixPropCard[0] - model.CurGetPropOneNum());
    deal(CardItemStructure::kSecondProp, row.matrixPropCard[1] - model.CurGetPropTwoNum());
}

}  // namespace

void LevelBuilder::Build(const chapterItem& row) {
    const GameModel& model = GameModel::Ins();
    PlayBoard& board = mPuzzle.board;
    board.Pools().CreateCardPool(model.CardSize(), model.CardSkin());
    board.activity.isDealing = true;

    std::vector<Board> layers;
    for (size_t i = 0; i < row.matrixLayerParam.size(); ++i) {
        layers.push_back(CreateCardMatrix(row, i));
        CheckIsEffectiveBoard(layers.back(), model.CurLevel());
        StartLayoutAnim(i + 1 == row.matrixLayerParam.size());
    }
    printCard(layers);

    mArea.CreateOperationAreaBox();
    mArea.CreateGrid();
    AdjustLayoutScale();
    mPuzzle.propBar.Show(true);
    mPuzzle.propBar.UpdatePropUI();
}

Board LevelBuilder::CreateCardMatrix(const chapterItem& row, size_t layer) {
    Board cards = MakeBoard(row.matrixCardLayout[layer], row.matrixFixedCardLayout);
    DealProps(cards, row);
    mPuzzle.board.AddLayer(cards);
    return cards;
}

void LevelBuilder::StartLayoutAnim(bool isLast) {
    PlayBoard& board = mPuzzle.board;
    // The cards are captured by copy, because the loop in Build may have added further layers by
    // the time this tween ends.
    const auto onDone = [this, isLast, cards = board.Cards()] {
        CardLook::SetMask(cards, !isLast);
        if (!isLast) return;
        mPuzzle.board.activity.isDealing = false;
        mPuzzle.board.SetNumberPair();
        mPuzzle.input.RegisterCardEvent();
    };
    DealIn::StartGameTween(board.Cards(), Guard(board.Life(), onDone), mStartTweenType, board.Centres());
}

void LevelBuilder::AdjustLayoutScale() const {
    const Board& cards = mPuzzle.board.Cards();
    // The longer side picks the scale: a 7 by 5 board reads entry 6, which is 1.1.
    const float scale = kLayoutScale[std::max(cards.Width(), cards.Height()) - 1];
    mPuzzle.board.SetScale(scale);
    mArea.SetScale(scale);
}

Vec2i LevelBuilder::AdjustWidthHeight(Vec2i size) {
    size = {std::clamp(size.x, 3, 12), std::clamp(size.y, 4, 12)};
    // The cell count is odd just when both sides are, and one more cell on a side makes it even: 5
    // by 7 becomes 6 by 7, and 5 by 5 becomes 6 by 5. An odd side is at most 11 after the clamp,
    // so the result stays within 12.
    if (size.x * size.y % 2 == 1) ++(size.y < size.x ? size.y : size.x);
    return size;
}
