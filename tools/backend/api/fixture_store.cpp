/*
 * Maps an API path to a file name, reads that file as JSON and keeps the parsed reply in memory,
 * so a later request for the same path does not touch the disk. One mutex guards the cache of each
 * store.
 */
#include "backend/api/fixture_store.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace backend {

std::filesystem::path FixtureStore::DefaultFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("LUMENDECK_FIXTURES"); env && *env) return std::filesystem::path(env) / "replies";
  return std::filesystem::path(LUMENDECK_FIXTURES_DIR) / "replies";
}

FixtureStore& FixtureStore::Shared() {
  // Built once, on the first call, so a later change of the environment variable has no effect on
  // it.
  static FixtureStore store(DefaultFolder());
  return store;
}

FixtureStore::FixtureStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::string FixtureStore::FileNameOf(const std::string& path) {
  std::string name;
  for (char c : path) {
    if (c == '/')
      name += '_';
    else if (c == ' ')
      name += "_blank";
    else
      name += c;
  }
  return name + ".json";
}

api::Json FixtureStore::Reply(const std::string& path) const {
  // Held through reading and parsing, so two threads never load the same path twice. A failure
  // throws before the cache is filled, and the next call tries the file again.
  std::lock_guard lock(mutex_);
  if (auto it = cache_.find(path); it != cache_.end()) return it->second;
  const std::filesystem::path file = folder_ / FileNameOf(path);
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("no sample reply " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  api::Json j = api::Json::parse(text.str(), nullptr, false);
  if (j.is_discarded()) throw std::runtime_error("sample reply is not JSON: " + file.string());
  cache_.emplace(path, j);
  return j;
}

// Works without the cache and the mutex: the file is read anew on each call.
api::Json FixtureStore::ParseFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return api::Json(api::Json::value_t::discarded);
  std::stringstream text;
  text << in.rdbuf();
  return api::Json::parse(text.str(), nullptr, false);
}

}  // namespace backend
