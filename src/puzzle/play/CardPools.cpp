#include "puzzle/play/CardPools.h"

#include "engine/tween/Tween.h"
#include "resources/Pool.h"
#include "resources/PoolToolMgr.h"
#include "resources/SimpleResMgr.h"
#include "toolkit/EventListener.h"

using namespace engine;

namespace {

constexpr float kIdleSeconds = 120;

struct PoolKind {
    const char* name;
    const char* path;
};

// By size (small, large), then by skin (fruit, mahjong).
constexpr PoolKind kCardPools[2][2] = {
    {{"PlinKORAFruitCardPool", "Templates/CardItem/CardFruitsItem1"},
     {"PlinKORACahCardPool1", "Templates/CardItem/CardModelItem1"}},
    {{"PlinKORAFruitCardPoo2", "Templates/CardItem/CardFruitsItem2"},
     {"PlinKORACahCardPool2", "Templates/CardItem/CardModelItem2"}},
};
constexpr PoolKind kMaskPools[2] = {
    {"PlinKORACahCardMaskPool1", "Templates/DisuseTenplates/MoveMask1"},
    {"PlinKORACahCardMaskPool2", "Templates/DisuseTenplates/MoveMask2"},
};

std::shared_ptr<Pool> Create(const PoolKind& kind) {
    return PoolToolMgr::Ins().PoolCreatePool(kind.name, kind.path, kIdleSeconds);
}

void Clear(std::shared_ptr<Pool>& pool) {
    if (pool) std::exchange(pool, nullptr)->ClearPool();
}

}  // namespace

CardPools::CardPools(const Ref<Node>& root, const CardLook& look)
    : mLook(look),
      mCardPoolContent(root->Find("cardGroup/CardPool")),
      mCardMaskPool(root->Find("cardGroup/CardMaskPool")) {
    mCardMaskPool->SetActive(false);
}

void CardPools::CreateCardPool(bool largeTiles, bool mahjongSkin) {
    const PoolKind& kind = kCardPools[largeTiles][mahjongSkin];
    Clear(mCardPoolObj);
    mCardPoolObj = Create(kind);
    LoadCardTemplate(kind.path);
    if (!mCardMaskPoolObj) mCardMaskPoolObj = Create(kMaskPools[largeTiles]);
}

void CardPools::ClearPool() {
    Clear(mCardPoolObj);
    Clear(mCardMaskPoolObj);
}

void CardPools::LoadCardTemplate(const std::string& path) {
    mLoadedTemplate = SimpleResMgr::Ins().Load<Template>(path);
    mCsrdModelTemplate = mLoadedTemplate->Root();
}

Ref<Node> CardPools::GetCardFromPool() { return mCardPoolObj->Spawn(); }

void CardPools::CardBackToPool(const CardPtr& card) {
    if (!card || !card->CardObj()) return;
    const Ref<Node> object = card->CardObj();
    card->propType = CardItemStructure::kNoProp;
    CardLook::ShowPropMark(*card, card->propType);
    CardLook::CardShowColor(card, CardLook::Tint::White);
    mLook.Deselect(card);
    object->Find("mask")->SetActive(false);
    if (const auto listener = card->EventObj->Get<EventListener>()) listener->Destroy();
    card->SetCardObj({});

    Tween::KillAll(object);
    object->SetParent(mCardPoolContent);
    object->SetScale(1);
    mCardPoolObj->UnSpawn(object);
}

Ref<Node> CardPools::GetCardMaskFromPool() {
    const Ref<Node> mask = mCardMaskPoolObj->Spawn();
    mask->SetActive(true);
    mask->SetParent(mCardMaskPool);
    mask->Get<Image>()->SetHitTarget(false);
    mask->SetScale(1);
    return mask;
}

void CardPools::CardMaskBackToPool(const Ref<Node>& mask) {
    mask->SetActive(false);
    mask->SetParent(mCardMaskPool);
    mCardMaskPoolObj->UnSpawn(mask);
}
