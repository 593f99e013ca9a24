// Turns a record into the little-endian bytes of a C structure, and back. A record lists its fields:
//
//     struct Greeting {
//         int32_t id = 0;
//         std::string name;
//
//         static constexpr int kPacking = 4;  // 8 when left out
//         static constexpr auto Fields() {
//             return std::tuple(RecordField{"id", &Greeting::id}, RecordField{"name", &Greeting::name, 16});
//         }
//     };
//
// A field is an integer, a float, a std::string, a record, or a std::vector of integers or of records.
// An absent text or array is an empty one.
#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace Vorn::Utilities {

template <class Owner, class Value>
struct RecordField {
    const char* name;
    Value Owner::*member;
    // How many bytes of a text or elements of an array are read. Writing takes the actual length.
    std::optional<size_t> fixedSize;
};

template <class Owner, class Value, class... Size>
RecordField(const char*, Value Owner::*, Size...) -> RecordField<Owner, Value>;

template <class T>
concept Record = requires {
    T::Fields();
};

class XConvert {
public:
    // Nothing for an image without bytes. An unsupported field is logged and ends its record early.
    template <Record T>
    static std::optional<std::string> ToByte(const T& record) {
        size_t overall = 1;
        std::string image = Write(record, overall).bytes;
        image.resize(Padded(image.size(), overall));
        return image.empty() ? std::nullopt : std::optional(std::move(image));
    }

    // Moves `base` past the record. Throws std::out_of_range when the bytes run out, and
    // std::invalid_argument for a field that cannot be read.
    template <Record T>
    static T ToObject(std::string_view bytes, size_t& base) {
        T record{};
        Cursor cursor{bytes.substr(base)};
        Read(record, cursor);
        base += Padded(cursor.offset, cursor.overall);
        return record;
    }
    template <Record T>
    static T ToObject(std::string_view bytes) {
        size_t base = 0;
        return ToObject<T>(bytes, base);
    }

    template <Record T>
    static size_t GetObjectSize() {
        return ToByte(T{}).value().size();
    }

    static std::string ByteArray2Str(std::string_view text) {
        return std::string(text.substr(0, text.find('\0')));
    }

private:
    static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");
    static constexpr size_t kDefaultPacking = 8;

    // One record's image, while it is written.
    struct Level {
        size_t packing;
        size_t alignment = 1;
        std::string bytes;

        void Align(size_t to);
    };

    // The place in the input, which every level of one reading shares.
    struct Cursor {
        std::string_view bytes;
        size_t offset = 0;
        size_t overall = 1;

        std::string_view Take(size_t count);
        std::string TakeText(size_t count);
    };

    template <class T>
    static constexpr bool kIsInteger =
        std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char16_t> && !std::same_as<T, wchar_t>;
    template <class T>
    static constexpr bool kIsNumber = kIsInteger<T> || std::same_as<T, float>;

    template <class T>
    static constexpr bool IsArray() {
        if constexpr (requires { requires std::same_as<T, std::vector<typename T::value_type>>; }) {
            return kIsInteger<typename T::value_type> || Record<typename T::value_type>;
        }
        return false;
    }
    template <class T>
    static constexpr bool kIsSupported = kIsNumber<T> || std::same_as<T, std::string> || Record<T> ||
                                         IsArray<T>();

    template <class T>
    static constexpr size_t PackingOf() {
        if constexpr (requires { T::kPacking; }) return T::kPacking > 0 ? T::kPacking : kDefaultPacking;
        return kDefaultPacking;
    }

    // The alignment of a number or of an array of numbers; 1 for anything else.
    template <class T>
    static constexpr size_t NaturalAlignment() {
        if constexpr (IsArray<T>()) return NaturalAlignment<typename T::value_type>();
        return kIsNumber<T> ? sizeof(T) : 1;
    }

    static constexpr size_t Padded(size_t count, size_t to) { return (count + to - 1) / to * to; }

