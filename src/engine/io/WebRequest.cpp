/*
 * Runs web transfers and local file reads in jobs and delivers their replies on the main thread.
 * Send, Save and ReadLocal each wrap their task as a work function and give it to Start, which
 * runs it, turns exceptions into an error reply and posts the result back. Only that posted step
 * fills in the request, so the reply is in place before the request counts as done and the
 * completion runs.
 */
#include "engine/io/WebRequest.h"

#include <system_error>
#include <utility>

#include "engine/Engine.h"
#include "engine/Jobs.h"
#include "engine/io/Files.h"
#include "engine/io/PartialFile.h"
#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<WebRequest> WebRequest::Send(WebCall call, Completion completion) {
    const auto work = [call = std::move(call)](std::stop_token stop, const auto& progress) {
        return Transfer(call, std::move(stop), progress);
    };
    return Start(work, std::move(completion));
}

std::shared_ptr<WebRequest> WebRequest::Save(WebCall call, std::filesystem::path file, Completion completion,
                                             BodySink watch) {
    const auto work = [call, file, watch](std::stop_token stop, const auto& progress) {
        try {
            PartialFile out(file);
            // Tells a failure to store from a failed transfer when Transfer returns a reply. If
            // the exception comes through instead, the handler below sets the same mark.
            bool unstored = false;
            const auto store = [&](std::string_view piece) {
                if (watch) watch(piece);
                try {
                    out.Write(piece);
                } catch (const std::system_error&) {
                    unstored = true;
                    throw;
                }
            };
            WebReply reply = Transfer(call, stop, progress, store);
            reply.unstored = unstored;
            // Returning without a commit destroys `out`, which removes the partial file and leaves
            // the target as it was.
            if (!reply.error.empty()) return reply;
            // One that was stopped must not take the name from what may have replaced it.
            if (stop.stop_requested()) return WebReply{.status = reply.status, .error = "Request aborted"};
            // The contents reach the disk before the file takes its name, so a power cut cannot
            // leave the name on a half-stored file.
            out.Sync();
            out.Commit();
            return reply;
        } catch (const std::system_error& failure) {
            return WebReply{.error = failure.what(), .unstored = true};
        }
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
    // Skips a leading UTF-8 byte order mark, so the bytes EF BB BF 68 69 give "hi".
    return Bytes().substr(Bytes().starts_with(kMark) ? kMark.size() : 0);
}

// Gives nothing for a failed request or for bytes that do not decode as an image.
std::shared_ptr<Texture> WebRequest::ToTexture() const {
    auto bitmap = Failed() ? std::nullopt : Bitmap::Decode(Bytes());
    return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
}

std::shared_ptr<WebRequest> WebRequest::Start(Work work, Completion completion) {
    const auto request = std::make_shared<WebRequest>();
    // With a completion, the request keeps itself alive until that has run, even if the caller
    // drops it. Without one, only the caller holds it, and the reply to a dropped request is
    // discarded.
    const auto keeper = completion ? request : nullptr;
    auto finish = [weak = std::weak_ptr(request), keeper,
                   completion = std::move(completion)](WebReply reply) {
        const auto waiting = weak.lock();
        if (!waiting) return;
        waiting->mReply = std::move(reply);
        waiting->mDone = true;
        if (completion) completion(*waiting);
    };

    // The job gets its own handles to the abort source and the progress value, so the work does
    // not need the request itself.
    Jobs::Get().Run([work = std::move(work), finish = std::move(finish), abort = request->mAbort,
                     progress = request->mProgress](std::stop_token shutdown) mutable {
        // Forwards the engine's shutdown to the request's own abort source, so the work has just
        // one token to watch.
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
