#include "engine/io/WebRequest.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Jobs.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<WebRequest> WebRequest::Send(WebCall call, Completion completion) {
    return Start(std::bind_front(Transfer, std::move(call)), std::move(completion));
}

std::shared_ptr<WebRequest> WebRequest::Save(WebCall call, std::filesystem::path file,
                                             Completion completion) {
    const auto work = [call, file](std::stop_token stop, const auto& progress) {
        WebReply reply = Transfer(call, stop, progress);
        if (reply.error.empty()) WriteFile(file, std::exchange(reply.body, {}));
        return reply;
    };
    return Start(work, std::move(completion));
}

std::shared_ptr<WebRequest> WebRequest::ReadLocal(std::filesystem::path file, Completion completion) {
    const auto work = [file](std::stop_token, const auto&) -> WebReply {
        if (auto bytes = ReadFile(file)) return {.body = std::move(*bytes)};
        return {.error = "Cannot read " + file.string()};
    };
    return Start(work, std::move(completion));
}

std::string WebRequest::Text() const {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return Bytes().substr(Bytes().starts_with(kMark) ? kMark.size() : 0);
}

std::shared_ptr<Texture> WebRequest::ToTexture() const {
    auto bitmap = Failed() ? std::nullopt : Bitmap::Decode(Bytes());
    return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
}

std::shared_ptr<WebRequest> WebRequest::Start(Work work, Completion completion) {
    const auto request = std::make_shared<WebRequest>();
    const auto keeper = completion ? request : nullptr;
    auto finish = [weak = std::weak_ptr(request), keeper,
                   completion = std::move(completion)](WebReply reply) {
        const auto waiting = weak.lock();
        if (!waiting) return;
        waiting->mReply = std::move(reply);
        waiting->mDone = true;
        if (completion) completion(*waiting);
    };

    Jobs::Get().Run([work = std::move(work), finish = std::move(finish), abort = request->mAbort,
                     progress = request->mProgress](std::stop_token shutdown) mutable {
        const std::stop_callback aborter(shutdown, [&] { abort.request_stop(); });
        WebReply reply;
        try {
            reply = work(abort.get_token(), [&](float share) { *progress = share; });
        } catch (const std::exception& failure) {
            reply.error = failure.what();
        }
        // Moved, so that what the completion holds is released on the main thread.
        Engine::Post(
            [finish = std::move(finish), reply = std::move(reply)]() mutable { finish(std::move(reply)); });
    });
    return request;
}

}  // namespace engine
