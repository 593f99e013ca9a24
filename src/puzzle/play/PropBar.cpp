/*
 * Links the prop marks on tiles to the player's stock and to the buttons that show it. An
 * eliminated tile's mark flies to its button while the stock rises at once, and an undo takes such
 * gains back; both go through Gain, which keeps stock, collected count and labels in step. Hint
 * has a mark type of its own, while the other type stands for Undo or Reset, as SecondProp
 * decides.
 */
#include "puzzle/play/PropBar.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "puzzle/rules/CardHelp.h"

using namespace engine;

namespace {

constexpr Color kUnusableTint{0.6729f, 0.6729f, 0.6729f};
constexpr float kFlightSeconds = 0.8f;

struct PropKind {
    const char* buttonKey;
    const char* stockKey;
    // The copy of the mark that flies to the button.
    const char* markPath;
    int layer;
    float flightScale;
};

// Rows are indexed by the value of Prop, so they must keep its order.
const PropKind& KindOf(Prop prop) {
    static constexpr PropKind kKinds[] = {
        {"hintBtn", "hintNumTxt", "Templates/PropTemplate/TipProp", 3, 1.2f},
        {"backoutBtn", "backOutNumTxt", "Templates/PropTemplate/BackoutProp", 3, 1.2f},
        {"resetCard", "resetNumTxt", "Templates/PropTemplate/ResetProp", 1, 1.1f},
    };
    return kKinds[static_cast<int>(prop)];
}

int GetPropCards(const Board& cards, int propType) {
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), [propType](const CardPtr& card) {
        return card && card->propType == propType;
    }));
}

// Whatever is not a hint counts as the second prop, even kNoProp, so callers must rule that out
// first.
Prop PropOf(int propType) {
    return propType == CardItemStructure::kHintProp ? Prop::Hint : PropBar::SecondProp();
}

}  // namespace

PropBar::PropBar(Ref<Node> root, PlayHost& host, PlayBoard& board, const MoveHistory& history)
    : mRoot(std::move(root)), mHost(host), mBoard(board), mHistory(history) {}

Prop PropBar::SecondProp() { return CardHelp::isFixedInit ? Prop::Undo : Prop::Reset; }

Ref<Node> PropBar::Group(Prop prop) const { return mRoot->Keyed(KindOf(prop).buttonKey)->Parent(); }

void PropBar::Show(bool shown) const {
    for (Prop prop : {Prop::Hint, Prop::Undo, Prop::Reset}) {
        // Of Undo and Reset, the one not in use stays hidden even when the bar is shown.
        Group(prop)->SetActive(shown && (prop == Prop::Hint || prop == SecondProp()));
    }
}

void PropBar::UpdatePropUI() const {
    for (Prop prop : {Prop::Hint, Prop::Undo, Prop::Reset}) {
        mRoot->Keyed(KindOf(prop).stockKey)->Get<Text>()->SetText(std::to_string(mHost.Stock(prop)));
    }
    const Ref<Image> undoButton = mRoot->Keyed(KindOf(Prop::Undo).buttonKey)->Get<Image>();
    // The tint follows the history, not the stock, so this has to run again after the history
    // changes.
    undoButton->SetColor(mHistory.IsEmpty() ? kUnusableTint : Color::White());
}

// With nothing in stock it changes no count and returns false.
bool PropBar::Spend(Prop prop) {
    const bool inStock = mHost.Stock(prop) > 0;
    if (inStock) mHost.ChangeStock(prop, -1);
    UpdatePropUI();
    return inStock;
}

// The tile must still have its object, from which the flight starts.
void PropBar::checkAllayCardType(const CardItemStructure& card) {
    if (card.propType == CardItemStructure::kNoProp) return;
    CheckPropAnimation(card, PropOf(card.propType));
    Gain(PropOf(card.propType), 1);
}

// Must run before the board is replaced, as it compares the present tiles with the snapshot. If
// three hint tiles stood then and one is left, the gain is 1 - 3 = -2.
void PropBar::BackoutPropNum(const Board& snapshot) {
    for (int propType : {CardItemStructure::kHintProp, CardItemStructure::kSecondProp}) {
        Gain(PropOf(propType), GetPropCards(mBoard.Cards(), propType) - GetPropCards(snapshot, propType));
    }
}

void PropBar::Gain(Prop prop, int count) {
    mHost.ChangeStock(prop, count);
    mHost.ChangeCollected(prop, count);
    UpdatePropUI();
}

void PropBar::CheckPropAnimation(const CardItemStructure& card, Prop prop) {
    const PropKind& kind = KindOf(prop);
    const Ref<Node> object = card.CardObj();
    const Ref<Node> mark =
        mBoard.AddEffect(kind.markPath, kind.layer, object->Position() + object->Find("Prop")->Position());
    const auto destroy = [mark] { mark->Destroy(); };

    // The button lies elsewhere in the tree, so its place is converted to the space in which the
    // mark moves.
    Tween::Move(mark, mark->Parent()->ToLocal(mRoot->Keyed(kind.buttonKey)->WorldPosition()), kFlightSeconds);
    const Tween flight = Tween::Scale(mark, kind.flightScale, kFlightSeconds);
    if (prop == Prop::Reset) {
        flight.Then(Tween::Scale(mark, 0.9f, 0.1f)).OnComplete(destroy);
    } else {
        // The fade ends at 0.85 s, just before the scaling ends at 0.86 s and destroys the mark.
        Tween::Fade(mark, 0.0f, 0.05f).After(kFlightSeconds);
        flight.Then(Tween::Scale(mark, 1.0f, 0.06f)).OnComplete(destroy);
    }
}
