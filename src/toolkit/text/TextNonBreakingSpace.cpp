/*
 * Replaces the spaces once at the start and again whenever the text reports a change.
 */
#include "toolkit/text/TextNonBreakingSpace.h"

#include "engine/scene/Node.h"
#include "resources/text/TextValues.h"

using namespace engine;

void TextNonBreakingSpace::Started() {
    mytext = GetNode()->Get<Text>();
    mytext->onChanged.Add(Bind(this, &TextNonBreakingSpace::SetMyText));
    SetMyText();
}

void TextNonBreakingSpace::SetMyText() {
    // Run on its own result, this finds no plain space and writes the same text.
    mytext->SetText(Common::Util::Replaced(mytext->GetText(), " ", no_breaking_space));
}
