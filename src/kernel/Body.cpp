#include "kernel/Body.h"

#include <cctype>
#include <charconv>

namespace {

std::string Trimmed(std::string text) {
    constexpr auto kBlanks = " \t\r\n";
    text.erase(text.find_last_not_of(kBlanks) + 1);
    return text.erase(0, text.find_first_not_of(kBlanks));
}

template <class Number>
Number Parse(const std::string& text) {
    const char* const end = text.data() + text.size();
    const bool plus = text.starts_with('+') && !text.starts_with("+-");
    Number number{};
    const auto [stop, error] = std::from_chars(text.data() + plus, end, number);
    if (error != std::errc() || stop != end) throw std::invalid_argument("not a number: \"" + text + '"');
    return number;
}

}  // namespace

int Body::ValueInt() const { return Parse<int>(Trimmed(ValueString())); }

float Body::ValueFloat() const { return Parse<float>(Trimmed(ValueString())); }

bool Body::ValueBool() const {
    std::string text = Trimmed(ValueString());
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (text != "true" && text != "false") throw std::invalid_argument("not a boolean: \"" + text + '"');
    return text == "true";
}

const BoxedList& Body::Params() const {
    if (const auto* list = Value.Find<BoxedList>()) return *list;
    throw CastError(Value.Kind(), typeid(BoxedList));
}
