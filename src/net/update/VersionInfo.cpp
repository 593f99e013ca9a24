/*
 * Reads, writes and compares lists of downloadable files. Parse drives ListReader, whose callbacks
 * fill a record while the JSON is read and note the first problem; Parse turns that, or a failed
 * read, into a VersionError. WriteJson produces text that Parse can read back, and ToJson joins
 * its pieces. GetUpdataConfigurationFile lays the server's entries of one kind over a copy of the
 * local list, matching by path, and sorts them into downloads, refusals and repeats. The digest
 * functions give the lower-case form that HasDigest compares with.
 */
#include "net/update/VersionInfo.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>

#include "engine/io/Files.h"
#include "engine/io/JsonNesting.h"
#include "resources/text/TextValues.h"
#include "util/Md5.h"
#include "util/StringUtils.h"

using Json = nlohmann::json;
using Vorn::Utilities::StringUtils;

namespace {

// Puts the file's name before the problem, as in "Config.txt: Version must be a text".
[[noreturn]] void Fail(const std::string& problem) {
    throw VersionError(std::string(VersionInfo::kFileName) + ": " + problem);
}

// Builds the record as the text is read, keeping nothing of what the record does not use: a tree of the
// whole text would cost many times its size, however wide the values that are ignored. A problem with a
// value is kept until the end, so that text that is not JSON at all is reported as such.
class ListReader : public nlohmann::json_sax<Json> {
public:
    // Filled in place, so it counts only when sax_parse has returned true and `problem` is empty.
    VersionInfo list;
    std::string problem;

    bool null() override { return Scalar(nullptr); }
    bool boolean(bool value) override { return Scalar(value); }
    bool number_integer(number_integer_t value) override { return Scalar(value); }
    bool number_unsigned(number_unsigned_t value) override { return Scalar(value); }
    bool number_float(number_float_t value, const string_t&) override { return Scalar(value); }
    // Goes on as a pointer, so that Text can take over the parser's buffer instead of copying it.
    bool string(string_t& value) override { return Scalar(&value); }
    bool binary(binary_t&) override { return Scalar(false); }

    bool start_object(std::size_t) override {
        if (Skips()) return true;
        if (mAt == At::Start) {
            mAt = At::Root;
        } else if (mAt == At::Configs) {
            // The entry exists with its defaults from its opening brace on; Scalar then fills the
            // last one in the list.
            list.Configs.emplace_back();
            mAt = At::Entry;
        } else {
            SkipMisplaced();
        }
        return true;
    }
    bool end_object() override {
        // Only an entry or the root can close here, as other objects are counted in mSkipped.
        if (!LeavesSkipped()) mAt = mAt == At::Entry ? At::Configs : At::Done;
        return true;
    }
    bool start_array(std::size_t) override {
        if (Skips()) return true;
        if (mAt == At::Root && mField == Field::Configs) {
            mAt = At::Configs;
        } else {
            SkipMisplaced();
        }
        return true;
    }
    bool end_array() override {
        if (!LeavesSkipped()) mAt = At::Root;
        return true;
    }
    bool key(string_t& name) override {
        // Names inside an ignored value must not change mField, or a nested "Path" would be taken
        // for the entry's own.
        if (mSkipped > 0) return true;
        // Reset first, so that the value of an unknown name is not stored under the field before
        // it.
        mField = Field::Other;
        const std::span<const Name> names =
            mAt == At::Root ? std::span<const Name>(kRootFields) : kEntryFields;
        for (const auto& [text, field] : names) {
            if (name == text) mField = field;
        }
        // Of two values under one name, the last counts.
        if (mField == Field::Configs) list.Configs.clear();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        // Ends the reading, and sax_parse then returns false.
        return false;
    }

private:
    // A good text goes from Start to Root, to Configs, to Entry and back for each entry, then to
    // Root and Done.
    enum class At { Start, Root, Configs, Entry, Done };
    enum class Field { Other, Version, Configs, Id, Path, MD5, SvrType, NSize };
    using Value = std::variant<std::nullptr_t, bool, int64_t, uint64_t, double, string_t*>;

    using Name = std::pair<std::string_view, Field>;
    static constexpr Name kRootFields[] = {{"Version", Field::Version}, {"Configs", Field::Configs}};
    static constexpr Name kEntryFields[] = {{"Id", Field::Id},
                                            {"Path", Field::Path},
                                            {"MD5", Field::MD5},
                                            {"SvrType", Field::SvrType},
                                            {"NSize", Field::NSize}};

    // Whether the container that opens lies inside an ignored value, or is one itself.
    bool Skips() {
        // Counts opened containers, while LeavesSkipped counts them down. With an unknown field
        // holding {"a": [1]}, mSkipped goes 1, 2, 1, 0, and reading resumes at the next name.
        if (mSkipped > 0) {
            ++mSkipped;
        } else if ((mAt == At::Root || mAt == At::Entry) && mField == Field::Other) {
            mSkipped = 1;
        } else {
            return false;
        }
        return true;
    }

