// Cuts the text on its node to what its layout shows in the rectangle, and ends it with "...". Only a text
// that cuts what does not fit is ever cut: one that shows or shrinks it keeps the whole text.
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
