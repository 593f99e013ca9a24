#include "engine/io/Files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/io/FileSource.h"
#include "engine/io/PartialFile.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

// Each its own, so that one that is given up never takes another's bytes or name, even for the same target.
fs::path PartialName(const fs::path& file) {
    static std::atomic<uint64_t> made = 0;
    return file.string() + "." + std::to_string(++made) + kPartialSuffix;
}

[[noreturn]] void FailWith(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

[[noreturn]] void FailToPut(const fs::path& a, const fs::path& b, int error) {
    FailWith(error, "cannot put " + b.string() + " in place of " + a.string());
}

bool Exists(const fs::path& path) {
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

void SyncFolderOf(const fs::path& path) { Sync(path.has_parent_path() ? path.parent_path() : "."); }

int SwapInOneStep(const char* a, const char* b) {
    return renameat2(AT_FDCWD, b, AT_FDCWD, a, RENAME_EXCHANGE);
}

bool CannotSwap(int error) { return error == EINVAL || error == ENOSYS; }

// Each rename reaches the disk before the next, so that a power cut also leaves a state that
// RecoverExchange knows.
void Rename(const fs::path& from, const fs::path& to) {
    if (rename(from.c_str(), to.c_str()) != 0) FailWith(errno, "cannot rename " + from.string());
    SyncFolderOf(to);
}

// `b` takes `a`'s name, which no other name holds.
void MoveInto(const fs::path& a, const fs::path& b) {
    if (renameat2(AT_FDCWD, b.c_str(), AT_FDCWD, a.c_str(), RENAME_NOREPLACE) == 0) return;
    if (!CannotSwap(errno) || rename(b.c_str(), a.c_str()) != 0) FailToPut(a, b, errno);
}

// What stands at `a` steps aside, `b` takes its name, and what stood aside takes `b`'s.
void SwapByRenames(const fs::path& a, const fs::path& b) {
    const fs::path aside = a.string() + kAsideSuffix;
    if (rename(a.c_str(), aside.c_str()) != 0) FailToPut(a, b, errno);
    SyncFolderOf(aside);
    if (rename(b.c_str(), a.c_str()) != 0) {
        const int error = errno;
        Rename(aside, a);
        FailToPut(a, b, error);
    }
    SyncFolderOf(a);
    Rename(aside, b);
}

}  // namespace

SwapNames gSwapNames = &SwapInOneStep;

void Sync(const fs::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
    const int error = errno;
    if (descriptor >= 0) close(descriptor);
    if (!synced) FailWith(error, "cannot sync " + path.string());
}

std::optional<std::string> ReadFile(const fs::path& file) {
    const Blob blob = FolderSource({}).Read(file);
    return blob ? std::optional(std::string(blob.bytes)) : std::nullopt;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    PartialFile partial(file);
    partial.Write(bytes);
    partial.Commit();
}

PartialFile::PartialFile(fs::path file) : mFile(std::move(file)), mPartial(PartialName(mFile)) {
    // A folder that cannot be made shows as a file that cannot be written.
    if (mFile.has_parent_path()) {
        std::error_code failure;
        fs::create_directories(mFile.parent_path(), failure);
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

void PartialFile::Sync() {
    if (fsync(mDescriptor) != 0) Fail();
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

void ExchangePaths(const fs::path& a, const fs::path& b) {
    if (gSwapNames(a.c_str(), b.c_str()) != 0) {
        const int error = errno;
        // Without `a` there is nothing to exchange; a plain move then cannot leave a state in between.
        if ((error == ENOENT || CannotSwap(error)) && !Exists(a)) {
            MoveInto(a, b);
        } else if (CannotSwap(error)) {
            return SwapByRenames(a, b);
        } else {
            FailToPut(a, b, error);
        }
    }
    SyncFolderOf(a);
    if (b.parent_path() != a.parent_path()) SyncFolderOf(b);
}

void RecoverExchange(const fs::path& a, const fs::path& b) {
    const fs::path aside = a.string() + kAsideSuffix;
    if (!Exists(aside)) return;
    if (!Exists(a)) return Rename(aside, a);
    if (!Exists(b)) Rename(aside, b);
}

void SyncFolders(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.symlink_status().type() == fs::file_type::directory) Sync(entry.path());
    }
    Sync(folder);
}

}  // namespace engine