    // A container where the record has a field of another kind: noted as a problem, and not read.
    void SkipMisplaced() {
        Refuse();
        // Its contents are passed over like an ignored value, so mAt stays where it was and
        // reading goes on to the end of the text.
        mSkipped = 1;
    }
    // Whether the container that closes lies inside an ignored value, or is one itself.
    bool LeavesSkipped() {
        if (mSkipped == 0) return false;
        --mSkipped;
        return true;
    }

    void Refuse() {
        // The first problem stays, as later ones may only follow from it.
        if (!problem.empty()) return;
        if (mAt == At::Root && mField == Field::Version) {
            problem = "Version must be a text";
        } else if (mAt == At::Root && mField == Field::Configs) {
            problem = "Configs must be a list";
        } else if (mAt == At::Entry && mField == Field::Path) {
            problem = "Path must be a text";
        } else if (mAt == At::Entry && mField == Field::MD5) {
            problem = "MD5 must be a text";
        } else if (mAt == At::Entry) {
            problem = std::string(FieldName()) + " must be a 32-bit integer";
        } else {
            problem = "expected an object";
        }
    }
    std::string_view FieldName() const {
        for (const auto& [text, field] : kEntryFields) {
            if (field == mField) return text;
        }
        return {};
    }

    bool Scalar(Value value) {
        if (mSkipped > 0) return true;
        const bool isNull = std::holds_alternative<std::nullptr_t>(value);
        // The root and the members of Configs must be objects, so even a null is refused here.
        if (mAt == At::Start || mAt == At::Configs) {
            Refuse();
        } else if (mAt == At::Root && mField == Field::Version) {
            Text(value, list.Version);
        } else if (mAt == At::Root && mField == Field::Configs) {
            // A null list counts as an empty one: key() has already cleared the entries.
            if (!isNull) Refuse();
        } else if (mAt == At::Entry) {
            AssetBundleInfo& entry = list.Configs.back();
            if (mField == Field::Path) Text(value, entry.Path);
            if (mField == Field::MD5) Text(value, entry.MD5);
            if (mField == Field::Id) Integer(value, entry.Id);
            if (mField == Field::NSize) Integer(value, entry.NSize);
            if (mField == Field::SvrType) {
                // Read as a plain number first, since Integer writes to an int32_t; the number is
                // not checked against the enum's values.
                int32_t kind = 0;
                Integer(value, kind);
                entry.SvrType = static_cast<::SvrType>(kind);
            }
        }
        return true;
    }
    // A null leaves the default.
    void Text(Value& value, std::string& into) {
        if (std::holds_alternative<std::nullptr_t>(value)) return into.clear();
        // The parser hands over its string as modifiable, so swapping avoids a copy.
        if (string_t** text = std::get_if<string_t*>(&value)) return into.swap(**text);
        Refuse();
    }
    void Integer(const Value& value, int32_t& into) {
        using Limits = std::numeric_limits<int32_t>;
        // Clears what an earlier value under the same name has left, also when the new one is null
        // or refused.
        into = 0;
        if (std::holds_alternative<std::nullptr_t>(value)) return;
        // The parser gives negative integers as int64_t and the others as uint64_t. So -5 is taken
        // here, 2147483647 in the next branch, and 2147483648 is refused, as are 1.0 and integers
        // beyond 64 bits, which arrive as doubles.
        if (const int64_t* number = std::get_if<int64_t>(&value);
            number && *number >= Limits::min() && *number <= Limits::max()) {
            into = static_cast<int32_t>(*number);
        } else if (const uint64_t* positive = std::get_if<uint64_t>(&value);
                   positive && *positive <= uint64_t{Limits::max()}) {
            into = static_cast<int32_t>(*positive);
        } else {
            Refuse();
        }
    }

    At mAt = At::Start;
    Field mField = Field::Other;
    // How many ignored values are open around the one being read.
    int mSkipped = 0;
};

bool IsPlainName(std::string_view name) {
    // The letter is unsigned so that the bytes of UTF-8 text, from 128 up, do not count as
    // negative and thus as control characters. On Windows a backslash separates folders and a
    // colon follows a drive.
    const auto isOdd = [](unsigned char letter) { return letter < ' ' || letter == '\\' || letter == ':'; };
    return !name.empty() && name != "." && name != ".." && !name.ends_with(engine::kPartialSuffix) &&
           std::none_of(name.begin(), name.end(), isOdd);
}

// `at` is the entry's place in the merged list, which opens with the local one.
bool IsUpdataAssetInfo(const VersionInfo& local, size_t at, const AssetBundleInfo& offered) {
    return at >= local.Configs.size() || local.Configs[at].MD5 != offered.MD5;
}

}  // namespace