    // Calls `visit(field)` in order, and throws at the first field of an unsupported kind.
    template <Record T, class Visitor>
    static void ForEachField(Visitor visit) {
        const auto check = [&]<class Owner, class Value>(const RecordField<Owner, Value>& field) {
            if constexpr (kIsSupported<Value>) {
                visit(field);
            } else {
                FailUnsupported(typeid(T), field.name, typeid(Value), std::is_scalar_v<Value>);
            }
        };
        std::apply([&](const auto&... fields) { (check(fields), ...); }, T::Fields());
    }

    template <Record T>
    static Level Write(const T& record, size_t& overall) {
        Level level{PackingOf<T>()};
        try {
            ForEachField<T>([&](const auto& field) { WriteValue(record.*field.member, level, overall); });
            overall = std::max(overall, level.alignment);
            level.Align(level.alignment);
        } catch (const std::invalid_argument& failure) {
            Report(failure);
        }
        return level;
    }

    template <class T>
    static void WriteValue(const T& value, Level& level, size_t& overall) {
        level.Align(NaturalAlignment<T>());
        if constexpr (kIsNumber<T>) {
            level.bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else if constexpr (Record<T>) {
            const Level nested = Write(value, overall);
            level.Align(nested.alignment);
            level.bytes += nested.bytes;
        } else {
            for (const auto& element : value) WriteValue(element, level, overall);
        }
    }

    template <Record T>
    static void Read(T& record, Cursor& cursor) {
        size_t alignment = 1;
        ForEachField<T>([&]<class Owner, class Value>(const RecordField<Owner, Value>& field) {
            Value& value = record.*field.member;
            if constexpr (kIsNumber<Value> || Record<Value>) {
                ReadValue(value, cursor, PackingOf<T>(), alignment);
            } else if (!field.fixedSize) {
                Fail(typeid(T), field.name, " has no fixed size to be read by");
            } else if constexpr (std::same_as<Value, std::string>) {
                value = cursor.TakeText(*field.fixedSize);
            } else {
                if (value.empty()) value.resize(*field.fixedSize);
                if (value.size() != *field.fixedSize)
                    Fail(typeid(T), field.name, " not match array length !");
                Align(cursor, NaturalAlignment<Value>(), PackingOf<T>(), alignment);
                for (auto& element : value) ReadValue(element, cursor, PackingOf<T>(), alignment);
            }
        });
        cursor.overall = std::max(cursor.overall, alignment);
        Align(cursor, alignment, PackingOf<T>(), alignment);
    }

    template <class T>
    static void ReadValue(T& value, Cursor& cursor, size_t packing, size_t& alignment) {
        if constexpr (Record<T>) {
            // Unlike in writing, the packing does not limit a nested record's alignment.
            Align(cursor, GetAlignSize<T>(), kDefaultPacking, alignment);
            Read(value, cursor);
        } else {
            Align(cursor, sizeof value, packing, alignment);
            std::memcpy(&value, cursor.Take(sizeof value).data(), sizeof value);
        }
    }

    template <Record T>
    static size_t GetAlignSize() {
        size_t largest = 1;
        try {
            ForEachField<T>([&]<class Owner, class Value>(const RecordField<Owner, Value>&) {
                if constexpr (Record<Value>) largest = std::max(largest, GetAlignSize<Value>());
                largest = std::max(largest, NaturalAlignment<Value>());
            });
        } catch (const std::invalid_argument& failure) {
            Report(failure);
        }
        return largest;
    }

    static void Align(Cursor& cursor, size_t to, size_t packing, size_t& levelAlignment);
    [[noreturn]] static void Fail(const std::type_info& record, const char* field, std::string_view fault);
    [[noreturn]] static void FailUnsupported(const std::type_info& record, const char* field,
                                             const std::type_info& kind, bool isScalar);
    static void Report(const std::exception& failure);
};

}  // namespace Vorn::Utilities
