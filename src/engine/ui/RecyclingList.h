// A vertical scrolling grid that keeps only the cells in view and has its owner fill each as it appears.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"

namespace engine {

class Template;

class RecyclingList : public ScrollView {
public:
    using FillCell = std::function<void(int index, Ref<Node> cell)>;

    void SetFillCell(FillCell fill) { mFill = std::move(fill); }
    int Count() const { return mCount; }
    // Every cell in view is filled again before the frame is drawn.
    void SetCount(int count);
    // Brings a line to the top, as far as the list goes; at once unless `seconds` is above 0.
    void ScrollToLine(int line, float seconds);

    void OnBeginDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void Created() override;
    void Layout() override;

private:
    struct Cell {
        Ref<Node> node;
        std::optional<int> index;
    };

    Vec2 Pitch() const;
    void Show(int index);

    std::shared_ptr<Template> mCellTemplate;
    int mColumns = 1;
    Vec2 mSpacing{0, 0};
    // Above the first line and below the last.
    float mPadding = 0;
    int mCount = 0;
    FillCell mFill;
    std::vector<Cell> mCells;
    Tween mScroll;
};

}  // namespace engine
