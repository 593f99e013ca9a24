#include "toolkit/text/TextNonBreakingSpace.h"

#include "engine/scene/Node.h"

using namespace engine;

void TextNonBreakingSpace::Started() {
    mytext = GetNode()->Get<Text>();
    mytext->onChanged.Add(Bind(this, &TextNonBreakingSpace::SetMyText));
    SetMyText();
}

void TextNonBreakingSpace::SetMyText() {
    std::string text = mytext->GetText();
    for (size_t at = text.find(' '); at != text.npos; at = text.find(' ', at))
        text.replace(at, 1, no_breaking_space);
    mytext->SetText(std::move(text));
}
