#pragma once

#include <string>
#include <utility>

#include "services/world/globals.h"

namespace testhost {

// The address pictures are fetched under, set for one test and put back however the test ends, so that a failed
// assertion midway leaves no other test with it.
class ScopedImageUrl {
 public:
  ScopedImageUrl() : saved_(Common::Globals::ImageUrl()) {}
  explicit ScopedImageUrl(std::string url) : ScopedImageUrl() { Set(std::move(url)); }
  ~ScopedImageUrl() { Common::Globals::SetImageUrl(saved_); }
  ScopedImageUrl(const ScopedImageUrl&) = delete;
  ScopedImageUrl& operator=(const ScopedImageUrl&) = delete;

  void Set(std::string url) { Common::Globals::SetImageUrl(std::move(url)); }

 private:
  std::string saved_;
};

}  // namespace testhost
