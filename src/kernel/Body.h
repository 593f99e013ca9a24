// What travels with a notification, or with a request to show or hide a screen. Receivers get it as a
// `const Body*` that is null when the sender gave none and lasts only for the call: copy it to keep it.
#pragma once

#include <string>

#include "util/Boxed.h"

struct Body {
    // Seconds before an animated show or hide starts, and its length.
    float Delay = 0;
    float Duration = 0;
    // One value, such as a text or a Ref<Node>, or a BoxedList of parameters.
    Boxed Value;

    static Body Empty() { return {}; }
    static Body DelayFactory(float delay) { return {.Delay = delay}; }
    static Body DurationFactory(float duration) { return {.Duration = duration}; }
    static Body ValueFactory(Boxed value) { return {.Value = std::move(value)}; }
    // `Body::ValueParamsFactory({3, "title"})`.
    static Body ValueParamsFactory(BoxedList values) { return {.Value = std::move(values)}; }
    static Body BodyFactory(float delay, float duration, Boxed value) {
        return {delay, duration, std::move(value)};
    }

    std::string ValueString() const { return Value.Text(); }
    // These read the value's text, and throw std::invalid_argument when it does not parse.
    int ValueInt() const;
    float ValueFloat() const;
    bool ValueBool() const;

    template <class T>
    T ValueObj() const {
        return Value.As<T>();
    }
    template <class T>
    bool ValueIsObj() const {
        return Value.Find<T>() != nullptr;
    }

    bool IsValueObjArray() const { return ValueIsObj<BoxedList>(); }
    int ValueObjArrayLength() const { return static_cast<int>(Params().size()); }
    // Throws when the value is no list, the index is outside it, or the element is not exactly a T.
    template <class T>
    T ValueParamsObj(int index) const {
        return Params().at(index).As<T>();
    }

private:
    const BoxedList& Params() const;
};
