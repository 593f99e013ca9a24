// The rules of the puzzle: which tiles pair, what the hint is, and how boards are laid out.
//
// Callers act on the first pairs of a list, so the order of every scan is part of the rules. No rule
// reads a tile's object: where a dragged tile stands is passed in.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "puzzle/rules/Board.h"
#include "puzzle/rules/CommonConfig.h"

class CardHelp {
public:
    // True for the levels' fixed layouts; false is the debug panel's random layout mode.
    static inline bool isFixedInit = true;

    // --- Matching (CardHelpMatch.cpp) ---

    // Only the cells between the two are read from the board, so neither needs to be on it.
    static bool CheckTwocanAllay(const CardPtr& g1, const CardPtr& g2, const Board& board);
    // The pair list of all facing pairs: those in rows, then those in columns.
    static CardList CheckCanAutoAllayCard(const Board& board);
    // The partners (not a pair list) that a tile placed at its cell has across a move in `dir`.
    static CardList CheckMovecanAllay(const CardPtr& g1, const Board& board, DragDirection dir);
    // The pairs across the move of a line that is still in its old cells and is held `movePos` away.
    static CardList CheckListCanAllay(const CardList& line, const Board& board, const CellCentres& centres,
                                      engine::Vec2 movePos);
    // The pairs past the two ends of a line. With `dir` None the axis is that of `movePos`.
    static CardList CheckOtherDirectionAllayCard(const CardList& line, const Board& board, DragDirection dir,
                                                 engine::Vec2 movePos = {0, 0});
    static void GetCardAtTheEndOfTheMovingCard(DragDirection dir, const Board& board, const CardList& line,
                                               CardList& pairs);
    // The tile farthest in `dir`. The line must not be empty.
    static CardPtr GetMoveCardsLastCardByDir(DragDirection dir, const CardList& line);
    // The pairs across the move of a line that has already been moved on the board.
    static CardList CheckListCanAllayByDir(const CardList& line, const Board& board, DragDirection dir);
    static CardList CheckOneCardcanAllayAllDir(const CardPtr& g1, const Board& board, DragDirection dir);
    static bool IsAllClear(const Board& board);
    // The matchable tiles, column by column.
    static CardList GetCanAllayList(const Board& board);

    // --- Geometry (CardHelpGeometry.cpp) ---

    // Ties go to the vertical axis, and the zero vector is Down.
    static DragDirection GetVectorDirection(engine::Vec2 pos, bool ignoreDis = false);
    // A new record with the tile's face on the cell nearest to `position`; ties go to the lower index.
    static CardPtr GetClosestCell(const CardPtr& card, const CellCentres& centres, engine::Vec2 position);
    // A pointer position in the space of the canvas above a screen's root, or `pos` when there is none. The
    // one operation that needs a scene (CardHelpCanvas.cpp).
    static engine::Vec2 ExchangePosition(const engine::Ref<engine::Node>& viewRoot, engine::Vec2 pos);

    // --- Hints (CardHelpHints.cpp). The searches write `SimulateDirection` on the partners they find. ---

    // Every pair that faces or is one drag away; the first is the hint. `onePair` stops after one tile's.
    static CardList GetHintPair(const Board& cards, bool onePair);
    // The distinct pairs within reach, each as its two cell numbers (x + y * width), the lower first.
    static std::vector<std::array<int, 2>> GetNumberPair(const Board& board);
    static CardList SimulateCanAllayList(const CardPtr& item, const Board& cards);
    // The pairs that a tile makes to its right and below it.
    static CardList CheckOneCardcanAllay(const CardPtr& g1, const Board& list);
    // Removes the pairs of a line that has been moved, and every chain wave after them.
    static void SimulationAllayCards(Board& copyList, const CardList& moveList, DragDirection dir);
    // Whether always taking the first hint clears the board. False does not prove that nothing else would.
    static bool CheckAllayUnbind(const Board& list);

    // --- Layouts (CardHelpLayouts.cpp). `cardSkin` is true for mahjong faces and false for fruit. ---

    // A record for every cell, empty ones included. Throws on an unknown key or too few keys.
    static Board GetCardArrange(const std::vector<int>& cardLayoutConfig,
                                const std::vector<int>& cardFixedLayoutConfig);

    // Random boards with `pair` adjacent equal pairs, or the last attempt when that is out of reach.
    static Board GetLegalCardArray(int x, int y, int pair, int barrierNum, int blank, bool cardSkin);
    static Grid<int> GetCardAllangeLegal(int x, int y, int pair, int barrierNum, int blank, bool cardSkin);
    static void RandomComposeArray(Grid<int>& list, std::vector<int>& pathList, int minPair);
    static void AdjuctMinPair(Grid<int>& list, int minPair);

    // The same over the cell codes of a layout: 1 is dealt a key, 0 is empty, -1 is a barrier.
    static Board GetArrayByConfigData(const std::vector<int>& cardLayoutConfig,
                                      const std::vector<int>& mahjongTypeConfig, int pairNum, bool cardSkin);
    static void LegcalRandomComposeArray(const std::vector<engine::Vec2i>& cardMatrixPoint,
                                         const std::vector<int>& cardLayoutConfig, Board& cardArray,
                                         int pairNum, const std::vector<int>& mahjongTypeConfig);

    static void SetCardArrayData(int type, int matrixX, int matrixY, Board& cardArray);
    // Counts adjacent equal pairs in one sweep.
    static int GetCardArrayPair(const Board& cardArray);
    static bool ContainsPos(int x, int y, const std::vector<engine::Vec2i>& list);
    // An equal tile in another row and another column, or a new empty record.
    static CardPtr GetOtherSameValue(const Board& cardArray, const CardPtr& card);
    // Logs an error and answers null for an unknown key.
    static const CardResStruct* getCardRes(int key);
    static bool CheckEqual(const CardResStruct* g1, const CardResStruct* g2);
    // Empties the list into a shuffled one.
    static std::vector<std::string> DisruptOrder(std::vector<std::string>& list);
};
