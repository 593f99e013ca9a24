// A value of any kind, as messages carry it. Every text is held as a std::string and every call without
// arguments as a std::function<void()>, so that is how they are read.
#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "util/TypeName.h"

// A value was read as a kind that it is not.
struct CastError : std::runtime_error {
    CastError(const std::type_info& held, const std::type_info& wanted)
        : std::runtime_error("cannot read a " + TypeName(held) + " as a " + TypeName(wanted)) {}
};

class Boxed {
public:
    Boxed() = default;
    Boxed(std::nullptr_t) {}
    template <class T>
    requires(!std::same_as<T, Boxed>) Boxed(T value) {
        if constexpr (std::convertible_to<T, std::string_view>) {
            mValue = std::string(std::move(value));
        } else if constexpr (std::invocable<T&>) {
            mValue = std::function<void()>(std::move(value));
        } else {
            mValue = std::move(value);
        }
    }

    bool IsEmpty() const { return !mValue.has_value(); }
    const std::type_info& Kind() const { return mValue.type(); }
    // The value if it is exactly a T, else null.
    template <class T>
    const T* Find() const {
        return std::any_cast<T>(&mValue);
    }
    // The value must be exactly a T: numbers are not widened. An empty box reads as an empty text, call or
    // reference, but not as a number.
    template <class T>
    T As() const {
        if constexpr (std::same_as<T, Boxed>) {
            return *this;
        } else {
            if (const T* value = Find<T>()) return *value;
            if constexpr (std::is_class_v<T> && std::default_initializable<T>) {
                if (IsEmpty()) return T();
            }
            throw CastError(Kind(), typeid(T));
        }
    }
    // Texts, numbers, booleans and lists of them as text; any other kind by its name.
    std::string Text() const;

private:
    std::any mValue;
};

// Parameters that are read by index.
using BoxedList = std::vector<Boxed>;
