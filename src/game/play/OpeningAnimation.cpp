#include "game/play/OpeningAnimation.h"

#include "engine/tween/Tween.h"

using namespace engine;

namespace {

// Where a piece starts and ends, and how long it takes.
struct Way {
    Vec2 from, to;
    float seconds;
};

constexpr Way kLogo{{0, 0}, {0, 1000}, 0.8f};
constexpr Way kFlower{{0, -200}, {0, -600}, 0.8f};
constexpr Way kLeftDoor{{-180, 0}, {-800, 0}, 1.5f};
constexpr Way kRightDoor{{180, 0}, {800, 0}, 1.5f};
constexpr Way kTopBar{{0, 326}, {0, -88}, 1};
constexpr Way kBottomBar{{0, -200}, {0, 225}, 1};
constexpr float kDoorLinger = 0.1f, kButtonSeconds = 0.2f;

Tween Slide(const Ref<Node>& piece, const Way& way, const Object& life) {
    piece->SetActive(true);
    piece->SetPosition(way.from);
    return Tween::Move(piece, way.to, way.seconds).TiedTo(&life);
}

}  // namespace

OpeningAnimation::OpeningAnimation(const Ref<Node>& root, const PropBar& props)
    : mProps(props),
      doorBg(root->Keyed("doorBg")),
      logoBg(root->Keyed("logoBg")),
      flowerBg(root->Keyed("flowerBg")),
      topBg(root->Keyed("topBg")),
      bottomBg(root->Keyed("bottomBg")),
      mMoreButton(root->Find("TopGroup/TopBg/moreButton")) {}

void OpeningAnimation::OpenDoorAnim(std::function<void()> buildLevel) {
    mLife.Renew();
    doorBg->SetActive(true);
    // The bars slide in as the doors part. Until then the doors hide them, and the frame that closes the
    // doors, which draws the whole window, need not also draw the bars' text.
    topBg->SetActive(false);
    bottomBg->SetActive(false);
    doorBg->Find("DoorLeft")->SetPosition(kLeftDoor.from);
    doorBg->Find("DoorRight")->SetPosition(kRightDoor.from);

    Slide(flowerBg, kFlower, mLife).OnComplete([this] { flowerBg->SetActive(false); });
    Slide(logoBg, kLogo, mLife).OnComplete([this, buildLevel] {
        logoBg->SetActive(false);
        EnterGameMainSceneAnim();
        buildLevel();
    });
}

void OpeningAnimation::EnterGameMainSceneAnim() {
    Slide(doorBg->Find("DoorRight"), kRightDoor, mLife);
    Slide(doorBg->Find("DoorLeft"), kLeftDoor, mLife)
        .Then(Tween::Pause(doorBg.Get(), kDoorLinger))
        .OnComplete([this] { doorBg->SetActive(false); });

    Slide(bottomBg, kBottomBar, mLife);
    Tween previous = Slide(topBg, kTopBar, mLife);
    for (const Ref<Node>& button :
         {mMoreButton, mProps.Group(Prop::Hint), mProps.Group(PropBar::SecondProp())}) {
        button->SetScale(0);
        previous = previous.Then(Tween::Scale(button, 1.0f, kButtonSeconds));
    }
}
