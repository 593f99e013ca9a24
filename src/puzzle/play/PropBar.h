// The prop buttons' stocks, and the props that tiles carry to them.
#pragma once

#include "puzzle/play/MoveHistory.h"
#include "puzzle/play/PlayBoard.h"
#include "puzzle/play/PlayHost.h"

class PropBar {
public:
    PropBar(engine::Ref<engine::Node> root, PlayHost& host, PlayBoard& board, const MoveHistory& history);

    // Undo with fixed layouts, reset with random ones.
    static Prop SecondProp();
    // The button with its stock and caption.
    engine::Ref<engine::Node> Group(Prop prop) const;
    // Shows the hint's button and the second prop's, or none.
    void Show(bool shown) const;
    void UpdatePropUI() const;

    // False when the stock is empty.
    bool Spend(Prop prop);
    // Collects the prop of a tile that is about to leave the board.
    void checkAllayCardType(const CardItemStructure& card);
    // Takes back the props collected since the snapshot, even if that leaves a stock below zero.
    void BackoutPropNum(const Board& snapshot);

private:
    void Gain(Prop prop, int count);
    void CheckPropAnimation(const CardItemStructure& card, Prop prop);

    engine::Ref<engine::Node> mRoot;
    PlayHost& mHost;
    PlayBoard& mBoard;
    const MoveHistory& mHistory;
};
