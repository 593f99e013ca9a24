#include "net/tcp/BufferHelp.h"

#include <algorithm>
#include <stdexcept>

#include "util/TextEncoding.h"

namespace Qv::Kernal {
namespace {

constexpr auto kUtf16 = "UTF-16LE";

}  // namespace

void BufferHelp::WriteChars(std::u16string_view characters) {
    BufferHelp units;
    for (const char16_t unit : characters) units.WriteUShort(unit);
    WriteBytes(TextEncoding::Decode(units._stream, kUtf16));
}

void BufferHelp::WriteUniCodeString(std::string_view text) {
    for (const char16_t unit : TextEncoding::ToUtf16(text)) WriteUShort(unit);
}

std::string BufferHelp::ReadBytes(size_t count) {
    if (count > _stream.size() - mPosition) throw std::out_of_range("read past the end of the buffer");
    mPosition += count;
    return _stream.substr(mPosition - count, count);
}

char16_t BufferHelp::ReadChar() {
    // The leading ones of a sequence's first byte count its bytes.
    const int length = std::countl_one(static_cast<uint8_t>(_stream.at(mPosition)));
    return TextEncoding::ToUtf16(ReadBytes(std::clamp(length, 1, 4))).front();
}

std::string BufferHelp::ReadChars(size_t count) {
    std::string text = ReadCharsDefault(count);
    std::erase(text, '\0');
    return text;
}

std::string BufferHelp::ReadCharsDefault(size_t count) { return TextEncoding::ValidUtf8(ReadBytes(count)); }

std::string BufferHelp::ReadUniCodeString() { return TextEncoding::Decode(ReadBytes(kStringBytes), kUtf16); }

uint64_t BufferHelp::Reversed(uint64_t bits, int size) {
    uint64_t reversed = 0;
    for (int i = 0; i < size; ++i, bits >>= 8) reversed = reversed << 8 | (bits & 0xFF);
    return reversed;
}

void BufferHelp::Write(uint64_t bits, int size) {
    for (int i = 0; i < size; ++i, bits >>= 8) _stream += static_cast<char>(bits);
}

uint64_t BufferHelp::Read(int size) {
    uint64_t bigEndian = 0;
    for (const char byte : ReadBytes(size)) bigEndian = bigEndian << 8 | static_cast<uint8_t>(byte);
    return Reversed(bigEndian, size);
}

}  // namespace Qv::Kernal
