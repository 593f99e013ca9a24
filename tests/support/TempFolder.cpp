/*
 * Makes a uniquely named folder under the system's temporary path and deletes it with the object.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "plinkora-test-XXXXXX";
    // mkdtemp writes the final name over the X's, so `pattern` is the real path only after this
    // call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    mPath = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}
