// The gateway's side of its frames, written without the game's own conversions.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <string>

struct GatewayFrame {
    static constexpr auto kPath = "/MoblieHttpReq/HandleHttpReq.do";

    // From a request's target or body, which ends in "v=" and the frame. Any flaw fails the test.
    static GatewayFrame Read(const std::string& form) {
        const std::string hex = form.substr(form.find("v=") + 2);
        EXPECT_THAT(hex, testing::MatchesRegex("([0-9A-F]{8})+"));
        std::string bytes;
        for (size_t i = 0; i < hex.size(); i += 2)
            bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));

        const auto wordAt = [&](int offset) {
            unsigned word = 0;
            for (int i = 3; i >= 0; --i) word = word << 8 | static_cast<unsigned char>(bytes.at(offset + i));
            return word;
        };
        const unsigned length = wordAt(4);
        EXPECT_EQ(bytes.substr(8 + length), std::string((4 - length % 4) % 4, '\0'));
        return {wordAt(0), nlohmann::json::parse(bytes.substr(8, length))};
    }

    static std::string Reply(const std::string& json) {
        std::string hex = fmt::format("{:02x}{:02x}0000", json.size() & 0xFF, json.size() >> 8);
        for (const unsigned char byte : json) hex += fmt::format("{:02x}", byte);
        return hex;
    }

    unsigned id;
    nlohmann::json message;
};
