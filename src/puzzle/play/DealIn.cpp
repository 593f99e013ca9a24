#include "puzzle/play/DealIn.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

constexpr Vec2 kLeftOffset{-800, -100};
constexpr Vec2 kCornerOffset{-200, -200};
constexpr float kSideFar = -609, kSideNear = -382, kSideHeight = 468;
constexpr float kOvershoot = 80;
constexpr float kCornerSpeed = 1000, kLeftSpeed = 900, kSideSeconds = 0.6f;

Vec2 StartPoint(const CardItemStructure& card, DealStyle style, const CellCentres& centres) {
    const Vec2 bottomLeft = centres(0, centres.Height() - 1);
    if (style == DealStyle::FromCorner) return bottomLeft + kCornerOffset;
    if (style == DealStyle::FromLeft) return Vec2(card.originalPosition.x, bottomLeft.y) + kLeftOffset;

    const float x = Random::Shared().Range(kSideFar, kSideNear);
    const float y = Random::Shared().Range(-kSideHeight, kSideHeight);
    return {card.MatrixX >= (centres.Width() + 1) / 2 ? std::abs(x) : x, y};
}

Tween DoMoveRadian(const Ref<Node>& object, Vec2 target, DealStyle style, bool slowBack) {
    const Vec2 way = target - object->Position();
    const float length = Length(way);
    std::vector<Vec2> path{target};
    if (slowBack && length > 0) path.insert(path.end(), {target + way * (kOvershoot / length), target});

    float seconds = kSideSeconds;
    if (style == DealStyle::FromCorner) seconds = length / kCornerSpeed;
    if (style == DealStyle::FromLeft) seconds = length / kLeftSpeed;
    Tween::KillAll(object);
    return Tween::Path(object, std::move(path), seconds).With(Ease::SineInOut);
}

}  // namespace

void DealIn::StartGameTween(const Board& list, std::function<void()> handler, DealStyle style,
                            const CellCentres& centres) {
    if (style == DealStyle::AtOnce) return handler();
    for (int x = 0; x < list.Width(); ++x) {
        for (int y = 0; y < list.Height(); ++y) {
            if (const CardPtr& card = list(x, y))
                card->CardObj()->SetPosition(StartPoint(*card, style, centres));
        }
    }
    ChipsMovePlayerAnim(list, style, style != DealStyle::FromBothSides, std::move(handler));
}

void DealIn::ChipsMovePlayerAnim(const Board& list, DealStyle style, bool slowBack,
                                 std::function<void()> handler) {
    const CardPtr last = FindLastCard(list);
    for (const CardPtr& card : list) {
        if (!card) continue;
        const Tween flight = DoMoveRadian(card->CardObj(), card->originalPosition, style, slowBack);
        if (card == last) flight.OnComplete(handler);
    }
}

CardPtr DealIn::FindLastCard(const Board& cards) {
    CardPtr last;
    for (const CardPtr& card : cards) {
        if (card) last = card;
    }
    return last;
}
