// Cuts the text on its node to what fits the rectangle, and ends it with "...".
#pragma once

#include <optional>
#include <string>

#include "engine/ui/Text.h"

class TextExtension : public engine::Component {
public:
    void SetTextWithEllipsis();

protected:
    void Created() override;
    void Tick() override;

private:
    engine::Ref<engine::Text> m_Text;
    // What it last wrote.
    std::optional<std::string> m_strText;
};
