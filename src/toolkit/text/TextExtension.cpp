#include "toolkit/text/TextExtension.h"

#include <utility>

#include "engine/Utf8.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

constexpr std::string_view kDots = "...";

}  // namespace

void TextExtension::Created() { m_Text = GetNode()->Get<Text>(); }

void TextExtension::Tick() {
    if (m_Text) SetTextWithEllipsis();
}

void TextExtension::SetTextWithEllipsis() {
    if (m_strText == m_Text->GetText()) return;
    const std::u32string characters = DecodeUtf8(m_Text->GetText());

    // Measured as authored: a text that shows or shrinks what does not fit keeps all of it.
    size_t shown = m_Text->VisibleCount(m_Text->GetText());
    if (shown < characters.size()) {
        // A text that cuts would cut the dots too, unless they fit after what is kept.
        const auto withDots = [&](size_t kept) {
            return EncodeUtf8(characters.substr(0, kept)).append(kDots);
        };
        while (shown > 0 && std::cmp_less(m_Text->VisibleCount(withDots(shown)), shown + kDots.size()))
            --shown;
        m_Text->SetText(withDots(shown));
    }
    m_strText = m_Text->GetText();
}
