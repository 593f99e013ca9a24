/*
 * Runs one blocking HTTP exchange through libcurl's multi interface, on the caller's thread.
 * Transfer starts the library, then an Exchange sets its options, and Run alternates between
 * moving data and sleeping in poll until the transfer ends. Body pieces come back through Collect
 * into Take while Advance runs, so the counters that KeepPace and the progress share read need no
 * lock. Failures travel inside as exceptions, and Transfer turns each std::exception into the
 * reply's error text.
 */
#include "engine/io/WebTransfer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/io/WebLibrary.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 8;
constexpr long kReadSize = 65536;
constexpr int kLongestPollMs = 1000;

const WebLibrary& Web() { return WebLibrary::Get(); }

// The deleter has no state: it finds the freeing function in the library's table when the handle
// goes. unique_ptr never calls it for null.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { (Web().*Free)(handle); })>;

void Check(CURLcode code) {
    if (code != CURLE_OK) throw std::runtime_error(Web().curl_easy_strerror(code));
}

using Clock = std::chrono::steady_clock;

// curl holds this object's address, the upload's bytes and the sink's reference, so the object
// must stay where it was built, and the call and sink must outlive it.
class Exchange {
public:
    Exchange(const WebCall& call, const BodySink& sink)
        : mMostBytes(call.mostBytes), mPace(call.leastPace), mSink(sink) {
        if (!mEasy || !mMulti) Check(CURLE_FAILED_INIT);
        Set(CURLOPT_URL, call.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        // Without this, curl may use signals to time out name lookups, which does not work in a
        // process with several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_BUFFERSIZE, kReadSize);
        Set(CURLOPT_WRITEFUNCTION, &Collect);
        Set(CURLOPT_WRITEDATA, this);
        if (const char* authorities = std::getenv("SSL_CERT_FILE")) Set(CURLOPT_CAINFO, authorities);
        if (call.timeout) Set(CURLOPT_TIMEOUT_MS, static_cast<long>(call.timeout->count()));
        if (call.upload) SetUpload(*call.upload);
        if (Web().curl_multi_add_handle(mMulti.get(), mEasy.get()) != CURLM_OK) Check(CURLE_FAILED_INIT);
    }
    // The easy handle must leave the multi handle before either is cleaned up; this body runs
    // before the members are destroyed.
    ~Exchange() { Web().curl_multi_remove_handle(mMulti.get(), mEasy.get()); }

    WebReply Run(std::stop_token stop, const std::function<void(float)>& progress) {
        // A stop from another thread cuts the poll short instead of waiting out its time. Leaving
        // Run unregisters the callback, and waits for one under way, so it never meets a freed
        // handle.
        const std::stop_callback waker(stop, [this] { Web().curl_multi_wakeup(mMulti.get()); });
        mLastHeard = mWindowStart = Clock::now();
        while (Advance()) {
            // Tested only while the transfer runs: one that ended in the same step still gives its
            // reply.
            if (stop.stop_requested()) throw std::runtime_error("Request aborted");
            KeepPace();
            // Zero or negative when the server announced no size, and then no share is told. 300
            // bytes of 1200 give 0.25.
            const auto size = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
            if (progress && size > 0) progress(static_cast<float>(mReceived) / static_cast<float>(size));
            Web().curl_multi_poll(mMulti.get(), nullptr, 0, PollMs(), nullptr);
        }
        // Comes before curl's own result, which would only say that writing failed.
        if (mFailure) std::rethrow_exception(mFailure);
        int unread = 0;
        const CURLMsg* outcome = Web().curl_multi_info_read(mMulti.get(), &unread);
        // No message means that the multi handle itself failed, which is told as a receive error.
        Check(outcome ? outcome->data.result : CURLE_RECV_ERROR);

        const int status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
        // A whole reply with status 404 keeps its body but gets the error "HTTP status 404"; 204 /
        // 100 is 2, so that one has none.
        return {status, std::move(mBody), status / 100 == 2 ? "" : fmt::format("HTTP status {}", status)};
    }

private:
    // No exception may cross the C library; a short count fails the transfer instead.
    static size_t Collect(char* bytes, size_t, size_t count, void* exchange) {
        auto& self = *static_cast<Exchange*>(exchange);
        try {
            self.Take({bytes, count});
            return count;
        } catch (...) {
            self.mFailure = std::current_exception();
            return 0;
        }
    }

    void Take(std::string_view piece) {
        const auto announced = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        // With a limit of 1000, 900 bytes received and a piece of 200 fail, while a total of
        // exactly 1000 passes. An unknown length is -1, so it is tested before the cast would make
        // it huge. The sink never gets the piece that goes over.
        if (mMostBytes && (mReceived + piece.size() > *mMostBytes ||
                           (announced > 0 && static_cast<uint64_t>(announced) > *mMostBytes))) {
            throw std::runtime_error(fmt::format("The body is longer than {} bytes", *mMostBytes));
        }
        mReceived += piece.size();
        if (mSink) return mSink(piece);
        mBody.append(piece);
    }

    template <class T>
    void Set(CURLoption option, T value) {
        // curl takes the value as a variadic argument and cannot convert it: T must be exactly the
        // long, curl_off_t or pointer that the option expects.
        Check(Web().curl_easy_setopt(mEasy.get(), option, value));
    }
    template <class T>
    T Info(CURLINFO which) const {
        T value{};
        Web().curl_easy_getinfo(mEasy.get(), which, &value);
        return value;
    }

    void SetUpload(const WebCall::Upload& upload) {
        // The explicit size lets the bytes contain zeros. curl does not copy them.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload.bytes.size()));
        Set(CURLOPT_POSTFIELDS, upload.bytes.data());
        mHeaders.reset(Web().curl_slist_append(nullptr, ("Content-Type: " + upload.contentType).c_str()));
        // The body goes out at once, without asking the server first.
        if (!mHeaders || !Web().curl_slist_append(mHeaders.get(), "Expect:")) Check(CURLE_OUT_OF_MEMORY);
        Set(CURLOPT_HTTPHEADER, mHeaders.get());
    }

    // Throws when the body has been quiet for too long, or came too slowly over the window that just ended.
    void KeepPace() {
        if (!mPace) return;
        const auto now = Clock::now();
        if (mReceived != mHeard) {
            mHeard = mReceived;
            mLastHeard = now;
        }
        if (now - mLastHeard >= mPace->quiet) {
            throw std::runtime_error(fmt::format("No byte came for {} ms", mPace->quiet.count()));
        }
        // Windows follow one another without overlap. If 5000 bytes had come when this one began
        // and 5800 have now, 800 are compared with the least.
        if (now - mWindowStart < mPace->window) return;
        if (mReceived - mWindowReceived < mPace->bytes) {
            throw std::runtime_error(
                fmt::format("Fewer than {} bytes came in {} ms", mPace->bytes, mPace->window.count()));
        }
        mWindowStart = now;
        mWindowReceived = mReceived;
    }

    // Often enough to see a quiet body in good time.
    int PollMs() const {
        if (!mPace) return kLongestPollMs;
        // A quiet limit of 2000 ms polls every 500 ms; one of 3 ms gives 0, raised to 1 so that
        // the loop does not spin.
        return static_cast<int>(std::clamp<int64_t>(mPace->quiet.count() / 4, 1, kLongestPollMs));
    }

    // False once the transfer has ended.
    bool Advance() {
        int running = 0;
        return Web().curl_multi_perform(mMulti.get(), &running) == CURLM_OK && running > 0;
    }

    std::optional<uint64_t> mMostBytes;
    std::optional<WebPace> mPace;
    const BodySink& mSink;
    uint64_t mReceived = 0;
    uint64_t mHeard = 0, mWindowReceived = 0;
    Clock::time_point mLastHeard, mWindowStart;
    std::string mBody;
    std::exception_ptr mFailure;
    // Declared before the handles, so it is freed after them: curl reads the list without copying
    // it.
    Owned<curl_slist, &WebLibrary::curl_slist_free_all> mHeaders;
    Owned<CURLM, &WebLibrary::curl_multi_cleanup> mMulti{Web().curl_multi_init()};
    Owned<CURL, &WebLibrary::curl_easy_cleanup> mEasy{Web().curl_easy_init()};
};

}  // namespace

WebReply Transfer(const WebCall& call, std::stop_token stop, const std::function<void(float)>& progress,
                  const BodySink& sink) {
    if (call.url.empty()) return {.error = "No address is set"};
    try {
        // Only now: a game that stays offline never pays for the library's start.
        static const CURLcode started = Web().curl_global_init(CURL_GLOBAL_DEFAULT);
        // The start is tried once and its result kept, so after a failed start every later call
        // fails here too.
        Check(started);
        return Exchange(call, sink).Run(std::move(stop), progress);
    } catch (const std::exception& failure) {
        return {.error = failure.what()};
    }
}

}  // namespace engine
