/*
 * Buffers stream bytes and hands out whole frames as views; cutting only advances mCut, and the
 * next Append erases what was cut.
 */
#include "net/tcp/FrameCutter.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

#include "net/tcp/PacketHandler.h"

namespace Qv::Kernal {

void FrameCutter::Append(std::string_view bytes) { mBuffList.erase(0, std::exchange(mCut, 0)).append(bytes); }

std::optional<std::string_view> FrameCutter::Next() {
    if (Backlog() <= IPacketHandler::kPrefixLength) return std::nullopt;

    const int length = mCodec.ParseRecvHeaderLength(mBuffList, mCut);
    if (length < IPacketHandler::kPrefixLength) {
        throw std::runtime_error("impossible frame length " + std::to_string(length));
    }
    // Tested before waiting for the body, so an oversized length fails at once instead of growing
    // the buffer.
    if (length > kLongestFrame) {
        throw std::runtime_error(
            fmt::format("refused a frame of {} bytes, over the limit of {}", length, kLongestFrame));
    }
    if (std::cmp_less(Backlog(), length)) return std::nullopt;
    // With mCut 10 and length 30 the view covers bytes 10 to 39, and mCut becomes 40.
    return std::string_view(mBuffList).substr(std::exchange(mCut, mCut + length), length);
}

}  // namespace Qv::Kernal
