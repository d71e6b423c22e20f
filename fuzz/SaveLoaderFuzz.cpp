// Fuzzes the save loader: Base64, the cipher, UTF-8, JSON and the record reader.
#include <cstdio>
#include <cstdlib>

#include "SaveLoaderHarness.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Platform::Log::SetMinimumLevel(Platform::LogLevel::None);
        return true;
    }();
    (void)quiet;
    const std::string problem = Vellicor::Fuzz::CheckSaveLoader(data, size);
    if (!problem.empty()) {
        std::fprintf(stderr, "save loader: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
