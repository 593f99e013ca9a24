// The board in play and the layers behind it, with their tile objects, and all that is under way on it.
//
// Whatever is scheduled for a board goes through `Later`, or is tied to `Life`. Taking the tiles away
// ends that life, so work meant for one board cannot reach the next.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "puzzle/play/CardLook.h"
#include "puzzle/play/CardPools.h"

class PlayBoard {
public:
    static constexpr int kMaxLayers = 5;

    // What is under way. It is forgotten together with the scheduled work that would have ended it.
    struct Activity {
        bool isDealing = false;
        // Tiles are on their way to an elimination: a line settling, or the bomb's flight.
        bool isLanding = false;
        // The pairs whose elimination is being shown.
        int hintProtect = 0;
        // Chain waves are pending.
        bool autoAllayProtect = false;
        // The guide's error flag is showing.
        bool isVibrateProtect = false;
        // The tile of the open press, and the older and the newer selected tile.
        CardPtr curDragCard, clickOne, clickTwo;
    };

    explicit PlayBoard(const engine::Ref<engine::Node>& root);

    const Board& Cards() const { return mShowCardList; }
    const CellCentres& Centres() const { return mCardOriginalPositon; }
    // The next board is the last.
    const std::vector<Board>& WaitingLayers() const { return mCardLayerList; }
    bool Holds(const CardPtr& card) const;
    // The cell whose centre is at the point, or else (0, 0).
    engine::Vec2i GetMatrixPosByLocalPos(engine::Vec2 localPos) const;
    engine::Vec2 CellSize() const { return mCellSize; }
    engine::Vec2 CenterPoint() const { return mCenterPoint->Position(); }

    const CardLook& Look() const { return mLook; }
    CardPools& Pools() { return mPools; }
    const CardPools& Pools() const { return mPools; }
    // All containers share one space, the board's.
    const engine::Ref<engine::Node>& Container(int layer) const { return mCardContent.at(layer); }
    void SetScale(float scale) const;

    // An elimination is coming or being shown.
    bool IsResolving() const;
    // Nothing is under way, so a press or a prop may change the board.
    bool IsAtRest() const { return !IsResolving() && !activity.isDealing && !activity.curDragCard; }
    bool TakesInput() const { return IsAtRest() && !isGameOver; }

    // Puts a layer over those added before; it is the board in play until another covers it.
    void AddLayer(Board cards);
    // Replaces the board in play with the one behind it.
    void RaiseNextLayer();
    // Replaces the board in play with a copy of a snapshot.
    void ReturnToLayoutByCards(const Board& snapshot);
    // Takes away every layer, and the effects still showing.
    void ClearCardDesktop();

    // Changes the cells and resting places of a line; its objects are left to catch up.
    void MoveLine(const CardList& line, engine::Vec2i shift);
    // Puts the same tiles in other cells, at once.
    void Rearrange(Board cards);
    void Remove(const CardPtr& card);
    // Stops the object and puts it on its cell.
    static void Settle(const CardItemStructure& card);
    // Restores the drawing order and the names of the objects.
    void SetCardLayer() const;
    void SetNumberPair() const;

    // A copy of a template in a layer's container, or in a higher one if tiles would cover it there.
    engine::Ref<engine::Node> AddEffect(const std::string& path, int layer, engine::Vec2 position);

    const engine::Object* Life() const { return &mLife; }
    void Later(float delay, std::function<void()> work, const std::string& tag = {}) const;
    // Now, or as soon as the eliminations under way are over.
    void WhenResolved(std::function<void()> work) const;
    void CancelWork();

    Activity activity;
    bool isGameOver = false;
    bool isPlayingReview = false;

private:
    int LayerIndex() const { return static_cast<int>(mCardLayerList.size()); }
    CellCentres GetOrigionPosition(const Board& cards) const;
    void CreateObjects();
    void ClearCurLayerList();

    CardLook mLook;
    CardPools mPools;
    std::array<engine::Ref<engine::Node>, kMaxLayers> mCardContent;
    engine::Ref<engine::Node> mCenterPoint, mNumberPair;

    Board mShowCardList;
    CellCentres mCardOriginalPositon;
    std::vector<Board> mCardLayerList;
    std::vector<CellCentres> mCardOrigionLayerList;
    engine::Vec2 mCellSize{0, 0};
    std::vector<engine::Ref<engine::Node>> mEffects;
    engine::Lifetime mLife;
};
