// The board of tiles, the centres of its cells, and the plain ways to copy and change it.
#pragma once

#include "puzzle/rules/CardItemStructure.h"
#include "puzzle/rules/Grid.h"

// An empty cell holds null. Copying a Board shares its tiles; `Snapshot` does not.
using Board = Grid<CardPtr>;
// The centre of every cell in board-local units, y up.
using CellCentres = Grid<engine::Vec2>;

// The centres of a board that is centred on `centre`.
CellCentres MakeCellCentres(int width, int height, engine::Vec2 cellSize, engine::Vec2 centre = {0, 0});

// A layer of a level as it is played: the arranged tiles without the records of its empty cells.
Board MakeBoard(const std::vector<int>& layout, const std::vector<int>& keys);

// A deep copy without scene objects or hint directions, as undo keeps it.
Board Snapshot(const Board& board);

// Moves a line, listed from the dragged tile to the leading one. Leaves `originalPosition` to the caller.
void ShiftLine(Board& board, const CardList& line, engine::Vec2i shift);

// Empties the cell of every listed tile.
void RemoveCards(Board& board, const CardList& cards);
