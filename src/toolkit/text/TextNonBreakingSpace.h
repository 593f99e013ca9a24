// Keeps the words of the text on its node together, by turning its spaces into no-break spaces.
#pragma once

#include <string_view>

#include "engine/ui/Text.h"

class TextNonBreakingSpace : public engine::Component {
public:
    static constexpr std::string_view no_breaking_space = "\u00A0";

protected:
    void Started() override;

private:
    void SetMyText();

    engine::Ref<engine::Text> mytext;
};
