#pragma once

// Sample replies kept as readable JSON under fixtures/replies/, one file per path ("book/list"
// is fixtures/replies/book_list.json). Internal to the backend.

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "backend/api/api_support.h"

namespace backend {

class FixtureStore {
 public:
  // The folder the build was configured with, unless LUMENDECK_FIXTURES names another.
  static std::filesystem::path DefaultFolder();
  static FixtureStore& Shared();

  explicit FixtureStore(std::filesystem::path folder);
  // The sample reply for an API path (without "/api/"); throws std::runtime_error naming the file
  // when it is missing or not JSON, so a missing sample shows up in tests at once.
  api::Json Reply(const std::string& path) const;
  static std::string FileNameOf(const std::string& path);
  // A JSON file of the samples; discarded when it is missing or not JSON.
  static api::Json ParseFile(const std::filesystem::path& file);

 private:
  std::filesystem::path folder_;
  mutable std::mutex mutex_;
  mutable std::map<std::string, api::Json> cache_;
};

}  // namespace backend
