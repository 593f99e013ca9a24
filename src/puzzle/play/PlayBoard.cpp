/*
 * Holds the tiles in play and the layers waiting behind them, and gives each tile a pooled object
 * in its layer's container. Boards and their cell centres are stacked in two parallel lists, whose
 * length also picks the container, so both must grow and shrink together. Whenever the board in
 * play is taken away, ClearCurLayerList first cancels the scheduled work and then returns the
 * objects to the pool.
 */
#include "puzzle/play/PlayBoard.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "puzzle/play/ReviewRecords.h"
#include "puzzle/rules/CardHelp.h"
#include "resources/SimpleResMgr.h"
#include "util/TimerCountHelper.h"

using namespace engine;

namespace {

constexpr float kCellTolerance = 10;
constexpr float kPollSeconds = 0.1f;

// The list must not be empty.
template <class T>
T TakeLast(std::vector<T>& list) {
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

}  // namespace

PlayBoard::PlayBoard(const Ref<Node>& root)
    : mPools(root, mLook),
      mCenterPoint(root->Find("cardGroup/CenterPoint")),
      mNumberPair(root->Find("DisuseObject/numPair")) {
    // The containers are numbered from 0 to 4; with a sixth layer, Container would throw.
    for (int i = 0; i < kMaxLayers; ++i)
        mCardContent[i] = root->Find(fmt::format("cardGroup/CardContent{}", i));
}

// False for null, for a tile already removed, and for one whose cell now holds another tile.
bool PlayBoard::Holds(const CardPtr& card) const {
    return card && mShowCardList.Contains(card->Cell()) && mShowCardList[card->Cell()] == card;
}

Vec2i PlayBoard::GetMatrixPosByLocalPos(Vec2 localPos) const {
    for (int y = 0; y < mCardOriginalPositon.Height(); ++y) {
        for (int x = 0; x < mCardOriginalPositon.Width(); ++x) {
            const Vec2 apart = mCardOriginalPositon(x, y) - localPos;
            // A centre at (100, 200) matches the point (109, 195) but not (110, 200).
            if (std::abs(apart.x) < kCellTolerance && std::abs(apart.y) < kCellTolerance) return {x, y};
        }
    }
    return {0, 0};
}

void PlayBoard::SetScale(float scale) const {
    for (const Ref<Node>& container : mCardContent) container->SetScale(scale);
}

bool PlayBoard::IsResolving() const {
    return activity.isLanding || activity.hintProtect > 0 || activity.autoAllayProtect;
}

// A width of 0 means that no board is in play, so nothing is pushed. Pushing comes first because
// it raises LayerIndex, which puts the new objects in the next container. The centres need the
// cell size, and CreateObjects needs the centres.
void PlayBoard::AddLayer(Board cards) {
    if (mShowCardList.Width() > 0) {
        mCardLayerList.push_back(std::move(mShowCardList));
        mCardOrigionLayerList.push_back(std::move(mCardOriginalPositon));
    }
    mCellSize = mPools.GetCardTemplate()->Size();
    mCardOriginalPositon = GetOrigionPosition(cards);
    mShowCardList = std::move(cards);
    CreateObjects();
}

// There must be a waiting layer. Its tiles have had their objects since AddLayer, so only the mask
// and the pair count change.
void PlayBoard::RaiseNextLayer() {
    ClearCurLayerList();
    mShowCardList = TakeLast(mCardLayerList);
    mCardOriginalPositon = TakeLast(mCardOrigionLayerList);
    CardLook::SetMask(mShowCardList, false);
    SetNumberPair();
}

// The cell centres are kept, so the snapshot must have the size of the board in play. Copying
// leaves the snapshot itself unchanged for later use.
void PlayBoard::ReturnToLayoutByCards(const Board& snapshot) {
    Board cards = isPlayingReview ? GetCopyReviewLayoutByRecordLayout(snapshot) : Snapshot(snapshot);
    ClearCurLayerList();
    mShowCardList = std::move(cards);
    CreateObjects();
    SetNumberPair();
}

void PlayBoard::ClearCardDesktop() {
    ClearCurLayerList();
    for (const Board& layer : mCardLayerList) {
        for (const CardPtr& card : layer) mPools.CardBackToPool(card);
    }
    mCardLayerList.clear();
    mCardOrigionLayerList.clear();
    for (const Ref<Node>& effect : std::exchange(mEffects, {})) {
        // Effects that have already destroyed themselves test as null here.
        if (effect) effect->Destroy();
    }
}

void PlayBoard::ClearCurLayerList() {
    CancelWork();
    for (const CardPtr& card : mShowCardList) mPools.CardBackToPool(card);
    mShowCardList = {};
}

CellCentres PlayBoard::GetOrigionPosition(const Board& cards) const {
    return MakeCellCentres(cards.Width(), cards.Height(), mCellSize, CenterPoint());
}

void PlayBoard::CreateObjects() {
    for (const CardPtr& card : mShowCardList) {
        if (!card) continue;
        const Ref<Node> object = mPools.GetCardFromPool();
        card->SetCardObj(object);
        card->originalPosition = mCardOriginalPositon[card->Cell()];
        object->SetParent(Container(LayerIndex()));
        object->SetPosition(card->originalPosition);
        // A barrier gets an object like other tiles, but a hidden one.
        object->SetActive(card->value != kBarrierKey);
        mLook.ShowFace(*card);
        CardLook::ShowPropMark(*card, card->propType);
    }
    SetCardLayer();
}

void PlayBoard::MoveLine(const CardList& line, Vec2i shift) {
    // The cells must change first, since the new resting places are looked up by cell.
    ShiftLine(mShowCardList, line, shift);
    for (const CardPtr& card : line) card->originalPosition = mCardOriginalPositon[card->Cell()];
}

void PlayBoard::Rearrange(Board cards) {
    mShowCardList = std::move(cards);
    for (const CardPtr& card : mShowCardList) {
        if (!card) continue;
        card->originalPosition = mCardOriginalPositon[card->Cell()];
        Settle(*card);
    }
    SetCardLayer();
}

// Clearing the cell makes a second call for the same tile do nothing.
void PlayBoard::Remove(const CardPtr& card) {
    if (!Holds(card)) return;
    mPools.CardBackToPool(card);
    mShowCardList[card->Cell()] = nullptr;
}

void PlayBoard::Settle(const CardItemStructure& card) {
    // A tween left running would go on to overwrite the position and scale set below.
    Tween::KillAll(card.CardObj());
    card.CardObj()->SetPosition(card.originalPosition);
    card.CardObj()->SetScale(1);
}

void PlayBoard::SetCardLayer() const {
    int index = 0;
    for (const CardPtr& card : mShowCardList) {
        if (!card) continue;
        // Empty cells use up no index, so the tiles are numbered without gaps.
        card->CardObj()->SetSiblingIndex(index++);
        card->CardObj()->SetName(fmt::format("({}-{}){}", card->MatrixX, card->MatrixY, card->Name));
    }
}

void PlayBoard::SetNumberPair() const {
    mNumberPair->Get<Text>()->SetText(fmt::format("{}对", CardHelp::GetNumberPair(mShowCardList).size()));
}

Ref<Node> PlayBoard::AddEffect(const std::string& path, int layer, Vec2 position) {
    const Ref<Node> effect =
        SimpleResMgr::Ins().Load<Template>(path)->Instantiate(Container(std::max(layer, LayerIndex())));
    effect->SetPosition(position);
    std::erase_if(mEffects, [](const Ref<Node>& other) { return !other; });
    mEffects.push_back(effect);
    return effect;
}

void PlayBoard::Later(float delay, std::function<void()> work, const std::string& tag) const {
    TimerCountHelper::In(tag, delay, {&mLife, std::move(work)});
}

// Runs the work within this call if nothing is resolving, and otherwise asks again every 0.1 s.
// The wait goes through Later, so CancelWork ends it and the work is then never run.
void PlayBoard::WhenResolved(std::function<void()> work) const {
    if (!IsResolving()) return work();
    Later(kPollSeconds, [this, work] { WhenResolved(work); });
}

// Both belong together: the cancelled work would have cleared flags such as isLanding, and without
// the reset IsResolving would stay true. The open press and the selected tiles are forgotten too.
void PlayBoard::CancelWork() {
    mLife.Renew();
    activity = {};
}
