#include "toolkit/effects/PointAniManager.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

constexpr float kFlightSeconds = 0.5f;

}  // namespace

void PointAniManager::Describe(Fields& fields) {
    fields("mAniCache", mAniCache);
    fields("mPointAniTemplate", mPointAniTemplate);
}

void PointAniManager::PlayPointAni(int, Vec2 startPos, Vec2 endPos) {
    const Ref<Node> item = TakeItem();
    item->SetWorldPosition(startPos);
    Tween::MoveInWorld(item, endPos, kFlightSeconds).OnComplete(Guard(this, [this, item] {
        item->SetParent(mAniCache);
        item->SetActive(false);
        mPointAniCacheStack.push_back(item);
    }));
}

Ref<Node> PointAniManager::TakeItem() {
    if (mPointAniCacheStack.empty()) return mPointAniTemplate->Instantiate(GetNode());

    const Ref<Node> item = mPointAniCacheStack.back();
    mPointAniCacheStack.pop_back();
    item->SetPlacement(mPointAniTemplate->Root()->GetPlacement());
    item->SetParent(GetNode());
    item->SetActive(true);
    return item;
}
