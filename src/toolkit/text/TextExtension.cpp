#include "toolkit/text/TextExtension.h"

#include "engine/Utf8.h"
#include "engine/scene/Node.h"

using namespace engine;

void TextExtension::Created() { m_Text = GetNode()->Get<Text>(); }

void TextExtension::Tick() {
    if (m_Text) SetTextWithEllipsis();
}

void TextExtension::SetTextWithEllipsis() {
    if (m_strText == m_Text->GetText()) return;
    const std::u32string characters = DecodeUtf8(m_Text->GetText());

    // What fits is measured as if the text were cut; then the text shows the dots as it was authored to.
    const Text::Overflow authored = m_Text->GetOverflow();
    m_Text->SetOverflow(Text::Overflow::Cut);
    const size_t shown = m_Text->VisibleCount(m_Text->GetText());
    m_Text->SetOverflow(authored);

    if (shown < characters.size()) m_Text->SetText(EncodeUtf8(characters.substr(0, shown)) + "...");
    m_strText = m_Text->GetText();
}
