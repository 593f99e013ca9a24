// One blocking HTTP(S) exchange. Certificates and host names are always verified, against the system's
// authorities or those of the file that SSL_CERT_FILE names; no URL or redirect reaches another protocol.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace engine {

// The least that an exchange must keep up, from its start to its end: one that falls below it fails.
struct WebPace {
    // The longest wait for the next byte of the body, or for the first.
    std::chrono::milliseconds quiet;
    // The fewest bytes of the body in each `window`, counted from the start.
    uint64_t bytes = 0;
    std::chrono::milliseconds window;
};

struct WebCall {
    struct Upload {
        std::string contentType;
        std::string bytes;
    };

    // An empty one fails without touching the network.
    std::string url;
    // Makes it a POST.
    std::optional<Upload> upload;
    // For the whole exchange; none waits for as long as it takes.
    std::optional<std::chrono::milliseconds> timeout;
    // A longer body fails the exchange as soon as its excess arrives, or its length is announced; none takes
    // any length.
    std::optional<uint64_t> mostBytes;
    // None lets it go as slowly as the server likes.
    std::optional<WebPace> leastPace;
};

struct WebReply {
    // 0 when no server answered.
    int status = 0;
    // Empty unless the whole of it arrived.
    std::string body;
    // Empty exactly when a whole reply with a 2xx status arrived. It never quotes the path or the query.
    std::string error;
    // The body arrived, or was arriving, but could not be stored.
    bool unstored = false;
};

// Hears the body piece by piece on the exchange's thread. What it throws ends the exchange with that error.
using BodySink = std::function<void(std::string_view)>;

// `progress` hears the share of the body that has arrived, when the server announced its size. With a
// `sink`, the body goes there as it arrives and the reply's stays empty.
WebReply Transfer(const WebCall& call, std::stop_token stop = {},
                  const std::function<void(float)>& progress = {}, const BodySink& sink = {});

}  // namespace engine
