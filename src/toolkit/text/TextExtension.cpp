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

    // The dots follow the last character that fits, so the text itself must not cut them off.
    m_Text->SetOverflow(Text::Overflow::Cut);
    const size_t shown = m_Text->VisibleCount(m_Text->GetText());
    m_Text->SetOverflow(Text::Overflow::Show);

    if (shown < characters.size()) m_Text->SetText(EncodeUtf8(characters.substr(0, shown)) + "...");
    m_strText = m_Text->GetText();
}
