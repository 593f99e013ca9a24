/*
 * Starts web requests and brings their results to callbacks. GetEnumerator and Post give
 * WebRequest::Send a completion function, while the downloads run as routines on SimpleRoutineMgr
 * that test IsDone each frame or at an interval. The picture calls add decoding on top of that.
 * Sprites from DownLoadImgNew stay in urlDictionary, which its calls share, until a forced
 * download or RemoveUrlDic takes them out.
 */
#include "net/http/WWWLoaderHelper.h"

#include "config/AppBaseDataVO.h"
#include "net/crypto/Ciphers.h"
#include "net/http/VoInterfaceData.h"
#include "toolkit/TipsMediator.h"
#include "util/LogMgr.h"
#include "util/SimpleRoutineMgr.h"

using namespace engine;

namespace {

using OnRequest = WWWLoaderHelper::OnRequest;

using Bounds = WWWLoaderHelper::Bounds;

// A positive time-out replaces the one in `bounds`: 5 gives five seconds, while 0 or less keeps
// the default. The size limit comes from `bounds` either way.
WebCall Bounded(const std::string& url, Bounds bounds, int timeoutSeconds = WWWLoaderHelper::kNoTimeout) {
    const auto timeout = timeoutSeconds > 0 ? std::chrono::seconds(timeoutSeconds) : bounds.timeout;
    return {.url = url, .timeout = timeout, .mostBytes = bounds.mostBytes};
}

std::shared_ptr<WebRequest> Get(const std::string& url, Bounds bounds,
                                int timeoutSeconds = WWWLoaderHelper::kNoTimeout) {
    return WebRequest::Send(Bounded(url, bounds, timeoutSeconds));
}

// The routine's own shared_ptr keeps the request alive until the callback returns, so a callback
// must not keep the reference it gets. `onDone` is called untested and must not be empty.
Routine AwaitRequest(std::shared_ptr<WebRequest> request, OnRequest onDone) {
    while (!request->IsDone()) co_await NextFrame();
    onDone(*request);
}

void WhenDone(std::shared_ptr<WebRequest> request, OnRequest onDone) {
    SimpleRoutineMgr::Ins().StartRoutine(AwaitRequest(std::move(request), std::move(onDone)));
}

// The callback hears every poll and then the end, failed or not, so it has to ask the request
// which it is. The end is noticed only at a poll: with an interval of 0.5 s, a request done after
// 0.6 s is reported at about 1.0 s.
Routine PollRequest(std::shared_ptr<WebRequest> request, float interval, OnRequest callBack,
                    bool logFailure) {
    while (!request->IsDone()) {
        if (callBack) callBack(*request);
        co_await Seconds(interval);
    }
    if (logFailure && request->Failed()) LogMgr::Ins().LogError(request->Error());
    if (callBack) callBack(*request);
}

// `onSuccess` is called untested, so callers pass a real function; `onFailure` may be empty.
void SendAndReport(WebCall call, OnRequest onSuccess, WWWLoaderHelper::OnFailure onFailure) {
    WebRequest::Send(call, [url = call.url, onSuccess, onFailure](const WebRequest& request) {
        if (!request.Failed()) return onSuccess(request);
        LogMgr::Ins().LogWarn(url + WWWLoaderHelper::kConnectionFailed + request.Error());
        if (onFailure) onFailure();
    });
}

}  // namespace

void WWWLoaderHelper::GetEnumerator(const std::string& url,
                                    std::function<void(const std::string&)> successCallBack,
                                    OnFailure failCallBack, Bounds bounds) {
    // The wrapper gives SendAndReport something to call even when the caller passed no callback.
    const auto deliver = [successCallBack](const WebRequest& request) {
        if (successCallBack) successCallBack(request.Text());
    };
    SendAndReport(Bounded(url, bounds), deliver, std::move(failCallBack));
}

// The form goes out enciphered with the public key, and the reply is deciphered with SPassWords. A
// ret_code of 0 passes ret_data to `read`; any other shows ret_message as a tip. `failCallBack`
// hears only of a failed request, not of a refusal or an unreadable reply.
void WWWLoaderHelper::Post(const std::string& url, const WebForm& form, PayloadReader read,
                           OnFailure failCallBack) {
    const auto open = [url, read](const WebRequest& request) {
        // Declared outside the try so that the handler can log it; it is still empty if
        // deciphering threw.
        std::string text;
        std::function<void()> outcome;
        try {
            text = Ciphers::DESDecrypt(request.Text(), AppBaseDataVO::Ins().SPassWords);
            const VoInterfaceData reply = VoInterfaceData::Parse(text);
            outcome = reply.ret_code == 0 ? read(reply.ret_data)
                                          : std::bind_front(TipsMediator::Show, reply.ret_message);
        } catch (const std::exception& failure) {
            // A reply that cannot be read may still hold the player's data.
            LogMgr::Ins().LogInfo("sJson :" + LogMgr::Masked(text));
            LogMgr::Ins().LogError(failure.what() + url);
        }
        // Runs outside the try, so an exception from the outcome is not logged as an unreadable
        // reply. It is empty after a failure above.
        if (outcome) outcome();
    };

    WebCall call = Bounded(url, kTextBounds);
    // Without a server there is no key either; the request then fails like any unreachable one.
    if (!url.empty()) {
        call.upload = {"application/json;charset=utf-8",
                       Ciphers::EncryptJava(AppBaseDataVO::Ins().SPublicKey, form.Text(), "UTF-8")};
    }
    SendAndReport(std::move(call), open, std::move(failCallBack));
}

