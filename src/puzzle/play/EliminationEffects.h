// What is seen while a pair is being eliminated, in each of the styles.
#pragma once

#include <vector>

#include "puzzle/play/PlayBoard.h"

// Players only ever see the last; the debug panel selects the first four too.
enum class EliminationStyle { MeetAtCentre = 1, Shake, Collide, Flash, Connect, PlainFlash, Beam };

class EliminationEffects {
public:
    // When the pair is to leave the board, and where bursts mark that moment.
    struct Ending {
        float seconds = 0;
        std::vector<engine::Vec2> bursts;
    };

    EliminationEffects(engine::Ref<engine::Node> root, PlayBoard& board);

    Ending Play(EliminationStyle style, const CardItemStructure& g1, const CardItemStructure& g2);
    void OpenAllayEffect(engine::Vec2 effectPos);

private:
    Ending Beam(const CardItemStructure& g1, const CardItemStructure& g2);
    Ending MeetAtCentre(const CardItemStructure& g1, const CardItemStructure& g2) const;
    Ending Collide(const CardItemStructure& g1, const CardItemStructure& g2) const;
    Ending Connect(const CardItemStructure& g1, const CardItemStructure& g2) const;
    bool CheackObstacleBetweenTwoCard(const CardItemStructure& g1, const CardItemStructure& g2) const;

    engine::Ref<engine::Node> mRoot;
    PlayBoard& mBoard;
};
