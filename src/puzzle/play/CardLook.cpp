#include "puzzle/play/CardLook.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "puzzle/rules/CardHelp.h"
#include "resources/SimpleResMgr.h"

using namespace engine;

namespace {

constexpr const char* kAtlas = "Atlas/allCard";
constexpr Color kRedTint = Color::FromBytes(226, 144, 144);
constexpr Color colorGreen = Color::FromBytes(162, 253, 147);
constexpr Color kHintPale = Color::FromBytes(223, 255, 255);
constexpr Color kHintDeep = Color::FromBytes(168, 248, 153);
constexpr float kShadowTintAlpha = 60 / 255.0f;
constexpr float kHintPulseSeconds = 1;

bool IsMovable(const CardPtr& card) { return card && card->cantMove && card->CardObj(); }

Ref<Node> Glow(const CardItemStructure& card) { return card.CardObj()->Find("selectEffect"); }

void Pulse(const Ref<Image>& background, float alpha) {
    Tween::Tint(background, kHintPale.WithAlpha(alpha), kHintPulseSeconds)
        .Then(Tween::Tint(background, kHintDeep.WithAlpha(alpha), kHintPulseSeconds))
        .OnComplete([=] { Pulse(background, alpha); });
}

}  // namespace

CardLook::CardLook()
    : mCurAtlas(SimpleResMgr::Ins().Load<SpriteSheet>(kAtlas)),
      mCardBg(GetSprite("ui_plinkora2_bm_di")),
      mCardBgChangeColor(GetSprite("ui_plinkora2_bm_dihuang")) {}

void CardLook::Prepare(bool onlyFine) {
    Screen::Get().Prepare(*SimpleResMgr::Ins().Load<SpriteSheet>(kAtlas)->page, onlyFine);
}

std::vector<std::string> CardLook::GetDirectoryAllCard() const {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : mCurAtlas->sprites) names.push_back(name);
    return names;
}

void CardLook::SetCardBg(const CardPtr& card, const std::shared_ptr<Sprite>& sprite, bool glow) const {
    if (!IsMovable(card)) return;
    Background(*card)->SetSprite(sprite);
    ShowGlow(*card, glow);
    Glow(*card)->Get<Image>()->SetColor(Color::White());
}

void CardLook::CardShowColor(const CardPtr& card, Tint tint) {
    if (!IsMovable(card)) return;
    const Ref<Image> background = Background(*card);
    Tween::KillAll(background);
    background->SetColor(tint == Tint::White ? Color::White() : kRedTint);
}

void CardLook::HintCardAnim(const CardPtr& card, bool isShadowCard) const {
    if (!IsMovable(card)) return;
    SetCardBg(card, mCardBg, true);
    Glow(*card)->Get<Image>()->SetColor(colorGreen);

    Tween::KillAll(Background(*card));
    Pulse(Background(*card), isShadowCard ? kShadowTintAlpha : 1);
}

void CardLook::ShowFace(const CardItemStructure& card) const {
    const Ref<Node> face = card.CardObj()->Find("point");
    const auto sprite = GetSprite(card.Name);
    face->Get<Image>()->SetSprite(sprite);
    // An image without a sprite would be a white box.
    face->SetActive(sprite != nullptr);
}

void CardLook::ShowPropMark(const CardItemStructure& card, int propType) {
    const Ref<Node> marks = card.CardObj()->Find("Prop");
    const bool second = propType == CardItemStructure::kSecondProp;
    marks->Find("TipProp")->SetActive(propType == CardItemStructure::kHintProp);
    marks->Find("BackoutProp")->SetActive(second && CardHelp::isFixedInit);
    marks->Find("ResetProp")->SetActive(second && !CardHelp::isFixedInit);
}

void CardLook::ShowGlow(const CardItemStructure& card, bool shown) { Glow(card)->SetActive(shown); }

Ref<Image> CardLook::Background(const CardItemStructure& card) {
    return card.CardObj()->Find("bg")->Get<Image>();
}

void CardLook::ResetAllCardColor(const Board& board) const {
    for (const CardPtr& card : board) {
        CardShowColor(card, Tint::White);
        Deselect(card);
    }
}

bool CardLook::IsAnyTinted(const Board& board) {
    return std::any_of(board.begin(), board.end(), [](const CardPtr& card) {
        return IsMovable(card) &&
               (Background(*card)->GetColor().r != 1 || Tween::IsAnimating(Background(*card)));
    });
}

void CardLook::SetMask(const Board& board, bool shown) {
    for (const CardPtr& card : board) {
        if (card) card->CardObj()->Find("mask")->SetActive(shown);
    }
}

void CardLook::ShutDownEffect(const Board& board) {
    for (const CardPtr& card : board) {
        if (IsMovable(card)) ShowGlow(*card, false);
    }
}
