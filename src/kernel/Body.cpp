/*
 * Reads a Body's value as a number, a boolean or a parameter list, and throws when it is something
 * else instead of falling back to a default.
 */
#include "kernel/Body.h"

#include "resources/text/TextValues.h"
#include "util/StringUtils.h"

using Vorn::Utilities::StringUtils;

namespace {

template <class Number>
Number Parse(const std::string& text, std::optional<Number> (*parse)(std::string_view)) {
    if (const std::optional<Number> number = parse(text)) return *number;
    throw std::invalid_argument("not a number: \"" + text + '"');
}

}  // namespace

int Body::ValueInt() const { return Parse(ValueString(), Common::Util::ToInt); }

float Body::ValueFloat() const { return Parse(ValueString(), Common::Util::ToFloat); }

bool Body::ValueBool() const {
    // Case and surrounding blanks do not matter: " TRUE " is true, while "1" and "yes" throw.
    const std::string text = StringUtils::ToLower(StringUtils::Trim(ValueString()));
    if (text != "true" && text != "false") throw std::invalid_argument("not a boolean: \"" + text + '"');
    return text == "true";
}

const BoxedList& Body::Params() const {
    // The reference points into Value, so it must not outlive this Body.
    if (const auto* list = Value.Find<BoxedList>()) return *list;
    throw CastError(Value.Kind(), typeid(BoxedList));
}
