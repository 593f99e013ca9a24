// Plain records of players, notices and goods, as the servers describe them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
// Groups the data of players, activities, announcements, goods and payment orders into plain
// structs with default values and no behaviour. Declaring the sprite class is enough here, because
// a shared pointer can be held to an incomplete type.
class Sprite;
}

// Man and WoMan match the 1 and 2 that RandomYouKeHeadUrl draws.
enum class Sex { None = 0, Man = 1, WoMan = 2 };
// Self is negative to stand apart from the stages of a friendship, which run from 0 to 2.
enum class FriendState { Self = -1, CanApplyFor = 0, AlreadyApplyFor = 1, AlreadyFriend = 2 };
enum class MoneyType { Beans = 0, Score = 1 };

struct PlayerInfoData {
    std::string name;
    int64_t id = 0;
    Sex sex = Sex::None;
    std::string headUrl;
    std::string sPassWord;
    // Null until a picture is assigned, so check it before use.
    std::shared_ptr<engine::Sprite> head;
    int64_t goldLong = 0;
    // A floating-point value despite its name, unlike goldLong.
    double scoreLong = 0;
    std::string singleMaxEarings;
    std::string winRate;
    int maxMultiple = 0;
    int winNumber = 0;
    ::FriendState FriendState = ::FriendState::CanApplyFor;
    bool isHaveAward = true;
};

struct ActivityInfoData {
    std::string title;
    int id = 0;
};

struct AnnouncementInfoData {
    std::string title;
    std::string content;
    std::string signName;
};

struct CommodityInfoData {
    int id = 0;
    std::string appleId;
    int price = 0;
    int count = 0;
    bool isFiery = false;
    std::shared_ptr<engine::Sprite> commodityIcon;
    MoneyType type = MoneyType::Beans;
};

// A payment order.
struct AlipayData {
    std::string out_trade_no;
    std::string product_code;
    std::string subject;
    std::string timeout_express;
    std::string total_amount;
};
