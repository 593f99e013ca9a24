/*
 * Moves the vertices of a text's mesh sideways, in proportion to each letter's place in its line.
 * It relies on the mesh holding six vertices for each character, line ends included, in the order
 * of the text, so that a vertex index divided by six gives the character.
 */
#include "toolkit/text/TextSpacing.h"

#include <algorithm>

#include "engine/Console.h"
#include "engine/Utf8.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr size_t kGlyphVertices = 6;
constexpr float kSpacingUnit = 0.01f;

float AlignmentShare(Text::Align align) {
    return align == Text::Align::Left ? 0 : align == Text::Align::Center ? 0.5f : 1;
}

}  // namespace

void TextSpacing::Describe(Fields& fields) { fields("m_spacing", m_spacing); }

void TextSpacing::SetSpacing(float spacing) {
    if (Change(m_spacing, spacing)) MarkGraphicDirty();
}

void TextSpacing::ModifyMesh(Mesh& vertices) {
    const Ref<Text> text = GetNode()->Get<Text>();
    if (!text) return Console::Warning("LetterSpacing: Missing Text component");

    const std::u32string characters = DecodeUtf8(text->GetText());
    // Line ends that close the text may lack vertices, as the loop below never touches theirs.
    const size_t lastLetter = characters.find_last_not_of(U'\n');
    // A text that was cut has fewer glyphs than characters.
    if (lastLetter == characters.npos || (lastLetter + 1) * kGlyphVertices > vertices.size()) return;

    // Spacing 10 at font size 40 moves neighbouring letters 4 further apart.
    const float offset = m_spacing * text->FontSize() * kSpacingUnit;
    for (size_t begin = 0, end = 0; begin < characters.size(); begin = end + 1) {
        // On the last line find gives npos, which min turns into the end of the text.
        end = std::min(characters.find(U'\n', begin), characters.size());
        // The place in the line that does not move: in a line of 5 letters it is 0 for left, 2 for
        // centre and 4 for right. With an offset of 4, centred letters move by -8, -4, 0, 4 and 8.
        const float fixedLetter = AlignmentShare(text->GetAlign()) * (static_cast<float>(end - begin) - 1);
        for (size_t i = begin * kGlyphVertices; i < end * kGlyphVertices; ++i) {
            const size_t letter = i / kGlyphVertices - begin;
            vertices[i].position.x += offset * (static_cast<float>(letter) - fixedLetter);
        }
    }
}
