// One cell of the level select: passed, the next to pass, or locked.
#pragma once

#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BarrierOptionItemView : public engine::Component {
public:
    // Cells are recycled, so this sets everything that any state changes.
    void SetData(int levelID);
    void SetStarCount(int starNum);

    void Describe(engine::Fields& fields) override;

private:
    void ShowGrayStars();

    engine::Ref<engine::Image> lockImg, eventImg;
    engine::Ref<engine::Text> barrierTxt, timeTxt;
    engine::Ref<engine::Image> star1, star2, star3;
    engine::Ref<engine::Node> startContent;
    std::shared_ptr<engine::Sprite> passedFace, passingFace;
};
