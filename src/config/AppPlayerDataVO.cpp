/*
 * Resets the player's profile and works out seat positions and card names by plain arithmetic.
 */
#include "config/AppPlayerDataVO.h"

#include <fmt/core.h>

#include <algorithm>

void AppPlayerDataVO::Clear() {
    Head = 0;
    // Head is zeroed first, so the list restarts with avatar 0 alone.
    OwnHeads = {Head};
    AlreadyLookGuide = AlreadyGuideReward = 0;
    SelfInfoData.reset();
    PlayerLoginType = LoginType::None;
    IsShowRegis = IsBindZFB = IsBindPhone = IsBindBankCard = false;
    IsTheFirstTimeLogin = true;
}

void AppPlayerDataVO::AddOwnHead(int head) {
    if (std::find(OwnHeads.begin(), OwnHeads.end(), head) == OwnHeads.end()) OwnHeads.push_back(head);
}

int AppPlayerDataVO::CountSeateIndex(int allPeople, int ordleSeat, int meSeat, int needCountIndex) {
    // With 4 seats, ordleSeat 0, meSeat 3 and needCountIndex 1 this gives -2, which wraps to 2.
    const int index = needCountIndex + ordleSeat - meSeat;
    if (index < 0) return index + allPeople;
    return index >= allPeople ? index - allPeople : index;
}

int AppPlayerDataVO::PlayerSeatSwutch(int maxPeople, int meSvrSeat, int svrSeat) {
    if (maxPeople == 0) throw std::invalid_argument("a table needs seats");
    // Adding maxPeople first keeps the remainder from going negative: for 4 seats, meSvrSeat 3 and
    // svrSeat 1 it is 2 % 4 = 2.
    return (maxPeople + svrSeat - meSvrSeat) % maxPeople;
}

std::string AppPlayerDataVO::GetLoadCardName(int card) {
    // Card 37 gives "3_5": 37 / 16 + 1 = 3 and 37 % 16 = 5.
    return fmt::format("{}_{}", card / 16 + 1, card % 16);
}
