/*
 * Writes a boxed value as text by trying one kind after another. Find matches only the exact type,
 * so each width of number needs its own line.
 */
#include "util/Boxed.h"

#include <fmt/format.h>

#include <cstdint>

std::string Boxed::Text() const {
    if (IsEmpty()) return "";
    if (const auto* text = Find<std::string>()) return *text;
    if (const auto* flag = Find<bool>()) return *flag ? "True" : "False";
    if (const auto* number = Find<int>()) return fmt::to_string(*number);
    if (const auto* number = Find<int64_t>()) return fmt::to_string(*number);
    if (const auto* number = Find<float>()) return fmt::to_string(*number);
    if (const auto* number = Find<double>()) return fmt::to_string(*number);
    if (const auto* list = Find<BoxedList>()) {
        std::vector<std::string> items;
        // Nested lists lose their bounds: 1 and a list of 2 and 3 give "1, 2, 3". An empty item
        // still gets its comma.
        for (const Boxed& item : *list) items.push_back(item.Text());
        return fmt::format("{}", fmt::join(items, ", "));
    }
    return TypeName(mValue.type());
}
