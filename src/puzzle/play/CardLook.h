// How a tile's object looks: its face, background, glow, tint, prop mark and mask.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "puzzle/rules/Board.h"

class CardLook {
public:
    enum class Tint { White, Red };

    CardLook();

    // Nothing when the atlas lacks it.
    std::shared_ptr<engine::Sprite> GetSprite(std::string_view name) const { return mCurAtlas->Find(name); }
    // Has the atlas readied on other threads, so that the frame that first shows the tiles need not wait;
    // with `onlyFine`, only where the display draws its fine pixels.
    static void Prepare(bool onlyFine = false);
    // The names of all the atlas's sprites.
    std::vector<std::string> GetDirectoryAllCard() const;

    // These leave a missing or fixed tile alone.
    void SetCardBg(const CardPtr& card, const std::shared_ptr<engine::Sprite>& sprite, bool glow) const;
    void Select(const CardPtr& card) const { SetCardBg(card, mCardBgChangeColor, true); }
    void Deselect(const CardPtr& card) const { SetCardBg(card, mCardBg, false); }
    // Also ends the hint's pulse.
    static void CardShowColor(const CardPtr& card, Tint tint);
    // A green pulse that lasts until the tile's colour is set again.
    void HintCardAnim(const CardPtr& card, bool isShadowCard = false) const;

    void ShowFace(const CardItemStructure& card) const;
    static void ShowPropMark(const CardItemStructure& card, int propType);
    static void ShowGlow(const CardItemStructure& card, bool shown);
    static engine::Ref<engine::Image> Background(const CardItemStructure& card);

    void ResetAllCardColor(const Board& board) const;
    static bool IsAnyTinted(const Board& board);
    static void SetMask(const Board& board, bool shown);
    static void ShutDownEffect(const Board& board);

private:
    std::shared_ptr<engine::SpriteSheet> mCurAtlas;
    std::shared_ptr<engine::Sprite> mCardBg, mCardBgChangeColor;
};
