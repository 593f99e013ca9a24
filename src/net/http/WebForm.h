// The text fields of a form, in their order.
#pragma once

#include <string>
#include <string_view>

#include "engine/io/Url.h"

class WebForm {
public:
    static constexpr const char* kContentType = "application/x-www-form-urlencoded";

    WebForm& AddField(std::string_view name, std::string_view value) {
        if (!mText.empty()) mText += '&';
        mText += engine::PercentEncode(name) + '=' + engine::PercentEncode(value);
        return *this;
    }

    // "name=value&name=value", percent-encoded.
    const std::string& Text() const { return mText; }

private:
    std::string mText;
};
