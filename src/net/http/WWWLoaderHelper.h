// Web requests that report to callbacks, on the main thread. Any callback may be empty, and nothing is
// retried. The downloads run as routines of SimpleRoutineMgr and end with its host.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/io/WebRequest.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Routine.h"
#include "net/http/WebForm.h"

class WWWLoaderHelper {
public:
    using OnFailure = std::function<void()>;
    using OnRequest = std::function<void(const engine::WebRequest&)>;
    using OnTexture = std::function<void(std::shared_ptr<engine::Texture>)>;
    using OnSprite = std::function<void(std::shared_ptr<engine::Sprite>)>;
    using SpriteCache = std::map<std::string, std::shared_ptr<engine::Sprite>>;

    // What a fetch may cost before it fails: the length of its body, and its time from start to end.
    struct Bounds {
        uint64_t mostBytes;
        std::chrono::seconds timeout;
    };
    // A line of text, or the reply to a small form.
    static constexpr Bounds kTextBounds{uint64_t{1} << 20, std::chrono::seconds(20)};
    // A list or a configuration file: the update's longest list has this many bytes.
    static constexpr Bounds kFileBounds{uint64_t{16} << 20, std::chrono::seconds(20)};
    static constexpr Bounds kPictureBounds{uint64_t{4} << 20, std::chrono::seconds(20)};
    // A file that is followed as it comes, and that its caller may stop.
    static constexpr Bounds kPolledBounds{uint64_t{256} << 20, std::chrono::minutes(5)};

    // Leaves the bounds' own time-out in place.
    static constexpr int kNoTimeout = -1;
    // Stands between the URL and the error in the line about a failed request.
    static constexpr auto kConnectionFailed = "   HTTP 服务器连接失败:";

    // A longer or slower reply is a failure.
    static void GetEnumerator(const std::string& url, std::function<void(const std::string&)> successCallBack,
                              OnFailure failCallBack = {}, Bounds bounds = kTextBounds);

    // An enciphered form to the interface server; the reply's payload is read as a T. A refusal by the
    // server is shown as a toast and calls neither callback. Throws CipherError, and sends nothing, when
    // the form does not fit one RSA block.
    template <class T>
    static void PostEnumerator(const std::string& url, const WebForm& f,
                               std::function<void(T)> successCallBack, OnFailure failCallBack = {}) {
        // `auto` spares those who never post the whole JSON header.
        const auto read = [successCallBack](const auto& payload) -> std::function<void()> {
            T value = payload.is_null() ? T{} : payload.template get<T>();
            return successCallBack ? std::bind_front(successCallBack, std::move(value))
                                   : std::function<void()>();
        };
        Post(url, f, read, std::move(failCallBack));
    }

    // The only operation that also reads a local file, named by its path or a "file://" URL: never hand
    // it what a server supplied. An empty path does nothing.
    static void DownLoad(const std::string& resPath, OnRequest callBack, OnFailure failCallBack = {});
    static void KDownLoad(std::shared_ptr<engine::WebRequest> www, OnRequest callBack,
                          OnFailure failCallBack = {});
    // A body that is no picture is a failure.
    static void DownLoadTexture(const std::string& resPath, OnTexture callBack, OnFailure failCallBack = {},
                                int nTimeOut = kNoTimeout);

    // Calls back at once, every `fInterval` seconds of game time, and a last time when the request is
    // done. Stopping the routine aborts the transfer.
    static engine::RoutineHandle RepeateCallBackDownLoad(const std::string& resPath, float fInterval,
                                                         OnRequest callBack, int nTimerOut = kNoTimeout);
    // The same for a request under way, whose failure is left to the callback to report.
    static engine::RoutineHandle RepeateCallBackDownLoad(std::shared_ptr<engine::WebRequest> www,
                                                         float fInterval, OnRequest callBack);

    // Neither calls back when there is no picture. Only the first goes through the cache.
    static void DownLoadImgNew(const std::string& urlPath, bool isReDownLoad, OnSprite callBack);
    static void DownLoadUrl(const std::string& urlPath, OnTexture callBack);
    // "All" empties the cache.
    static void RemoveUrlDic(const std::string& urlPath);
    static const SpriteCache& urlDownLoadDic() { return urlDictionary; }

private:
    // Reads the payload, or throws, and answers the call that hands it over.
    using PayloadReader = std::function<std::function<void()>(const nlohmann::json&)>;

    static void Post(const std::string& url, const WebForm& form, PayloadReader read, OnFailure failCallBack);

    static inline SpriteCache urlDictionary;
};
