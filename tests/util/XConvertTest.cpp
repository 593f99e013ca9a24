/*
 * Compares the bytes XConvert writes for a record with hand-written hex, and reads them back.
 * Mixed covers alignment and packing, while Around puts a value of a chosen type between two
 * markers, so that a shifted or wrongly sized field becomes visible. ExpectImage does the writing,
 * reading and comparing for both.
 */
#include "util/XConvert.h"

#include <gmock/gmock.h>

#include "support/LogWatch.h"
#include "util/StringUtils.h"

using namespace Vorn::Utilities;

namespace {

template <int Packing = 0>
struct Mixed {
    uint8_t a = 1;
    int32_t b = -2;
    uint16_t c = 3;

    // An upper bound on the alignment of a field; 0 leaves the natural one.
    static constexpr int kPacking = Packing;
    static constexpr auto Fields() {
        return std::tuple(RecordField{"a", &Mixed::a}, RecordField{"b", &Mixed::b},
                          RecordField{"c", &Mixed::c});
    }
    bool operator==(const Mixed&) const = default;
};

// A value between two marker bytes.
template <class T, size_t... FixedSize>
struct Around {
    // Declared first but listed second in Fields(), whose order decides the layout.
    T value{};
    uint8_t before = 0xAA, after = 0xBB;

    static constexpr auto Fields() {
        return std::tuple(RecordField{"before", &Around::before},
                          RecordField{"value", &Around::value, FixedSize...},
                          RecordField{"after", &Around::after});
    }
    bool operator==(const Around&) const = default;
};

std::string Image(const auto& record) {
    return StringUtils::Bytes2HexString(XConvert::ToByte(record).value());
}

// Also reads the image back, twice in a row.
template <class T>
void ExpectImage(const T& record, std::string hex) {
    std::erase(hex, ' ');
    EXPECT_EQ(Image(record), hex);
    // With two images back to back, the second is found just when the first read moves base by
    // exactly one image.
    const std::string twice = StringUtils::HexString2Bytes(hex + hex);
    size_t base = 0;
    for (int i = 0; i < 2; ++i) EXPECT_EQ(XConvert::ToObject<T>(twice, base), record) << hex;
    EXPECT_EQ(base, twice.size());
}

TEST(XConvertTest, FieldsLieAsInACStructure) {
    // b needs an offset divisible by 4, so 3 bytes of padding follow a. Two more at the end bring
    // the size from 10 to 12.
    ExpectImage(Mixed<>{9, -3, 0x102}, "09000000 FDFFFFFF 0201 0000");
    ExpectImage(Mixed<2>{9, 8, 7}, "0900 08000000 0700");
    ExpectImage(Mixed<1>{9, 8, 7}, "09 08000000 0700 00");
    ExpectImage(Around<float>{1}, "AA000000 0000803F BB000000");
    ExpectImage(Around<int64_t>{5}, "AA00000000000000 0500000000000000 BB00000000000000");
    ExpectImage(Around<std::string, 2>{"é"}, "AA C3A9 BB");
    ExpectImage(Around<std::vector<int16_t>, 2>{{1, -1}}, "AA00 0100 FFFF BB00");
    // An empty list takes no room, but its element type still raises the alignment to 4.
    ExpectImage(Around<std::vector<int32_t>, 0>{}, "AA000000 BB000000");
    ExpectImage(Around<Mixed<>>{{9, 8, 7}}, "AA000000 09000000 08000000 07000000 BB000000");
    ExpectImage(Around<std::vector<Around<int16_t>>, 2>{{{1}, {2}}}, "AA00 AA000100BB00 AA000200BB00 BB00");
    // The field spans five bytes, and the zeros around "ab" are dropped.
    EXPECT_EQ((StringUtils::HexString2Struct<Around<std::string, 5>>("AA0061620000BB").value), "ab");
}

TEST(XConvertTest, WritingLogsAnUnsupportedFieldAndReadingThrows) {
    LogWatch log;
    EXPECT_EQ(Image(Around<Around<bool>>{}), "AAAABB");
    EXPECT_EQ(log.Take("::value not support typeof bool"), 1);

    // Holds three values where the field is declared with two, which reading refuses. Nine bytes
    // would be enough for it, so length is not the cause.
    struct Held : Around<std::vector<uint8_t>, 2> {
        Held() { value = {1, 2, 3}; }
    };
    const std::string bytes(9, '\0');
    EXPECT_THROW(XConvert::ToObject<Around<bool>>(bytes), std::invalid_argument);
    EXPECT_THROW(XConvert::ToObject<Around<std::string>>(bytes), std::invalid_argument);
    EXPECT_THROW(XConvert::ToObject<Held>(bytes), std::invalid_argument);
    EXPECT_THROW(XConvert::ToObject<Mixed<>>(bytes), std::out_of_range);
}

}  // namespace
