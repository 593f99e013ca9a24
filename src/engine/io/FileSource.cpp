/*
 * Turns files into blobs that share ownership of their bytes, whether a memory mapping or a string
 * on the heap. Failures come out as a blob without a keeper, which tests false.
 */
#include "engine/io/FileSource.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

Blob Map(int descriptor, const std::filesystem::path& file) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return {};
    const auto size = static_cast<size_t>(status.st_size);
    // mmap refuses a length of zero, so an empty file gets an owned empty string and still counts
    // as found.
    if (size == 0) return Blob::Own({});

    void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    if (start == MAP_FAILED) return {};
    return {{static_cast<const char*>(start), size},
            std::shared_ptr<void>(start, [size](void* mapped) { munmap(mapped, size); }),
            file};
}

}  // namespace

Blob Blob::Own(std::string bytes) {
    const auto owned = std::make_shared<const std::string>(std::move(bytes));
    // The view points into the shared string, which stays put while the blob is copied.
    return {*owned, owned};
}

void Blob::Rest() const {
    // A mapping's dropped pages are read from the file again, whereas an owned string would lose
    // its contents.
    if (!mappedFile.empty()) madvise(const_cast<char*>(bytes.data()), bytes.size(), MADV_DONTNEED);
}

Blob FolderSource::Read(const std::string& name) const {
    const std::filesystem::path file = mFolder / name;
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return {};
    Blob blob = Map(descriptor, file);
    // The mapping stays valid after its descriptor is closed.
    close(descriptor);
    return blob;
}

Blob MemorySource::Read(const std::string& name) const {
    const auto found = mFiles.find(name);
    return found == mFiles.end() ? Blob{} : found->second;
}

}  // namespace engine
