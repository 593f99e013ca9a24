// A web transfer that runs as a job. It belongs to the main thread, and becomes done at a frame's start.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>

#include "engine/io/WebTransfer.h"

namespace engine {

class Texture;

// A request with a completion runs to its end; one without is aborted when its last holder lets go.
class WebRequest {
public:
    using Completion = std::function<void(const WebRequest&)>;

    static std::shared_ptr<WebRequest> Send(WebCall call, Completion completion = {});
    // The body goes into the file as it arrives, and the file is replaced only by a complete, successful
    // reply. `watch` hears each piece first, on the transfer's thread.
    static std::shared_ptr<WebRequest> Save(WebCall call, std::filesystem::path file,
                                            Completion completion = {}, BodySink watch = {});
    // A local file in the shape of a request. No URL leads here.
    static std::shared_ptr<WebRequest> ReadLocal(std::filesystem::path file, Completion completion = {});

    ~WebRequest() { Abort(); }

    bool IsDone() const { return mDone; }
    // Empty while it runs and after a success.
    const std::string& Error() const { return mReply.error; }
    bool Failed() const { return !Error().empty(); }
    // A failure to store what came, rather than to fetch it.
    bool Unstored() const { return mReply.unstored; }
    int Status() const { return mReply.status; }
    // From 0 to 1.
    float Progress() const { return mDone && !Failed() ? 1 : mProgress->load(); }

    const std::string& Bytes() const { return mReply.body; }
    // The body without a leading byte-order mark.
    std::string Text() const;
    // Nothing when the request failed or the body is no picture.
    std::shared_ptr<Texture> ToTexture() const;

    // A transfer that still runs ends with an error.
    void Abort() { mAbort.request_stop(); }

private:
    using Work = std::function<WebReply(std::stop_token, const std::function<void(float)>& progress)>;

    static std::shared_ptr<WebRequest> Start(Work work, Completion completion);

    bool mDone = false;
    WebReply mReply;
    std::shared_ptr<std::atomic<float>> mProgress = std::make_shared<std::atomic<float>>(0.0f);
    std::stop_source mAbort;
};

}  // namespace engine
