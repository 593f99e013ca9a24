/*
 * Sorts the files of a store into packs, zips them and lists the archives with their digests in a
 * version file. ReadStore loads the files into memory, and BuildPacks hands them to Layout, which
 * first groups them into drafts and then works out which packs need which others. The manifest is
 * made from those needs, so it can only follow a finished layout. Nothing reaches the disk before
 * WritePacks, so a failure while building leaves the served folder as it was.
 */
#include "packs/PackBuilder.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/io/Files.h"
#include "net/update/VersionInfo.h"
#include "resources/AssetBundleLoader.h"
#include "resources/PathTool.h"
#include "util/StringUtils.h"

using namespace engine;
namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// A pack before it is zipped. The index leads from the asset name that the loader derives to the
// path in its original case. The needs are names of other packs; they stay out of the archive and
// go into the manifest.
struct Draft {
    FileSet files;
    std::map<std::string, std::string> index;
    std::set<std::string> needs;

    std::string ToArchive() const {
        FileSet all = files;
        all[Pack::kIndexFile] = Json(index).dump();
        return Zip(all);
    }
};

std::string AssetPathOf(const std::string& file) {
    std::string path = fs::path(file).replace_extension();
    if (path.ends_with("@1x") || path.ends_with("@2x")) path.resize(path.rfind('@'));
    return path;
}

Json ParseJson(const std::string& file, const std::string& bytes) {
    try {
        return Json::parse(bytes, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        // The parser knows only the bytes, so the file's name is added here.
        throw std::runtime_error(file + ": " + error.what());
    }
}

// Sorts a store's files into packs, by the rule with which the loader looks for them.
class Layout {
public:
    explicit Layout(const FileSet& store) {
        for (const auto& [file, bytes] : store) {
            const std::string path = AssetPathOf(file);
            if (file.starts_with("Scenes/")) {
                scenes.files[file] = bytes;
            } else if (store.contains(path + ".sheet")) {
                // A sheet's files lie with its sprites.
                packs[PackOf(path + "/")].files[file] = bytes;
                // An image beside the sheet has the same path, so the sprites are listed for the
                // sheet file alone.
                if (file.ends_with(".sheet")) ListSheet(path, ParseJson(file, bytes));
            } else {
                // Files that share a path, such as two densities of one picture, share one index
                // entry, but each keeps its own bytes.
                List(path).files[file] = bytes;
            }
        }
        // This needs a second pass: a file can name an asset that sorts after it, and mPaths is
        // complete only now.
        for (auto& [name, pack] : packs) {
            for (const auto& [file, bytes] : pack.files) {
                if (file.ends_with(".json")) NoteNeeds(ParseJson(file, bytes), pack);
            }
            // Uses within a pack are noted like others, so the pack's own name is taken out at the
            // end.
            pack.needs.erase(name);
        }
    }

    std::map<std::string, Draft> packs;
    Draft scenes;

private:
    static std::pair<std::string, std::string> AddressOf(const std::string& path) {
        std::string asset, pack;
        AssetBundleLoader::GetFileNameOrAbName(Vorn::Utilities::StringUtils::ToLower(path), asset, pack);
        return {pack, asset};
    }
    static std::string PackOf(const std::string& path) { return AddressOf(path).first; }

    Draft& List(const std::string& path) {
        const auto [pack, asset] = AddressOf(path);
        // An emplace on a taken name keeps the first path. Listing the same path twice is
        // therefore harmless, while UI/Icon and UI/icon meet under one lower-case address and fail
        // the test below.
        const std::string& listed = packs[pack].index.emplace(asset, path).first->second;
        if (listed != path)
            throw std::runtime_error(listed + " and " + path + " would share a name in " + pack);
        mPaths.insert(path);
        return packs[pack];
    }

    void ListSheet(const std::string& path, const Json& sheet) {
        for (const auto& sprite : sheet.at("sprites").items()) List(path + "/" + sprite.key());
        // The sheet's own path gets an index entry but no file here. Its files lie in the pack of
        // its sprites, so the pack that lists the sheet has to need that one.
        List(path).needs.insert(PackOf(path + "/"));
    }

    // Any text that is an asset's path counts as a use of it. A node's name is no such text.
    void NoteNeeds(const Json& value, Draft& pack) const {
        // The match is exact, including case and without an extension. Text that matches no listed
        // path is ignored.
        if (value.is_string() && mPaths.contains(value)) pack.needs.insert(PackOf(value));
        if (!value.is_structured()) return;
        for (const auto& member : value.items()) {
            if (member.key() != "name") NoteNeeds(member.value(), pack);
        }
    }

    std::set<std::string> mPaths;
};

// The manifest is packed like any other draft, with one file and one index entry. A pack without
// needs still appears, with an empty array.
Draft ManifestOf(const std::map<std::string, Draft>& packs) {
    Json needs = Json::object();
    for (const auto& [name, pack] : packs) needs[name] = pack.needs;
    const std::string name = PackManifest::kName;
    return {.files = {{name + PackManifest::kSuffix, needs.dump()}}, .index = {{name, name}}};
}

}  // namespace

FileSet ReadStore(const fs::path& store) {
    FileSet files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(store)) {
        const std::string name = entry.path().lexically_relative(store);
        // The added slash limits the match to that folder, so a neighbour whose name merely begins
        // the same way is still read.
        if (!entry.is_regular_file() || name.starts_with(PathTool::kLocalFolder + std::string("/"))) continue;
        std::optional<std::string> bytes = ReadFile(entry.path());
        if (!bytes) throw std::runtime_error("cannot read " + entry.path().string());
        files[name] = std::move(*bytes);
    }
    return files;
}

FileSet BuildPacks(const FileSet& store, const std::string& version, SvrType type) {
    const Layout layout(store);
    FileSet built;
    for (const auto& [name, pack] : layout.packs) built[name] = pack.ToArchive();
    built[PathTool::GetAppPath()] = ManifestOf(layout.packs).ToArchive();
    // The root is stripped because WritePacks joins this name to the platform folder, and joining
    // an absolute path would replace that folder.
    built[fs::path(PathTool::SScenesPath).relative_path()] = layout.scenes.ToArchive();

    VersionInfo list{.Version = version};
    // The version file is not in the map yet, so it does not list itself. Ids count from 1 in name
    // order, so a new pack shifts the Ids of those after it. Digest and size are those of the
    // zipped bytes.
    for (const auto& [name, bytes] : built) {
        list.Configs.push_back({.Id = static_cast<int32_t>(list.Configs.size() + 1),
                                .Path = name,
                                .MD5 = ContentDigest(bytes),
                                .SvrType = type,
                                .NSize = static_cast<int32_t>(bytes.size())});
    }
    built[VersionInfo::kFileName] = list.ToJson();
    return built;
}

void WritePacks(const FileSet& packs, const fs::path& platformFolder) {
    for (const auto& [name, bytes] : packs) {
        if (name != VersionInfo::kFileName) WriteFile(platformFolder / name, bytes);
    }
    WriteFile(platformFolder / VersionInfo::kFileName, packs.at(VersionInfo::kFileName));
}
