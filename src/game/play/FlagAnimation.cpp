/*
 * Pops a flag by swelling and settling its scale, and resets it on hiding.
 */
#include "game/play/FlagAnimation.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

using namespace engine;

Tween PopFlag(const Ref<Node>& flag) {
    flag->SetActive(true);
    return Tween::Scale(flag, 1.2f, 0.3f).After(0.1f).Then(Tween::Scale(flag, 1.0f, 0.4f).After(0.2f));
}

void HideFlag(const Ref<Node>& flag) {
    const Ref<Image> image = flag->Get<Image>();
    // A tween still running would overwrite the values set below.
    Tween::KillAll(flag);
    Tween::KillAll(image);
    image->SetColor(Color::White());
    flag->SetScale(1);
    flag->SetActive(false);
}
