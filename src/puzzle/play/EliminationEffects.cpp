#include "puzzle/play/EliminationEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tween.h"
#include "engine/ui/Line.h"
#include "puzzle/rules/CardHelp.h"
#include "util/TimerCountHelper.h"

using namespace engine;

namespace {

using Ending = EliminationEffects::Ending;

constexpr int kBurstLayer = 0, kBeamLayer = 1;
constexpr float kBurstSeconds = 1;

constexpr float kBeamSeconds = 0.4f, kBeamBurstDelay = 0.25f;
// How far the beam reaches into each tile.
constexpr Vec2 kBeamOverlap{5, 8};
constexpr float kSameRowTolerance = 20;

constexpr float kMeetSeconds = 0.4f;
constexpr float kShakeSeconds = 0.2f;
constexpr float kFlashSeconds = 0.25f;
constexpr Color kFlashTint = Color::FromBytes(0, 221, 255);
constexpr Vec2 kLeap{0, 25};
constexpr float kConnectSeconds = 0.7f;

// An effect clears itself away, whatever has become of the board meanwhile.
void DestroyIn(float seconds, const Ref<Node>& effect, const std::string& tag) {
    TimerCountHelper::In(tag, seconds, {effect.Get(), [effect] { effect->Destroy(); }});
}

Ending Shake(const CardItemStructure& g1, const CardItemStructure& g2) {
    for (const Ref<Node>& object : {g1.CardObj(), g2.CardObj()}) {
        Tween::Scale(object, 1.1f, kShakeSeconds).With(Ease::BackInOut);
        Tween::Shake(object, kShakeSeconds);
    }
    return {kShakeSeconds, {g1.originalPosition}};
}

Ending Flash(const CardItemStructure& g1, const CardItemStructure& g2) {
    for (const Ref<Image>& background : {CardLook::Background(g1), CardLook::Background(g2)}) {
        Tween::Tint(background, kFlashTint, kFlashSeconds).Loops(2);
    }
    return {2 * kFlashSeconds, {g1.originalPosition}};
}

}  // namespace

EliminationEffects::EliminationEffects(Ref<Node> root, PlayBoard& board)
    : mRoot(std::move(root)), mBoard(board) {}

Ending EliminationEffects::Play(EliminationStyle style, const CardItemStructure& g1,
                                const CardItemStructure& g2) {
    switch (style) {
        case EliminationStyle::MeetAtCentre: return MeetAtCentre(g1, g2);
        case EliminationStyle::Shake: return Shake(g1, g2);
        case EliminationStyle::Collide: return Collide(g1, g2);
        case EliminationStyle::Flash: return Flash(g1, g2);
        case EliminationStyle::Connect: return Connect(g1, g2);
        case EliminationStyle::PlainFlash: return {Flash(g1, g2).seconds};
        case EliminationStyle::Beam: return Beam(g1, g2);
    }
    return {};
}

void EliminationEffects::OpenAllayEffect(Vec2 effectPos) {
    DestroyIn(kBurstSeconds, mBoard.AddEffect("Templates/Effect/eff_lizi_eliminate", kBurstLayer, effectPos),
              "shutDownEffect");
}

Ending EliminationEffects::Beam(const CardItemStructure& g1, const CardItemStructure& g2) {
    const Vec2 p1 = g1.originalPosition, p2 = g2.originalPosition;
    const Vec2 reach = mBoard.Pools().GetCardTemplate()->Size() / 2.0f - kBeamOverlap;
    const Vec2 toEdge = std::abs(p1.y - p2.y) < kSameRowTolerance ? Vec2(p1.x > p2.x ? -reach.x : reach.x, 0)
                                                                  : Vec2(0, p1.y > p2.y ? -reach.y : reach.y);
    const Ref<Node> beam = mBoard.AddEffect("Templates/Effect/eff_line", kBeamLayer, {0, 0});
    beam->Get<Line>()->SetPoints({p1 + toEdge, p2 - toEdge});
    DestroyIn(kBeamSeconds, beam, "DestroyEffect");

    Tween::Scale(g1.CardObj(), 0.95f, 0.15f);
    Tween::Scale(g2.CardObj(), 0.95f, 0.15f);
    const auto burst = [this, p1, p2] {
        OpenAllayEffect(p1);
        OpenAllayEffect(p2);
    };
    mBoard.Later(kBeamBurstDelay, burst, "OpenDestroyEffect");
    return {kBeamSeconds};
}

Ending EliminationEffects::MeetAtCentre(const CardItemStructure& g1, const CardItemStructure& g2) const {
    const bool goesLeft = g1.MatrixX < g2.MatrixX || g1.MatrixY < g2.MatrixY;
    const Vec2 side{g1.CardObj()->Size().x / (goesLeft ? -2 : 2), 0};
    Tween::Move(g1.CardObj(), mBoard.CenterPoint() + side, kMeetSeconds);
    Tween::Move(g2.CardObj(), mBoard.CenterPoint() - side, kMeetSeconds);
    return {kMeetSeconds, {mBoard.CenterPoint() + side}};
}

Ending EliminationEffects::Collide(const CardItemStructure& g1, const CardItemStructure& g2) const {
    if (CardHelp::isFixedInit || !CheackObstacleBetweenTwoCard(g1, g2)) {
        Tween::Move(g1.CardObj(), g2.originalPosition, 0.3f).After(0.1f);
        return {0.4f, {g2.originalPosition}};
    }
    const Vec2 meeting = (g1.originalPosition + g2.originalPosition) / 2.0f + kLeap;
    for (const CardItemStructure* card : {&g1, &g2}) {
        const Ref<Node> object = card->CardObj();
        Tween::Scale(object, 1.1f, 0.2f);
        Tween::Move(object, card->originalPosition + kLeap, 0.2f)
            .After(0.1f)
            .Then(Tween::Move(object, meeting, 0.3f).After(0.1f));
    }
    return {0.7f, {meeting, meeting}};
}

Ending EliminationEffects::Connect(const CardItemStructure& g1, const CardItemStructure& g2) const {
    const auto show = [this](const char* path, Vec2 position) {
        const Ref<Node> piece = mRoot->Find(path);
        piece->SetWorldPosition(mBoard.Container(0)->ToWorld(position));
        piece->SetScale(mBoard.Container(0)->Scale());
        piece->SetActive(true);
        Tween::KillAll(piece);
        Tween::Pause(piece.Get(), kConnectSeconds).OnComplete([piece] { piece->SetActive(false); });
        return piece;
    };
    show("DisuseObject/EffContent/eff_shouji1", g1.originalPosition);
    show("DisuseObject/EffContent/eff_shouji2", g2.originalPosition);
    const Ref<Node> link = show("DisuseObject/EffContent/eff_lianjie", g1.originalPosition);
    for (const Ref<Line>& line : link->GetAllBelow<Line>()) {
        line->SetPoints({{0, 0}, g2.originalPosition - g1.originalPosition});
    }
    return {kConnectSeconds};
}

bool EliminationEffects::CheackObstacleBetweenTwoCard(const CardItemStructure& g1,
                                                      const CardItemStructure& g2) const {
    for (int x = std::min(g1.MatrixX, g2.MatrixX); x <= std::max(g1.MatrixX, g2.MatrixX); ++x) {
        for (int y = std::min(g1.MatrixY, g2.MatrixY); y <= std::max(g1.MatrixY, g2.MatrixY); ++y) {
            const CardPtr& card = mBoard.Cards()(x, y);
            if (card && !card->cantMove && !card->canAllay) return true;
        }
    }
    return false;
}
