/*
 * Cuts out the stretches of a text that lie between a start and an end pattern. MidStrEx_Multi
 * converts the text to UTF-16, gathers the places where a start match can end, and pairs them from
 * left to right with the nearest end match. Both markers search that same converted text, so their
 * offsets can be compared directly.
 */
#include "util/CommonUtils.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <fmt/core.h>
#include <pcre2.h>
#include <utf8.h>

#include <optional>
#include <set>
#include <stdexcept>

#include "util/TextEncoding.h"

namespace {

PCRE2_SPTR Units(const std::u16string& text) { return reinterpret_cast<PCRE2_SPTR>(text.c_str()); }

// A marker's pattern, searched in one text. A single look-behind would be shorter, but the library allows
// only fixed lengths there, and a marker may be any pattern.
class Marker {
public:
    Marker(std::string_view pattern, const std::u16string& text) : mText(text) {
        // Without PCRE2_NO_AUTO_POSSESS a trailing repeat such as "a+" would report just its
        // longest match, and Ends needs the shorter ones too.
        constexpr uint32_t kOptions =
            PCRE2_UTF | PCRE2_UCP | PCRE2_MULTILINE | PCRE2_DOTALL | PCRE2_NO_AUTO_POSSESS;
        const std::u16string wide = TextEncoding::ToUtf16(pattern);
        int error = 0;
        PCRE2_SIZE offset = 0;
        mCode.reset(pcre2_compile(Units(wide), wide.size(), kOptions, &error, &offset, nullptr));
        if (!mCode)
            throw std::invalid_argument(fmt::format("the marker \"{}\" is not a valid pattern", pattern));
        // Matches from one start differ in where they end, so there can be at most text.size() + 1
        // of them, the empty one included.
        mFound.reset(pcre2_match_data_create(text.size() + 1, nullptr));
    }

    // Every place at which some match ends.
    std::set<size_t> Ends() {
        std::set<size_t> ends;
        // Goes on one character after the start of the last match, not after its end, so
        // overlapping matches count. "a+" in "aab" ends at 2 and 1 from place 0 and at 2 again
        // from place 1, which gives {1, 2}.
        for (size_t from = 0; from <= mText.size(); from = After(Bounds()[0])) {
            const int count = Search(from);
            if (count == 0) break;
            for (int i = 0; i < count; ++i) ends.insert(Bounds()[2 * i + 1]);
        }
        return ends;
    }

    std::optional<size_t> FirstStart(size_t from) {
        return Search(from) > 0 ? std::optional(Bounds()[0]) : std::nullopt;
    }

private:
    // Finds all the matches that begin at the leftmost possible place, and answers how many there are.
    int Search(size_t from) {
        // Skipping the UTF check requires well-formed text and a `from` that does not split a
        // surrogate pair, which is why After steps over whole pairs.
        const int count = pcre2_dfa_match(mCode.get(), Units(mText), mText.size(), from, PCRE2_NO_UTF_CHECK,
                                          mFound.get(), nullptr, mWorkspace.data(), mWorkspace.size());
        if (count == PCRE2_ERROR_NOMATCH) return 0;
        if (count <= 0) throw std::invalid_argument("a marker is too intricate to be searched for");
        return count;
    }

    const PCRE2_SIZE* Bounds() const { return pcre2_get_ovector_pointer(mFound.get()); }

    size_t After(size_t place) const {
        const bool startsSurrogatePair = (mText[place] & 0xFC00) == 0xD800;
        return place + (startsSurrogatePair ? 2 : 1);
    }

    // Held by reference: the text must outlive the marker and stay unchanged.
    const std::u16string& mText;
    std::unique_ptr<pcre2_code, void (*)(pcre2_code*)> mCode{nullptr, pcre2_code_free};
    std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> mFound{nullptr, pcre2_match_data_free};
    std::vector<int> mWorkspace = std::vector<int>(4096);
};

}  // namespace

std::vector<TextMatch> CommonUtils::MidStrEx_Multi(std::string_view sourse, std::string_view startstr,
                                                   std::string_view endstr) {
    const std::u16string text = TextEncoding::ToUtf16(sourse);
    Marker endMarker(endstr, text);
    std::vector<TextMatch> matches;
    size_t resume = 0;
    for (size_t begin : Marker(startstr, text).Ends()) {
        // Drops starts inside the text just taken. With "a+" and "b" in "aaXb", place 1 yields
        // "aX" up to place 3, so place 2 is passed over.
        if (begin < resume) continue;
        const std::optional<size_t> end = endMarker.FirstStart(begin);
        // Later starts lie further right and would find no end either.
        if (!end) break;
        matches.push_back({utf8::utf16to8(text.substr(begin, *end - begin)), static_cast<int>(begin)});
        resume = *end;
    }
    return matches;
}

std::string CommonUtils::MidStrEx_Single(std::string_view sourse, std::string_view startstr,
                                         std::string_view endstr) {
    const std::vector<TextMatch> matches = MidStrEx_Multi(sourse, startstr, endstr);
    return matches.empty() ? std::string() : matches.front().value;
}
