/*
 * Grades the tiles that vanish together by their number of pairs, counts the grade and floats a
 * badge over them. The counters in mEliminateType are raised first, because the badge's place,
 * multiplier sprite and size are all read from them. The badge is made at once but hidden, and a
 * timer later starts its growth and rise. Counts run on from step to step until ClearData is
 * called.
 */
#include "puzzle/play/Grading.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tween.h"
#include "util/TimerCountHelper.h"

using namespace engine;

namespace {

constexpr int kBadgeLayer = 2;
constexpr float kBadgeDelay = 0.3f;
constexpr double kGrowthPerRepeat = 1.1;
// A badge without its multiplier would sit too far left.
constexpr float kFirstBadgeShift = 100;
constexpr Vec2 kRise{0, 200};

struct Badge {
    const char* path;
    const char* multiplierPrefix;
    float leftmost, rightmost;
};

// Rows are indexed by the value of EffectType, so they must keep its order.
const Badge& BadgeOf(EffectType grade) {
    static constexpr Badge kBadges[] = {
        {"Templates/SpecialEffect/Combo", "ui_plinkora2_bm_combox", -134, 119},
        {"Templates/SpecialEffect/Cool", "ui_plinkora2_bm_coolx", -198, 210},
        {"Templates/SpecialEffect/Perfect", "ui_plinkora2_bm_perfectx", -170, 173},
    };
    return kBadges[static_cast<int>(grade)];
}

// The nearest place to `wanted` at which the badge, at that scale, is wholly within `room`.
Vec2 KeptWithin(const Rect& room, const Node& badge, Vec2 scale, Vec2 wanted) {
    const Rect word = badge.LocalRect();
    const Ref<Node> multiple = badge.Find("multiple");
    // While the multiplier is shown, its right edge counts instead of the word's.
    const float right =
        multiple->IsActive() ? multiple->Position().x + multiple->LocalRect().Max().x : word.Max().x;
    const Vec2 most = room.Max() - Vec2(right, word.Max().y) * scale;
    // The left limit is applied last, so a badge wider than the room overhangs on the right. There
    // is no lower limit.
    return {std::max(std::min(wanted.x, most.x), room.x - word.x * scale.x), std::min(wanted.y, most.y)};
}

void PlaySpecialEliminateEffectAnim(const Ref<Node>& badge, float enlargeScale, const Rect& room) {
    // Read before the scale is set to 0.7 below, since it builds on the scale the badge came with.
    const Vec2 fullScale = badge->Scale() * enlargeScale;
    const Vec2 top = KeptWithin(room, *badge, fullScale, badge->Position() + kRise);
    badge->SetActive(true);
    badge->SetScale(0.7f);
    Tween::Scale(badge, fullScale, 0.9f).OnComplete([badge] {
        Tween::Fade(badge, 0.0f, 0.4f);
        Tween::Fade(badge->Find("multiple"), 0.0f, 0.4f);
    });
    // The growth of 0.9 s and the fade of 0.4 s after it end together with this move of 1.3 s, so
    // the badge has faded out when it is destroyed.
    Tween::Move(badge, top, 1.3f).With(Ease::QuartOut).OnComplete([badge] { badge->Destroy(); });
}

}  // namespace

int EliminateTypeCount::Of(EffectType grade) const {
    if (grade == EffectType::Cool) return coolNum;
    return grade == EffectType::Perfect ? perfectNum : comboNum;
}

Grading::Grading(const Ref<Node>& root, PlayBoard& board) : mBoard(board), mTopBar(root->Keyed("topBg")) {}

// Two tiles make a Combo, four a Cool, six or more a Perfect. A Cool raises the combo count too,
// so a single pair that follows a first Cool is already combo 2 and gets a badge.
void Grading::PlaySpecialAllayEffectByAllayCards(const CardList& allayCards) {
    const size_t pairs = allayCards.size() / 2;
    if (pairs == 0) return;
    const EffectType grade = pairs == 1   ? EffectType::Combo
                             : pairs == 2 ? EffectType::Cool
                                          : EffectType::Perfect;
    mEliminateType.AddComboNum();
    if (grade == EffectType::Cool) mEliminateType.AddCoolNum();
    if (grade == EffectType::Perfect) mEliminateType.AddPerfectNum();
    AllaySpecialEffectAnim(GetSpecialAllayEffectPos(allayCards, grade), grade);
}

Vec2 Grading::GetSpecialAllayEffectPos(const CardList& allayCards, EffectType grade) const {
    Vec2 middle{0, 0};
    for (const CardPtr& card : allayCards) middle += card->originalPosition;
    middle /= static_cast<float>(allayCards.size());
    if (mEliminateType.Of(grade) == 1) middle.x += kFirstBadgeShift;
    // A first Cool centred on x 150 is shifted to 250, then held at 210.
    return {std::clamp(middle.x, BadgeOf(grade).leftmost, BadgeOf(grade).rightmost), middle.y};
}

void Grading::AllaySpecialEffectAnim(Vec2 pos, EffectType grade) {
    // The first single pair of a press earns no badge: every move makes one.
    if (grade == EffectType::Combo && mEliminateType.comboNum == 1) return;

    const int count = mEliminateType.Of(grade);
    const Ref<Node> badge = mBoard.AddEffect(BadgeOf(grade).path, kBadgeLayer, pos);
    const Ref<Node> multiple = badge->Find("multiple");
    multiple->Get<Image>()->SetSprite(mBoard.Look().GetSprite(GetSpecialEffectSpriteNameByType(grade)));
    multiple->SetActive(count > 1);
    badge->SetActive(false);

    // The third of a grade grows to 1.21 times the usual size; counts stop at 5, so 1.4641 is the
    // most.
    const auto scale = static_cast<float>(std::pow(kGrowthPerRepeat, count - 1));
    // The screen below the top bar, which would cover it.
    const Rect bar = mTopBar->WorldRect();
    const Rect room = badge->Parent()->WorldTransform().Inverse().Apply(Rect{bar.x, 0, bar.width, bar.y});
    TimerCountHelper::In(kBadgeDelay,
                         {badge.Get(), [=] { PlaySpecialEliminateEffectAnim(badge, scale, room); }});
}

std::string Grading::GetSpecialEffectSpriteNameByType(EffectType grade) const {
    return BadgeOf(grade).multiplierPrefix + std::to_string(mEliminateType.Of(grade));
}
