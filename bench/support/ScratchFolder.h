#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/storage/DataFolder.h"

namespace Bench {

// A data folder of its own for what a benchmark saves, removed afterwards.
struct ScratchFolder {
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vellicor-bench-XXXXXX").string();
        path = mkdtemp(pattern.data());
        Platform::DataFolder::SetPath(path);
    }
    ~ScratchFolder() {
        Platform::DataFolder::ResetPath();
        std::filesystem::remove_all(path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path path;
};

}  // namespace Bench
