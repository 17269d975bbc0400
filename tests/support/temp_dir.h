// A temporary directory removed when the test ends.
#pragma once

#include <filesystem>
#include <random>
#include <string>

class TempDir {
  public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("vyr-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // The error_code overload keeps remove_all from throwing out of the destructor, so a
        // removal that fails is ignored and the directory may stay on disk.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};
