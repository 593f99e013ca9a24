// Plain records of mail, rewards, orders and places, as the servers describe them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "config/InfoRecords.h"

struct EmailInfoData {
    int64_t id = 0;
    std::map<MoneyType, int> giftLists;
    std::string title, senderName, date, beforeDate, content;
    bool isUnread = false;
    bool isPostHolen = false;
};

// The rewards for referrals.
struct GeneralizeInfoData {
    int everydayCount = 0;
    int generalizeCountt = 0;
    int64_t everydayGold = 0;
    int64_t countGold = 0;
    int64_t canReceive = 0;
};

struct GetGoodsInfoData {
    std::map<MoneyType, int64_t> getGoodsDic, existingGoodsDic;
};

struct IpLocationDetail {
    std::string ip, country, area, region, city, county, isp;
    std::string country_id, area_id, region_id, city_id, county_id, isp_id;
};

struct IpLocationData {
    int code = 0;
    IpLocationDetail data;
};

// One day of the daily sign-in.
struct OnceSigninInfoData {
    MoneyType awardType = MoneyType::Beans;
    int awardCount = 0;
    bool isAccomplish = false;
    int howManyDays = 0;
    bool isTodayBeSignin = false;
    bool isTodayMaySignin = false;
};

// An avatar that can be chosen.
struct OptionalHeadInfo {
    std::string name;
    std::shared_ptr<engine::Sprite> head;
};

struct OrderInfoData {
    std::string orderId;
    bool isMayGet = false;
    std::string mayGetScore;
};
