/*
 * Creates a uniquely named folder in the system's temporary directory and removes it with its
 * contents.
 */
#include "support/TemporaryFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace Testing {

TemporaryFolder::TemporaryFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vellicor-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The error_code overload reports a file-system failure without throwing, since destructors
    // are noexcept.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

}  // namespace Testing
