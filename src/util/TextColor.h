// Wraps a text in the console's colour mark-up.
#pragma once

#include <string>
#include <string_view>

class TextColor {
public:
    static std::string Purple(std::string_view text) { return Wrap("-><color=#9400D3>", text); }
    static std::string Red(std::string_view text) { return Wrap("-><color=#FF4040>", text); }
    static std::string Green(std::string_view text) { return Wrap("-><color=#00EEEE>", text); }

private:
    // Builds the result in its own copy of the opening. The text goes in as it is, without
    // escaping: `Red("hi")` gives "-><color=#FF4040>hi</color>".
    static std::string Wrap(std::string opening, std::string_view text) {
        return opening.append(text).append("</color>");
    }
};
