// A real HTTP(S) server on loopback, on a free port, that records what it is asked. A test program that
// includes this links PkgConfig::Httplib.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class WebServer {
public:
    using Handler = httplib::Server::Handler;

    struct Request {
        std::string method;
        // The path and the query as they were sent.
        std::string target;
        httplib::Headers headers;
        std::string body;

        std::string Header(const std::string& name) const {
            const auto found = headers.find(name);
            return found == headers.end() ? "" : found->second;
        }
    };

    WebServer() : WebServer("http", std::make_unique<httplib::Server>()) { WarmUp(); }
    WebServer(const std::filesystem::path& certificate, const std::filesystem::path& key)
        : WebServer("https", std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str())) {
        WarmUp();
    }
    ~WebServer() {
        Release();
        mServer->stop();
        mThread.join();
    }

    int Port() const { return mPort; }
    std::string Url(const std::string& path = "") const {
        return mScheme + "://127.0.0.1:" + std::to_string(mPort) + path;
    }
    // An origin at which every connection is refused.
    static std::string DeadUrl(const std::string& path = "") { return "http://127.0.0.1:1" + path; }

    // Answers GET and POST at exactly this path, in place of what did before; other paths are 404.
    // The handler runs on one of the server's threads.
    void Handle(const std::string& path, Handler handler) {
        const std::lock_guard guard(mLock);
        mHandlers[path] = std::move(handler);
    }
    void Serve(const std::string& path, std::string body, int status = 200) {
        Handle(path, [body = std::move(body), status](const auto&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/octet-stream");
        });
    }
    // Announces the whole body and sends its first half. The rest follows on Release(); with `cut`, the
    // connection is dropped then.
    void Stall(const std::string& path, std::string body = "..", bool cut = false) {
        const auto provide = [this, body, cut](size_t, size_t, httplib::DataSink& sink) {
            const size_t half = body.size() / 2;
            sink.write(body.data(), half);
            std::unique_lock guard(mLock);
            mChanged.wait(guard, [this] { return mReleased; });
            guard.unlock();
            return !cut && sink.write(body.data() + half, body.size() - half);
        };
        Handle(path, [size = body.size(), provide](const auto&, httplib::Response& response) {
            response.set_content_provider(size, "application/octet-stream", provide);
        });
    }
    void Release() {
        const std::lock_guard guard(mLock);
        mReleased = true;
        mChanged.notify_all();
    }

    std::vector<Request> Requests() const {
        const std::lock_guard guard(mLock);
        return mRequests;
    }
    // Blocks; false when that many have not come within a real minute.
    bool AwaitRequests(size_t count) {
        std::unique_lock guard(mLock);
        return mChanged.wait_for(guard, std::chrono::minutes(1), [&] { return mRequests.size() >= count; });
    }

private:
    WebServer(std::string scheme, std::unique_ptr<httplib::Server> server)
        : mScheme(std::move(scheme)), mServer(std::move(server)) {
        setenv("no_proxy", "*", 1);
        const Handler answer = [this](const auto& request, auto& response) { Answer(request, response); };
        mServer->Get(".*", answer).Post(".*", answer);
        // The library's default lets two servers share one port; its time-outs suit an idle machine.
        mServer->set_socket_options([](int) {}).set_read_timeout(60).set_write_timeout(60);
        mServer->set_keep_alive_timeout(60).set_keep_alive_max_count(1);
        mPort = mServer->bind_to_any_port("127.0.0.1");
        if (mPort < 0) throw std::runtime_error("the test server cannot start");
        mThread = std::thread([this] { mServer->listen_after_bind(); });
        // A stop before this would be lost.
        while (!mServer->is_running()) std::this_thread::yield();
    }

    // The library builds some tables at its first request. ThreadSanitizer cannot see their guards in the
    // prebuilt code, so one request runs to its end, on a server whose threads are joined, before any other.
    static void WarmUp() {
        static std::once_flag once;
        std::call_once(once, [] {
            const WebServer first("http", std::make_unique<httplib::Server>());
            httplib::Client(first.Url()).Post("/?a=b", "c=d", "application/x-www-form-urlencoded");
        });
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock guard(mLock);
        mRequests.push_back({request.method, request.target, request.headers, request.body});
        mChanged.notify_all();
        const Handler handler = mHandlers[request.path];
        guard.unlock();

        if (handler) return handler(request, response);
        response.status = 404;
    }

    mutable std::mutex mLock;
    std::condition_variable mChanged;
    bool mReleased = false;
    std::map<std::string, Handler> mHandlers;
    std::vector<Request> mRequests;
    std::string mScheme;
    std::unique_ptr<httplib::Server> mServer;
    int mPort = 0;
    std::thread mThread;
};