// A download under the version file's name would claim files that have not arrived.
bool AssetBundleInfo::HasSafePath() const {
    const std::vector<std::string_view> steps = Common::Util::Split(Path, '/');
    // Every step must be a plain name, so ".." cannot climb out of the folder. The first step is
    // compared without regard to case, because some file systems treat "config.txt" and
    // "Config.txt" as one file.
    return std::all_of(steps.begin(), steps.end(), IsPlainName) &&
           StringUtils::ToLower(steps.front()) != StringUtils::ToLower(VersionInfo::kFileName);
}

// Only the entry's side is lowered, so `digest` must already be in lower case.
bool AssetBundleInfo::HasDigest(std::string_view digest) const { return StringUtils::ToLower(MD5) == digest; }

VersionInfo VersionInfo::Parse(std::string_view json) {
    // Depth is checked before the parser runs. Afterwards a syntax error goes before a noted
    // problem, since a broken text says little about its fields.
    if (engine::NestsTooDeeply(json)) Fail("nested too deeply");
    ListReader reader;
    if (!Json::sax_parse(json, &reader)) Fail("not valid JSON");
    if (!reader.problem.empty()) Fail(reader.problem);
    // A member is not moved by a plain return, so std::move spares a copy of the list.
    return std::move(reader.list);
}

// Written entry by entry, one to a line: a tree of a long list would weigh many times the text.
void VersionInfo::WriteJson(const std::function<void(std::string_view)>& write) const {
    constexpr size_t kPiece = 64 << 10;
    // Dumping as JSON adds the quotes and escapes; it throws if the text is not valid UTF-8.
    const auto text = [](const std::string& value) { return Json(value).dump(); };
    std::string piece = fmt::format("{{\"Version\": {}, \"Configs\": [", text(Version));
    for (const AssetBundleInfo& entry : Configs) {
        piece += fmt::format("{}\n{{\"Id\": {}, \"Path\": {}, \"MD5\": {}, \"SvrType\": {}, \"NSize\": {}}}",
                             &entry == Configs.data() ? "" : ",", entry.Id, text(entry.Path), text(entry.MD5),
                             static_cast<int32_t>(entry.SvrType), entry.NSize);
        // Checked after a whole entry, so a piece can exceed 65536 bytes by part of one. The view
        // that `write` gets is valid only during the call.
        if (piece.size() >= kPiece) write(std::exchange(piece, {}));
    }
    // Runs for an empty list too, which gives "Configs": [].
    write(piece + "]}\n");
}

std::string VersionInfo::ToJson() const {
    std::string json;
    WriteJson([&](std::string_view piece) { json += piece; });
    return json;
}

UpdatePlan GetUpdataConfigurationFile(const VersionInfo& local, const VersionInfo& server, SvrType type) {
    // Starts from all local entries under the server's version, so those of other kinds, and those
    // the server no longer offers, stay in the list.
    UpdatePlan plan{.merged = {server.Version, local.Configs}};
    std::vector<AssetBundleInfo>& merged = plan.merged.Configs;
    // The paths are those of the two lists, which stay as they are.
    std::unordered_map<std::string_view, size_t> firstAt(local.Configs.size() + server.Configs.size());
    // emplace keeps the first place for a path, so of local duplicates only the first is compared
    // and updated.
    for (size_t at = 0; at < local.Configs.size(); ++at) firstAt.emplace(local.Configs[at].Path, at);
    std::unordered_set<std::string_view> offeredPaths(server.Configs.size());

    for (const AssetBundleInfo& offered : server.Configs) {
        if (offered.SvrType != type) continue;
        if (!offered.HasSafePath()) {
            plan.refused.push_back(offered);
            continue;
        }
        // Must come before the lookup: a second entry for a path would otherwise overwrite the
        // merged one and could be downloaded twice.
        if (!offeredPaths.insert(offered.Path).second) {
            plan.repeated.push_back(offered);
            continue;
        }
        // Gives the known place, or the end of the merged list for a new path. With local paths a
        // and b, an offered b gets 1 and is downloaded only if its MD5 differs; an offered c gets
        // 2, is downloaded and appended.
        const size_t at = firstAt.emplace(offered.Path, merged.size()).first->second;
        if (IsUpdataAssetInfo(local, at, offered)) plan.downloads.push_back(offered);
        if (at == merged.size()) merged.push_back(offered);
        // A known entry keeps its local Id and takes over the rest; for one just appended these
        // lines change nothing.
        merged[at].MD5 = offered.MD5;
        merged[at].SvrType = offered.SvrType;
        merged[at].NSize = offered.NSize;
    }
    return plan;
}

std::string ContentDigest(std::string_view content) { return DigestText(Md5(content)); }

std::string DigestText(std::string_view digest) {
    return StringUtils::ToLower(StringUtils::Bytes2HexString(digest));
}
