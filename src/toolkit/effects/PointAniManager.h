// Flies a small item from one point of the screen to another, and keeps the items for the next flights.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"

class PointAniManager : public engine::Component {
public:
    // The one created last.
    static engine::Ref<PointAniManager> GetInstance() { return mInstance; }

    // The points are in world space. The item does not show how many points it stands for.
    void PlayPointAni(int addPint, engine::Vec2 startPos, engine::Vec2 endPos);

    void Describe(engine::Fields& fields) override;

protected:
    void Created() override { mInstance = this; }

private:
    engine::Ref<engine::Node> TakeItem();

    static inline engine::Ref<PointAniManager> mInstance;

    // Where idle items wait.
    engine::Ref<engine::Node> mAniCache;
    std::shared_ptr<engine::Template> mPointAniTemplate;
    std::vector<engine::Ref<engine::Node>> mPointAniCacheStack;
};