void WWWLoaderHelper::DownLoad(const std::string& resPath, OnRequest callBack, OnFailure failCallBack) {
    constexpr std::string_view kFileScheme = "file://";
    if (resPath.empty()) return;

    const std::string path = resPath.substr(resPath.starts_with(kFileScheme) ? kFileScheme.size() : 0);
    const bool remote = path.find("://") != std::string::npos;
    KDownLoad(remote ? Get(resPath, kFileBounds) : WebRequest::ReadLocal(path), std::move(callBack),
              std::move(failCallBack));
}

// Calls one of the two callbacks at most, and either may be empty.
void WWWLoaderHelper::KDownLoad(std::shared_ptr<WebRequest> www, OnRequest callBack, OnFailure failCallBack) {
    WhenDone(std::move(www), [callBack, failCallBack](const WebRequest& request) {
        if (request.Failed()) {
            LogMgr::Ins().LogWarn(request.Error());
            if (failCallBack) failCallBack();
        } else if (callBack) {
            callBack(request);
        }
    });
}

// `failCallBack` hears of a failed transfer through KDownLoad and of bytes that are no picture
// through `decode`. An empty path calls nobody.
void WWWLoaderHelper::DownLoadTexture(const std::string& resPath, OnTexture callBack, OnFailure failCallBack,
                                      int nTimeOut) {
    if (resPath.empty()) return;
    const auto decode = [resPath, callBack, failCallBack](const WebRequest& request) {
        const auto texture = request.ToTexture();
        if (!texture) {
            LogMgr::Ins().LogWarn(resPath + " is not a picture");
            if (failCallBack) failCallBack();
        } else if (callBack) {
            callBack(texture);
        }
    };
    KDownLoad(Get(resPath, kPictureBounds, nTimeOut), decode, failCallBack);
}

RoutineHandle WWWLoaderHelper::RepeateCallBackDownLoad(const std::string& resPath, float fInterval,
                                                       OnRequest callBack, int nTimerOut) {
    return SimpleRoutineMgr::Ins().StartRoutine(
        PollRequest(Get(resPath, kPolledBounds, nTimerOut), fInterval, std::move(callBack), true));
}

// Polls a request that the caller made, and leaves the logging of its failure to the caller.
RoutineHandle WWWLoaderHelper::RepeateCallBackDownLoad(std::shared_ptr<WebRequest> www, float fInterval,
                                                       OnRequest callBack) {
    return SimpleRoutineMgr::Ins().StartRoutine(
        PollRequest(std::move(www), fInterval, std::move(callBack), false));
}

// A cached sprite reaches the callback before this call returns, a fetched one only when its
// request is done. Calls for the same URL that overlap each download it, and the last to finish
// stays in the cache. On failure the callback is not called.
void WWWLoaderHelper::DownLoadImgNew(const std::string& urlPath, bool isReDownLoad, OnSprite callBack) {
    if (isReDownLoad) urlDictionary.erase(urlPath);
    if (const auto cached = urlDictionary.find(urlPath); cached != urlDictionary.end()) {
        if (callBack) callBack(cached->second);
        return;
    }
    KDownLoad(Get(urlPath, kPictureBounds), [urlPath, callBack](const WebRequest& request) {
        const auto texture = request.ToTexture();
        if (!texture) return;
        const auto sprite = urlDictionary[urlPath] = Sprite::Whole(texture, {0, 0});
        if (callBack) callBack(sprite);
    });
}

void WWWLoaderHelper::DownLoadUrl(const std::string& urlPath, OnTexture callBack) {
    // A failure is only logged; the callback runs only with a decoded texture.
    WhenDone(Get(urlPath, kPictureBounds), [callBack](const WebRequest& request) {
        if (request.Failed()) LogMgr::Ins().LogInfo(request.Error());
        if (const auto texture = request.ToTexture(); texture && callBack) callBack(texture);
    });
}

void WWWLoaderHelper::RemoveUrlDic(const std::string& urlPath) {
    // "All" is a reserved word that empties the cache; the erase after it then finds nothing, as
    // it does for an unknown URL.
    if (urlPath == "All") urlDictionary.clear();
    urlDictionary.erase(urlPath);
}
