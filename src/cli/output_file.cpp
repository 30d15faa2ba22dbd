#include "output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace loris::cli {
namespace {

std::string Failure(const std::string& path, const std::string& why) {
  return "cannot write \"" + path + "\": " + why;
}

}  // namespace

std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view bytes) {
  if (path == "-") {
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
        std::fflush(stdout) != 0) {
      return Failure("standard output", std::strerror(errno));
    }
    return std::nullopt;
  }

  namespace fs = std::filesystem;
  const fs::path target(path);
  std::random_device random;
  std::string temporary_name = ".";
  temporary_name += target.filename().string();
  temporary_name += ".tmp";
  temporary_name += std::to_string(random());
  const fs::path temporary = target.parent_path() / temporary_name;
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return Failure(path, std::strerror(errno));
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const int saved_errno = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return Failure(path, std::strerror(written ? errno : saved_errno));
  }
  std::error_code error;
  fs::rename(temporary, target, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return Failure(path, error.message());
  }
  return std::nullopt;
}

}  // namespace loris::cli
