/*
 * Finds a way from any screen to an accepted move. PlayOn tries a move at each glance; if none is
 * taken, TakeAWayOn taps the first control that can be reached, and the next glance looks at
 * whatever came of it. No state is kept between glances, so each step is chosen from what shows at
 * that moment.
 */
#include "play/SensiblePlay.h"

#include "engine/ui/Text.h"
#include "game/menus/BarrierOptionItemView.h"
#include "puzzle/rules/CardHelp.h"

using namespace engine;

namespace {

constexpr int kMostGlances = 80;
constexpr double kGlanceSeconds = 0.4;

// Best first.
constexpr const char* kWaysOn[] = {"Btn_Config",  "backBtn", "BtnAgree",  "closeBtn",
                                   "nextGameBtn", "exitBtn", "overGuide", "closeReviewGame"};

// Looks without waiting, since Player::Tap would wait for a control that is covered.
bool TryTap(Player& player, const Ref<Node>& control) {
    if (!control || !IsReachable(control)) return false;
    player.Tap(control);
    return true;
}

bool TryMove(Player& player) {
    if (!player.Sees("cardGroup") || !player.Table().TakesInput()) return false;
    const std::optional<Drag> drag = player.SuggestedDrag();
    if (!drag || !IsReachable(player.Cards()[drag->cell]->EventObj)) return false;
    player.Make(*drag);
    // Only a landing shows that the game took the drag; a refused one sends PlayOn to look for
    // another way.
    return player.Table().activity.isLanding;
}

// Hints and guide steps may be refused in the single-tile mode, and with random layouts, where pairs face
// across barriers. A wipe of the data leaves the guide on a board that is not its own.
void UndoDebugChoices(Player& player) {
    const bool singleTile = player.Parts().puzzle.commit.mGameMode == GameMode::SingleTile;
    // Both choices are switches, so each is tapped below only if it is set the wrong way.
    if (!singleTile && CardHelp::isFixedInit && !player.Parts().guide.IsActive()) return;
    if (!TryTap(player, player.Find("GmBtn"))) return;
    if (!CardHelp::isFixedInit) player.Tap("fixedLayout");
    if (singleTile) player.Tap("playType");
    player.Tap("DoArrange");
}

void TakeAWayOn(Player& player) {
    // An open debug panel is closed before anything else is tried.
    if (player.Sees("DebugGr") && TryTap(player, player.Find("GmBtn"))) return;
    for (const char* name : kWaysOn) {
        if (TryTap(player, player.Find(name))) return;
    }
    // The first failure lets nobody leave before the replay.
    if (TryTap(player, player.Find(player.Sees("guideGesture") ? "reviewGame" : "regameBtn"))) return;

    const auto cells = OpenCells(player);
    // The map is sorted by level, so going backwards opens the highest unlocked level that can be
    // reached.
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
        if (TryTap(player, cell->second)) return;
    }
    if (player.Sees("BarrierContent")) return SwipeToEarlierLevels(player);
    TryTap(player, player.Find("startGameBtn"));
}

}  // namespace

std::map<int, Ref<Node>> OpenCells(const Player& player) {
    std::map<int, Ref<Node>> cells;
    const Ref<Node> list = player.Find("BarrierContent");
    if (!list) return cells;
    for (const auto& cell : list->GetAllBelow<BarrierOptionItemView>()) {
        const Ref<Node> number = cell->GetNode()->Keyed("barrierTxt");
        if (number->IsActive()) cells[std::stoi(number->Get<Text>()->GetText())] = cell->GetNode();
    }
    return cells;
}

void SwipeToEarlierLevels(Player& player) {
    const Vec2 start = Driver::CenterOf(*player.Find("BarrierContent")) - Vec2(0, 300);
    player.Drive().Down(start);
    player.Drive().Move(start + Vec2(0, 10));
    player.Drive().Move(start + Vec2(0, 600));
    // So that it does not glide on.
    player.Wait(0.5);
    player.Drive().Up();
}

void PlayOn(Player& player) {
    for (int glances = 0; !TryMove(player); ++glances) {
        Require(glances < kMostGlances, "no control leads on");
        // Forty glances of 0.4 seconds are at least 16 seconds without a move. Only then are the
        // debug choices undone, once, which leaves the other forty glances to get on.
        if (glances == kMostGlances / 2) UndoDebugChoices(player);
        TakeAWayOn(player);
        player.Wait(kGlanceSeconds);
    }
}
