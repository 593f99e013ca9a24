/*
 * Places the active children in cells, all three directions being treated as a grid. Arrange first
 * measures columns and rows, then the whole block, then may resize the node, and only then
 * positions the children, since the alignment depends on the node's final size.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace engine {

void LayoutGroup::Arrange() {
    const Ref<Node> node = GetNode();
    std::vector<Ref<Node>> children = node->Children();
    std::erase_if(children, [](const Ref<Node>& child) { return !child->IsActive(); });
    if (children.empty()) return;

    // A row and a column are grids too. Each column is as wide, and each row as high, as its largest child.
    size_t columns = mDirection == Direction::Column ? 1 : children.size();
    if (mDirection == Direction::Grid) columns = std::clamp<size_t>(mColumns, 1, children.size());
    // The row count rounds up: 7 children in 3 columns need 3 rows.
    std::vector<float> widths(columns), heights((children.size() + columns - 1) / columns);
    for (size_t i = 0; i < children.size(); ++i) {
        widths[i % columns] = std::max(widths[i % columns], children[i]->Size().x);
        heights[i / columns] = std::max(heights[i / columns], children[i]->Size().y);
    }
    // Starts one gap short because the loops add a gap after every cell: widths 10 and 20 with
    // spacing 5 give 35.
    Vec2 block = -mSpacing;
    for (const float width : widths) block.x += width + mSpacing.x;
    for (const float height : heights) block.y += height + mSpacing.y;

    const bool isRow = mDirection == Direction::Row;
    // Fitting changes the width of a row, but the height of a column or a grid.
    if (mFit) node->SetSize(isRow ? Vec2(block.x, node->Size().y) : Vec2(node->Size().x, block.y));
    const Rect rect = node->LocalRect();
    // Start, center and end become 0, 0.5 and 1 of the spare room.
    const float along = static_cast<float>(mAlign) / 2;
    const Vec2 spare = (rect.Size() - block) * (isRow ? Vec2(along, 0.5f) : Vec2(0.5f, along));

    // The top left of the block; y falls from row to row.
    Vec2 corner(rect.x + spare.x, rect.Max().y - spare.y);
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2 cell(widths[i % columns], heights[i / columns]);
        // Subtracting the child's own centre puts its middle, not its origin, in the middle of the
        // cell.
        children[i]->SetPosition(corner + Vec2(cell.x, -cell.y) / 2.0f - children[i]->LocalRect().Center());
        corner.x += cell.x + mSpacing.x;
        if ((i + 1) % columns == 0) corner = {rect.x + spare.x, corner.y - cell.y - mSpacing.y};
    }
}

void LayoutGroup::Describe(Fields& fields) {
    fields.Choice("direction", mDirection, {"row", "column", "grid"});
    fields.Choice("align", mAlign, {"start", "center", "end"});
    fields("spacing", mSpacing);
    fields("columns", mColumns);
    fields("fit", mFit);
}

}  // namespace engine
