// The start-up check over any folder: the input is unpacked into the club's eight files (see
// packFolder), the folder is started, and what the start left is checked. A finding aborts with
// what was wrong.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/DamageProbe.h"

namespace {
const std::string& folder() {
    static const std::string path = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "fairlow-fuzz-XXXXXX").string();
        return std::string(mkdtemp(tmpl.data()));
    }();
    return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testing_support::unpackFolder(data, size, folder());
    const std::string wrong = testing_support::startAndProbe(folder());
    if (!wrong.empty()) {
        std::fprintf(stderr, "start-up check: %s\n", wrong.c_str());
        std::abort();
    }
    return 0;
}
