// The player's profile on the servers. It is never saved. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/GlobalConstants.h"
#include "config/InfoRecords.h"
#include "config/Modes.h"
#include "engine/Ref.h"
#include "util/Singleton.h"

namespace engine {
class Canvas;
class Screen;
}  // namespace engine

// YouKe is a guest.
enum class LoginType { None = 0, PhoneVerification = 1, PhonePassword = 2, WeiXin = 3, YouKe = 4, Phone = 5 };
enum class GameHardLeval { none = 0, ChuJi = 1, ZhongJi = 2, GaoJi = 3 };

class AppPlayerDataVO : public Singleton<AppPlayerDataVO> {
public:
    // Forgets the login, the avatars, the guides and the bindings; `PlayerId` and the rest stay.
    void Clear();

    static int GetGuideMask(int guide) { return static_cast<int>(1u << (guide & 31)); }
    bool IsContainGuide(int guide) const { return AlreadyLookGuide & GetGuideMask(guide); }
    void SetGuide(int guide) { AlreadyLookGuide |= GetGuideMask(guide); }
    bool IsContainGuideReward(int guide) const { return AlreadyGuideReward & GetGuideMask(guide); }
    // Whether the guide was seen and its reward is still to take.
    bool IsGetGuideReward(int guide) const { return IsContainGuide(guide) && !IsContainGuideReward(guide); }
    void SetGuideReward(int guide) { AlreadyGuideReward |= GetGuideMask(guide); }

    // An index that names no avatar counts as the first.
    int GetLegalHead(int head) const { return head >= 0 && head < std::ssize(HeadResPaths) ? head : 0; }
    const std::string& GetHeadResPath() const { return GetHeadResPath(Head); }
    const std::string& GetHeadResPath(int head) const { return HeadResPaths.at(GetLegalHead(head)); }
    void AddOwnHead(int head);

    // A seat as the player at `meSeat` sees it; it wraps round the table once at most.
    static int CountSeateIndex(int allPeople, int ordleSeat, int meSeat, int needCountIndex);
    static int PlayerSeatSwutch(int maxPeople, int meSvrSeat, int svrSeat);
    static std::string GetLoadCardName(int card);

    bool IsShowRegis = false;
    bool IsCanSendPersonMsg = false;
    bool IsTheFirstTimeLogin = false;
    int IsVerificationType = 0;
    LoginType PlayerLoginType = LoginType::None;
    int PlayerId = 0;
    std::optional<PlayerInfoData> SelfInfoData;
    SvrType MSvrType = SvrType::Null;
    ::GameHardLeval GameHardLeval = ::GameHardLeval::none;
    std::string GetScoreUrl;
    bool HallReconnectorHelp = false, HallToLoginHelp = false, BattleReconnectorHelp = false;
    // The screen holds the one camera there is.
    engine::Screen* MainCamera = nullptr;
    engine::Ref<engine::Canvas> Canvas3;
    int RoomCardCount = 0;

    // Indexes into `HeadResPaths`.
    int Head = 0;
    std::vector<int> OwnHeads{0};
    std::vector<std::string> HeadResPaths{GlobalConstants::PlayerHeads.begin(),
                                          GlobalConstants::PlayerHeads.end()};

    std::string Nickname, SLocation, Ip, CellphoneNumber;
    int NSex = 0;
    int TotalSingleCount = 0, UnreadEmailCount = 0, RecommendPlayerId = 0;
    // One bit for each guide.
    int AlreadyLookGuide = 0;
    int AlreadyGuideReward = 0;
    bool IsBindPhone = false, IsBindBankCard = false, IsBindZFB = false;
};
