// The pools of tile objects and of move masks, and the tile template that they are made from.
#pragma once

#include <memory>

#include "engine/scene/Template.h"
#include "puzzle/play/CardLook.h"

class Pool;

class CardPools {
public:
    CardPools(const engine::Ref<engine::Node>& root, const CardLook& look);
    CardPools(const CardPools&) = delete;
    CardPools& operator=(const CardPools&) = delete;
    ~CardPools() { ClearPool(); }

    // Destroys every tile object, so that a level never inherits those of another template.
    void CreateCardPool(bool largeTiles, bool mahjongSkin);
    void ClearPool();

    // Its size is that of a cell.
    const engine::Ref<engine::Node>& GetCardTemplate() const { return mCsrdModelTemplate; }
    void SetCardTemplate(engine::Ref<engine::Node> node) { mCsrdModelTemplate = std::move(node); }
    void LoadCardTemplate(const std::string& path);

    engine::Ref<engine::Node> GetCardFromPool();
    // Resets the object and parts it from the tile. The tile's cell is left to the caller.
    void CardBackToPool(const CardPtr& card);

    engine::Ref<engine::Node> GetCardMaskFromPool();
    void CardMaskBackToPool(const engine::Ref<engine::Node>& mask);

private:
    const CardLook& mLook;
    engine::Ref<engine::Node> mCardPoolContent, mCardMaskPool;
    std::shared_ptr<Pool> mCardPoolObj, mCardMaskPoolObj;
    std::shared_ptr<engine::Template> mLoadedTemplate;
    engine::Ref<engine::Node> mCsrdModelTemplate;
};
