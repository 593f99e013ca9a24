// The global object's box of small tools; it also offers the text checks and the ciphers. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "net/crypto/Ciphers.h"
#include "platform/tools/TextChecks.h"

class ToolMgrBehaviour : public engine::Component, public TextChecks, public Ciphers {
public:
    enum class ADDRESSFAM { IPv4 = 0, IPv6 = 1 };

    // Who invited the player, and through which channel.
    struct Referral {
        int fatherId = 0;
        int channelCode = 0;

        // From a text such as "channelCode=12&nPlayerId=345"; a value that is no number is 0.
        static Referral Parse(std::string_view text);
        bool operator==(const Referral&) const = default;
    };

    // The reply of the bank-card information service.
    struct BankerResultScusses {
        std::string cardType;
        // The bank's code.
        std::optional<std::string> bank;
        std::string key;
        std::vector<std::string> messages;
        bool validated = false;
        std::string stat;

        // Throws for what is no JSON object.
        static BankerResultScusses Parse(std::string_view reply);
    };

    // Throws before the start-up has added the component.
    static ToolMgrBehaviour& Ins() { return *sIns; }

    // Signs the present time, which it hands back in milliseconds.
    std::string GetLoginMD5(std::string& szTimeStamp) const;

    // Asks the bank-card information service; later, exactly one of the two is called.
    void GetBankerName(std::string_view cardId, std::function<void(const std::string&)> onSuccess,
                       std::function<void()> onFail = {}) const;

    // From the clipboard.
    Referral GetFatherId() const;

    // The last one listed: empty when there is none, nothing when the device lacks the family.
    std::optional<std::string> GetLocalIP(ADDRESSFAM family) const;

    // Along a shallow arc in world space, through the arc's waypoints and on to the target itself.
    void DoMoveRadian(engine::Ref<engine::Node> object, engine::Vec2 target, std::function<void()> callback,
                      float duration) const;
    void DoMoveRadian(engine::Ref<engine::Node> object, engine::Vec2 target,
                      std::function<void(engine::Ref<engine::Node>)> callback, float duration) const;
    // The arc from its start up to one step short of the target.
    static std::vector<engine::Vec2> ArcWaypoints(engine::Vec2 from, engine::Vec2 target);

protected:
    void Created() override { sIns = this; }

private:
    static inline engine::Ref<ToolMgrBehaviour> sIns;
};
