// Event names that only need to differ: each is numbered by its place in this list.
#pragma once

#include <string>

// Gives every event a distinct string by counting up while the static members are initialised, in
// the order they are declared. The first name becomes "UniqueEventID_1" and the last
// "UniqueEventID_40". Adding, removing or moving an entry renumbers those after it, so the strings
// hold only within one build and must not be saved or exchanged with another program. Code should
// refer to the members and never spell out a number.
class CommEventID {
    // Zero is a constant initialiser, so the counter is ready before the first name is built at
    // run time.
    static inline int _incEventId = 0;
    // Counts up before it reads, so numbering starts at 1 and 0 is never handed out. It is
    // private, which keeps outside code from taking numbers.
    static std::string GetUniqueString() { return "UniqueEventID_" + std::to_string(++_incEventId); }

public:
    // Becomes "UniqueEventID_1"; an entry placed above it would shift the whole list.
    static inline const std::string RefreshMyFriends = GetUniqueString();
    static inline const std::string RefreshMyFriendApplyfors = GetUniqueString();
    // Number 3, while AllFriendApplyforDisposeFinish is number 27: the two are separate events,
    // and a listener for one does not hear the other.
    static inline const std::string OneFriendApplyforDisposeFinish = GetUniqueString();
    static inline const std::string SucceedSearchFriendInfo = GetUniqueString();
    static inline const std::string FinishDeleteFriend = GetUniqueString();
    static inline const std::string AddOneMyFriend = GetUniqueString();
    static inline const std::string ReceiveAgreement = GetUniqueString();
    static inline const std::string InitSigninParticulars = GetUniqueString();
    static inline const std::string GetGoods = GetUniqueString();
    static inline const std::string InitGoldRank = GetUniqueString();
    static inline const std::string InitScoreRank = GetUniqueString();
    static inline const std::string RefreshNoticeInfo = GetUniqueString();
    static inline const std::string RefreshHallPlayerInfo = GetUniqueString();
    static inline const std::string RefreshGoldOrScore = GetUniqueString();
    static inline const std::string RefreshShopInfo = GetUniqueString();
    static inline const std::string SucceedBuyGoods = GetUniqueString();
    static inline const std::string InitThefirst = GetUniqueString();
    static inline const std::string ConversionScoreSucceed = GetUniqueString();
    static inline const std::string RefreshGeneralizeInfo = GetUniqueString();
    static inline const std::string GetGeneralizeAwardFinish = GetUniqueString();
    static inline const std::string SuccenssfullyFriend = GetUniqueString();
    static inline const std::string PitchHead = GetUniqueString();
    static inline const std::string ShowLoadHint = GetUniqueString();
    static inline const std::string DeleteFriendBtn = GetUniqueString();
    static inline const std::string CancelDeleteFriendBtn = GetUniqueString();
    static inline const std::string SearchFriendResetBtn = GetUniqueString();
    static inline const std::string AllFriendApplyforDisposeFinish = GetUniqueString();
    static inline const std::string SelectActivityBtn = GetUniqueString();
    static inline const std::string SignIn = GetUniqueString();
    static inline const std::string PitchEmail = GetUniqueString();
    static inline const std::string PostHolen = GetUniqueString();
    static inline const std::string DeleteEmail = GetUniqueString();
    static inline const std::string AddLetterEmail = GetUniqueString();
    static inline const std::string EmailRemind = GetUniqueString();
    static inline const std::string FrinedRemind = GetUniqueString();
    static inline const std::string PhoneVerificationCooling = GetUniqueString();
    static inline const std::string PlayCardsSound = GetUniqueString();
    static inline const std::string StartScreenShoot = GetUniqueString();
    static inline const std::string FinishScreenShoot = GetUniqueString();
    // A new entry is best added after this one, where it takes 41 and leaves the existing numbers
    // alone.
    static inline const std::string OrderScoreConversionSucceed = GetUniqueString();
};
