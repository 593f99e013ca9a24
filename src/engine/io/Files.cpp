#include "engine/io/Files.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/io/FileSource.h"
#include "engine/io/PartialFile.h"

namespace engine {
namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    const Blob blob = FolderSource({}).Read(file);
    return blob ? std::optional(std::string(blob.bytes)) : std::nullopt;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    PartialFile partial(file);
    partial.Write(bytes);
    partial.Commit();
}

PartialFile::PartialFile(std::filesystem::path file)
    : mFile(std::move(file)), mPartial(mFile.string() + kPartialSuffix) {
    // A folder that cannot be made shows as a file that cannot be written.
    if (mFile.has_parent_path()) {
        std::error_code failure;
        std::filesystem::create_directories(mFile.parent_path(), failure);
    }
    mDescriptor = open(mPartial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (mDescriptor < 0) Fail();
}

PartialFile::~PartialFile() {
    if (mDescriptor < 0) return;
    close(mDescriptor);
    unlink(mPartial.c_str());
}

void PartialFile::Write(std::string_view bytes) {
    if (!WriteAll(mDescriptor, bytes)) Fail();
}

void PartialFile::Commit() {
    const int descriptor = std::exchange(mDescriptor, -1);
    if (close(descriptor) == 0 && rename(mPartial.c_str(), mFile.c_str()) == 0) return;
    const int error = errno;
    unlink(mPartial.c_str());
    errno = error;
    Fail();
}

void PartialFile::Fail() const {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), "cannot write " + mFile.string());
}

void ExchangePaths(const std::filesystem::path& a, const std::filesystem::path& b) {
    bool done = renameat2(AT_FDCWD, b.c_str(), AT_FDCWD, a.c_str(), RENAME_EXCHANGE) == 0;
    // Without `a` there is nothing to exchange; a plain move then cannot leave a state in between.
    if (!done && errno == ENOENT)
        done = renameat2(AT_FDCWD, b.c_str(), AT_FDCWD, a.c_str(), RENAME_NOREPLACE) == 0;
    if (done) return;
    const int error = errno;
    throw std::system_error(error, std::generic_category(),
                            "cannot put " + b.string() + " in place of " + a.string());
}

}  // namespace engine
