// How the play screen opens: the logo leaves, the doors part, the bars slide in and their buttons pop up.
#pragma once

#include <functional>

#include "puzzle/play/PropBar.h"

class OpeningAnimation {
public:
    OpeningAnimation(const engine::Ref<engine::Node>& root, const PropBar& props);

    // `buildLevel` runs as the doors begin to part. An opening still under way is dropped.
    void OpenDoorAnim(std::function<void()> buildLevel);

private:
    void EnterGameMainSceneAnim();

    const PropBar& mProps;
    engine::Ref<engine::Node> doorBg, logoBg, flowerBg, topBg, bottomBg, mMoreButton;
    engine::Lifetime mLife;
};
