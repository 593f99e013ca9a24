/*
 * Shows a long grid through a small pool of cell nodes. SetCount sizes the content for all lines;
 * Layout turns the scroll position into a range of indices, frees the cells outside it and has
 * Show place and fill those that no cell holds yet. A cell without an index is spare, and spares
 * are reused before another is instantiated.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

namespace engine {

void RecyclingList::SetCount(int count) {
    mCount = std::max(count, 0);
    // Rounds up: 10 items in 3 columns take (10 + 2) / 3 = 4 lines.
    const int lines = (mCount + mColumns - 1) / mColumns;
    Content()->SetSizeDelta({0, std::max(lines * Pitch().y - mSpacing.y, 0.0f) + 2 * mPadding});
    // Scrolling to the present distance clamps it to the new height, in case the list got shorter.
    ScrollTo(DistanceFromTop());
    // Show skips an index that a cell already holds, so all are dropped to have the cells filled
    // anew.
    for (Cell& cell : mCells) cell.index.reset();
    Redraw();
}

void RecyclingList::ScrollToLine(int line, float seconds) {
    mScroll.Kill();
    const float distance = line * Pitch().y;
    if (seconds <= 0) return ScrollTo(distance);
    mScroll = Tween::Value(this, DistanceFromTop(), distance, seconds, Bind(this, &ScrollView::ScrollTo));
}

void RecyclingList::OnBeginDrag(const PointerEvent& event) {
    mScroll.Kill();
    ScrollView::OnBeginDrag(event);
}

void RecyclingList::Describe(Fields& fields) {
    fields("cell", mCellTemplate);
    fields("columns", mColumns);
    fields("spacing", mSpacing);
    fields("padding", mPadding);
}

void RecyclingList::Created() {
    if (!mCellTemplate || mColumns < 1 || Pitch().y <= 0)
        throw TemplateError("a list needs columns and a cell with a size");
    SetContent(Node::Create("Content", GetNode()));
    Content()->SetPlacement({.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}});
}

void RecyclingList::Layout() {
    if (!Content()) return;
    const float top = DistanceFromTop() - mPadding;
    // Bounded as a float: a tiny pitch gives lines that no int holds.
    const auto indexAt = [&](float line) {
        return static_cast<int>(std::fmin(std::fmax(line * mColumns, 0.0f), mCount));
    };
    // With a pitch of 100, 3 columns, top at 250 and a view 400 high, first is 2 * 3 = 6 and end
    // is 7 * 3 = 21.
    const int first = indexAt(std::floor(top / Pitch().y));
    const int end = indexAt(std::ceil((top + GetNode()->Size().y) / Pitch().y));

    // Cells are freed before Show runs, so that it finds them as spares. An empty index compares
    // below any number and is merely reset again.
    for (Cell& cell : mCells) {
        if (cell.index < first || cell.index >= end) cell.index.reset();
    }
    for (int index = first; index < end; ++index) Show(index);
    for (const Cell& cell : mCells) cell.node->SetActive(cell.index.has_value());
}

Vec2 RecyclingList::Pitch() const { return mCellTemplate->Root()->Size() + mSpacing; }

void RecyclingList::Show(int index) {
    const auto holding = [this](std::optional<int> wanted) {
        return std::find_if(mCells.begin(), mCells.end(),
                            [&](const Cell& cell) { return cell.index == wanted; });
    };
    if (holding(index) != mCells.end()) return;
    const auto spare = holding(std::nullopt);
    Cell& cell =
        spare != mCells.end() ? *spare : mCells.emplace_back(Cell{mCellTemplate->Instantiate(Content())});
    cell.index = index;

    const Vec2 pitch = Pitch();
    const Vec2 center((index % mColumns - (mColumns - 1) / 2.0f) * pitch.x,
                      -mPadding - index / mColumns * pitch.y - (pitch.y - mSpacing.y) / 2);
    cell.node->SetAnchors({0.5f, 1}, {0.5f, 1});
    // Subtracting the rectangle's centre makes the placement independent of the cell's pivot.
    cell.node->SetAnchoredPosition(center - cell.node->LocalRect().Center());
    cell.node->SetActive(true);
    if (mFill) mFill(index, cell.node);
}

}  // namespace engine
