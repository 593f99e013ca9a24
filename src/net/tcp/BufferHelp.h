// Writes values to the end of a byte buffer and reads them from its front. They are little-endian, but for
// the floating-point ones that say otherwise. A read past the end throws std::out_of_range.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace Qv::Kernal {

class BufferHelp {
public:
    BufferHelp() = default;
    explicit BufferHelp(std::string_view data) : _stream(data) {}

    void WriteByte(uint8_t value) { Write(value, 1); }
    void WriteBool(bool value) { Write(value, 1); }
    void WriteShort(int16_t value) { Write(value, 2); }
    void WriteUShort(uint16_t value) { Write(value, 2); }
    void WriteInt(int32_t value) { Write(value, 4); }
    void WriteUInt(uint32_t value) { Write(value, 4); }
    void WriteLong(int64_t value) { Write(value, 8); }
    void WriteULong(uint64_t value) { Write(value, 8); }
    void WriteDouble(double value) { Write(std::bit_cast<uint64_t>(value), 8); }
    // These two are big-endian.
    void WriteFloat(float value) { Write(Reversed(std::bit_cast<uint32_t>(value), 4), 4); }
    void WriteDoubleReverse(double value) { Write(Reversed(std::bit_cast<uint64_t>(value), 8), 8); }

    void WriteBytes(std::string_view bytes) { _stream += bytes; }
    // Texts have neither a length nor a terminator. These three are UTF-8.
    void WriteChar(char16_t character) { WriteChars({&character, 1}); }
    void WriteChars(std::u16string_view characters);
    void WriteUtf8String(std::string_view text) { WriteBytes(text); }
    // UTF-16.
    void WriteUniCodeString(std::string_view text);

    uint8_t ReadByte() { return static_cast<uint8_t>(Read(1)); }
    bool ReadBool() { return Read(1) != 0; }
    int16_t ReadShort() { return static_cast<int16_t>(Read(2)); }
    uint16_t ReadUShort() { return static_cast<uint16_t>(Read(2)); }
    int32_t ReadInt() { return static_cast<int32_t>(Read(4)); }
    uint32_t ReadUInt() { return static_cast<uint32_t>(Read(4)); }
    int64_t ReadLong() { return static_cast<int64_t>(Read(8)); }
    uint64_t ReadULong() { return Read(8); }
    // Both are big-endian, so `ReadDouble` undoes `WriteDoubleReverse` and not `WriteDouble`.
    float ReadFloat() { return std::bit_cast<float>(static_cast<uint32_t>(Reversed(Read(4), 4))); }
    double ReadDouble() { return std::bit_cast<double>(Reversed(Read(8), 8)); }

    std::string ReadBytes(size_t count);
    char16_t ReadChar();
    // `count` bytes of UTF-8: without their NUL characters, and with them.
    std::string ReadChars(size_t count);
    std::string ReadCharsDefault(size_t count);
    // Both read exactly eight bytes.
    std::string ReadUtf8String() { return ReadCharsDefault(kStringBytes); }
    std::string ReadUniCodeString();

    // All of the bytes, read or not.
    std::string ToArray() const { return _stream; }
    void Close() { *this = {}; }

private:
    static constexpr size_t kStringBytes = 8;

    static uint64_t Reversed(uint64_t bits, int size);
    void Write(uint64_t bits, int size);
    uint64_t Read(int size);

    std::string _stream;
    size_t mPosition = 0;
};

}  // namespace Qv::Kernal
