#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/io/FileSource.h"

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

    const std::string partial = file.string() + kPartialSuffix;
    const int descriptor = open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    const bool written = descriptor >= 0 && WriteAll(descriptor, bytes);
    const bool closed = descriptor >= 0 && close(descriptor) == 0;
    if (written && closed && rename(partial.c_str(), file.c_str()) == 0) return;

    const int error = errno;
    unlink(partial.c_str());
    throw std::system_error(error, std::generic_category(), "cannot write " + file.string());
}

}  // namespace engine
