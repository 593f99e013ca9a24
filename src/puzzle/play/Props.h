// What the four prop buttons do. A press that is refused shows no message.
#pragma once

#include "puzzle/play/Reshuffle.h"
#include "puzzle/play/TileInput.h"

class Props : public engine::Object {
public:
    Props(PlayHost& host, PlayBoard& board, MoveHistory& history, PropBar& bar, Elimination& elimination,
          TileInput& input);

    // Tints the first pair that can be made.
    void OnHintPairClick();
    // Takes the newest step back.
    void OnBackoutClick();
    // Deals the movable tiles anew over their cells.
    void ResetClick();
    // Eliminates a random pair wherever its tiles lie. It is free.
    void ZhaDanClick();

    // The reshuffle itself, as a dead end orders it too: no price, and no snapshot.
    void ResetCard();

private:
    void RevocationCommand();
    void PlayBackoutAnim(const ReviewLayoutDt& record) const;

    PlayHost& mHost;
    PlayBoard& mBoard;
    MoveHistory& mHistory;
    PropBar& mBar;
    Elimination& mElimination;
    TileInput& mInput;
};
