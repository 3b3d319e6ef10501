#pragma once
// A configuration store on disk in a temporary folder, removed afterwards: the
// benchmarks measure real file rewrites.

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/file_system.hpp"
#include "store/config_store.hpp"

namespace pw::bench {

struct BenchStore {
    std::string folder;
    LocalFileSystem files;
    std::unique_ptr<ConfigStore> store;

    BenchStore() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pathwick-bench.XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        store = std::make_unique<ConfigStore>(files, folder + "/sim.ini");
    }
    ~BenchStore() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;
};

}  // namespace pw::bench
