// A rectangle of values indexed (column, row), with row 0 on top.
#pragma once

#include <cassert>
#include <vector>

#include "engine/Math.h"

// Cells lie in one vector, row after row, so walking along a row visits neighbours in memory.
template <class T>
class Grid {
public:
    Grid() = default;
    // Cells start value-initialised: numbers are 0 and shared pointers are null.
    Grid(int width, int height) : mWidth(width), mHeight(height), mCells(width * height) {}

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    bool Contains(int x, int y) const { return x >= 0 && x < mWidth && y >= 0 && y < mHeight; }
    bool Contains(engine::Vec2i cell) const { return Contains(cell.x, cell.y); }

    // Cells outside the grid are not handled, so callers test Contains first.
    T& operator()(int x, int y) { return mCells[Index(x, y)]; }
    const T& operator()(int x, int y) const { return mCells[Index(x, y)]; }
    T& operator[](engine::Vec2i cell) { return (*this)(cell.x, cell.y); }
    const T& operator[](engine::Vec2i cell) const { return (*this)(cell.x, cell.y); }

    // Every cell, row by row from the top.
    auto begin() { return mCells.begin(); }
    auto end() { return mCells.end(); }
    auto begin() const { return mCells.begin(); }
    auto end() const { return mCells.end(); }

    // Compares sizes and then cells; for shared pointers that means the same objects, not equal
    // contents.
    bool operator==(const Grid&) const = default;

private:
    int Index(int x, int y) const {
        // Without this check, x = 5 on a grid 5 wide would quietly read the first cell of the next
        // row; assert is gone when NDEBUG is defined.
        assert(Contains(x, y));
        return x + y * mWidth;
    }

    int mWidth = 0;
    int mHeight = 0;
    std::vector<T> mCells;
};
