// Collects the bytes of a stream and cuts them into wire frames.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Qv::Kernal {

class IPacketHandler;

class FrameCutter {
public:
    static constexpr int kLongestFrame = 1048576;

    explicit FrameCutter(const IPacketHandler& codec) : mCodec(codec) {}

    void Append(std::string_view bytes);
    // The next whole frame with its length prefix, valid until the next `Append`. Throws for a length below
    // the prefix's own or above `kLongestFrame`.
    std::optional<std::string_view> Next();
    // The bytes that are not cut yet.
    size_t Backlog() const { return mBuffList.size() - mCut; }

private:
    const IPacketHandler& mCodec;
    std::string mBuffList;
    size_t mCut = 0;
};

}  // namespace Qv::Kernal
