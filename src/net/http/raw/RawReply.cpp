#include "net/http/raw/RawReply.h"

#include <algorithm>
#include <charconv>

#include "util/LogMgr.h"
#include "util/StringUtils.h"

namespace Vorn::NetWork {
namespace {

using Utilities::StringUtils;

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";

[[noreturn]] void FailIncomplete() { throw std::runtime_error("the reply is incomplete"); }

// Takes what lies before the separator, and the separator, off the text.
std::string_view TakeUpTo(std::string_view& text, std::string_view separator) {
    const size_t end = text.find(separator);
    if (end == std::string_view::npos) FailIncomplete();
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(end + separator.size());
    return taken;
}

int ParseStatus(std::string_view line) {
    constexpr int kDigits = 3;
    const auto digits =
        std::search_n(line.begin(), line.end(), kDigits, 0, [](char c, int) { return c >= '0' && c <= '9'; });
    if (digits == line.end()) throw std::runtime_error("the reply has no status");
    return std::stoi(std::string(digits, digits + kDigits));
}

size_t ParseChunkSize(std::string_view line) {
    line = StringUtils::Trim(line.substr(0, line.find(';')));
    uint32_t size = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), size, 16);
    if (error == std::errc() && end == line.data() + line.size()) return size;

    const std::string message = "a chunk's size is no 32-bit number";
    LogMgr::Ins().LogInfo("ParseResponseHeader:" + message);
    throw std::runtime_error(message);
}

}  // namespace

RawReply RawReply::Parse(std::string_view bytes, bool cutOff) {
    RawReply reply;
    reply.ParseResponseHeader(std::string(TakeUpTo(bytes, kHeadEnd)) + '\n');

    if (const auto stated = reply.Header("Content-Length")) {
        const int64_t length = StringUtils::ParseInteger(*stated).value_or(-1);
        if (length < 0) throw std::runtime_error("the reply's Content-Length is no length");
        if (static_cast<uint64_t>(length) > bytes.size()) FailIncomplete();
        reply.body = bytes.substr(0, length);
    } else if (StringUtils::ToLower(reply.Header("Transfer-Encoding").value_or("")) == "chunked") {
        reply.ParseChunckData(bytes);
    } else {
        if (cutOff) FailIncomplete();
        reply.body = StringUtils::EraseZeroTail(bytes);
        std::erase_if(reply.body, [](char c) { return c == '\r' || c == '\n'; });
        reply.headers["content-length"] = std::to_string(reply.body.size());
    }
    return reply;
}

std::optional<std::string> RawReply::Header(std::string_view name) const {
    const auto found = headers.find(StringUtils::ToLower(name));
    return found == headers.end() ? std::nullopt : std::optional(found->second);
}

void RawReply::ParseResponseHeader(std::string_view head) {
    status = ParseStatus(TakeUpTo(head, "\n"));
    while (!head.empty()) {
        const std::string_view line = TakeUpTo(head, "\n");
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = StringUtils::Trim(line.substr(0, colon));
        const std::string_view value = StringUtils::Trim(line.substr(colon + 1));
        if (name.empty() || value.empty()) continue;

        std::string& stored = headers[StringUtils::ToLower(name)];
        stored.append(stored.empty() ? "" : ",").append(value);
    }
}

void RawReply::ParseChunckData(std::string_view chunks) {
    while (const size_t size = ParseChunkSize(TakeUpTo(chunks, kLineEnd))) {
        if (size > chunks.size()) FailIncomplete();
        body += chunks.substr(0, size);
        chunks.remove_prefix(size);
        if (!TakeUpTo(chunks, kLineEnd).empty()) throw std::runtime_error("a chunk is longer than its size");
    }
    LogMgr::Ins().LogInfo(fmt::format("len: {}", body.size()));
}

}  // namespace Vorn::NetWork
