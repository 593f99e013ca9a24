/*
 * Unpacks a zip archive held in memory into a MemorySource, using libzip. Unpack opens the bytes,
 * then reads the entries in index order through ReadEntry and adds each under its name. The first
 * failure drops everything, so a caller gets all entries or nothing.
 */
#include "engine/io/ZipSource.h"

#include <zip.h>

#include <array>

namespace engine {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive OpenArchive(std::string_view bytes) {
    // The 0 leaves the buffer with the caller: libzip reads it in place, so the bytes must outlive
    // the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    // An opened archive owns its source; after a failed open it is still ours to free.
    if (!archive) zip_source_free(source);
    return {archive, zip_discard};
}

// The declared size may lie, so memory is taken only as the bytes come.
std::optional<std::string> ReadEntry(zip_t* archive, zip_uint64_t index, zip_uint64_t declaredSize) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0),
                                                                  zip_fclose);
    if (!file) return std::nullopt;

    std::string bytes;
    std::array<char, 16384> chunk;
    // The checksum is tested by the read that meets the end.
    while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
        if (count < 0 || bytes.size() + count > declaredSize) return std::nullopt;
        bytes.append(chunk.data(), count);
    }
    bytes.shrink_to_fit();
    return bytes;
}

}  // namespace

std::optional<ZipSource> ZipSource::Unpack(std::string_view archive, size_t mostBytes) {
    const Archive zip = OpenArchive(archive);
    if (!zip) return std::nullopt;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(zip.get(), 0));
    if (count > kMostFiles) return std::nullopt;

    ZipSource source;
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(zip.get(), index, 0, &entry) != 0 || entry.size > mostBytes) return std::nullopt;
        std::optional<std::string> bytes = ReadEntry(zip.get(), index, entry.size);
        if (!bytes) return std::nullopt;
        // Cannot wrap: ReadEntry returns at most entry.size, which was just checked against what
        // is left. With 100 left, an entry of 60 leaves 40, and a next one declaring 50 is
        // refused.
        mostBytes -= bytes->size();
        source.Add(entry.name, std::move(*bytes));
    }
    return source;
}

}  // namespace engine
