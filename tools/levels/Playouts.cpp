/*
 * Both functions play on a snapshot, so that one board can be played many times, and go on until
 * no move is offered.
 */
#include "Playouts.h"

#include "puzzle/rules/CardHelp.h"
#include "puzzle/rules/Moves.h"

HintedPlay PlayByHints(const Board& board) {
    HintedPlay play;
    Board copy = Snapshot(board);
    while (const std::optional<Drag> drag = HintedDrag(copy)) {
        const Landing landing = PlayDrag(copy, *drag).value();
        size_t tiles = landing.eliminated.size();
        for (const CardList& wave : landing.waves) tiles += wave.size();
        // Two tiles landed and one wave of two make four tiles, so 2 pairs.
        play.pairsByMove.push_back(tiles / 2);
        play.waves += landing.waves.size();
        play.doubles += landing.eliminated.size() > 2;
    }
    for (const CardPtr& card : CardHelp::GetCanAllayList(copy)) play.stuck.push_back(card->initID);
    return play;
}

int CountRandomClears(const Board& board, int playouts, engine::Random& random) {
    int clears = 0;
    for (int i = 0; i < playouts; ++i) {
        Board copy = Snapshot(board);
        // The drags are listed anew after each move, since it changes the board. An empty list
        // means a cleared board or a dead end, which IsAllClear tells apart.
        for (std::vector<Drag> drags; !(drags = PairingDrags(copy)).empty();) {
            PlayDrag(copy, drags[random.Range(0, static_cast<int>(drags.size()))]);
        }
        clears += CardHelp::IsAllClear(copy);
    }
    return clears;
}
