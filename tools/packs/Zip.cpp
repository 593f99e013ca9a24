/*
 * Builds a zip archive in a memory buffer with libzip and returns its bytes. Zip adds the files in
 * name order, closes the archive, which writes it into the buffer, and then reads the buffer back.
 */
#include "packs/Zip.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace {

// 1 January 1980, the earliest date that an archive can hold.
constexpr zip_uint16_t kFixedDate = 1 << 5 | 1;

void Require(bool done) {
    if (!done) throw std::runtime_error("cannot write a zip archive");
}

void AddFile(zip_t* archive, const std::string& name, const std::string& bytes) {
    // The last 0 leaves the bytes with the caller. libzip reads them only at zip_close, so the
    // file set must outlive that call.
    zip_source_t* content = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), content, ZIP_FL_ENC_UTF_8);
    // A successful add takes over the source; after a failed one it is still ours to free, before
    // Require throws.
    if (index < 0) zip_source_free(content);
    Require(index >= 0 && zip_file_set_dostime(archive, index, 0, kFixedDate, 0) == 0);
    // PNG data is already compressed.
    if (name.ends_with(".png")) Require(zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0);
}

std::string ReadAll(zip_source_t* source) {
    zip_stat_t status;
    Require(zip_source_stat(source, &status) == 0 && zip_source_open(source) == 0);
    std::string bytes(status.size, '\0');
    const zip_int64_t count = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    Require(count == std::ssize(bytes));
    return bytes;
}

}  // namespace

std::string Zip(const FileSet& files) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    Require(archive != nullptr);
    // The archive gives up one reference when it closes.
    zip_source_keep(buffer.get());

    for (const auto& [name, bytes] : files) AddFile(archive.get(), name, bytes);
    Require(zip_close(archive.get()) == 0);
    // A successful close has freed the archive, so the pointer must let go of it. After a failed
    // close it still owns the archive and discards it.
    static_cast<void>(archive.release());
    return ReadAll(buffer.get());
}
