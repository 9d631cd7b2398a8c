#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The 128-bit content hash of a bundle, written as 32 lower-case hex digits.
struct Hash128 {
  uint64_t hi = 0;
  uint64_t lo = 0;

  static Hash128 Of(std::string_view bytes);
  // Nothing unless the text is exactly 32 hex digits (either case).
  static std::optional<Hash128> Parse(std::string_view text);
  std::string ToString() const;
  // The hash as an HTTP entity tag: the storage answers a conditional request naming it with 304.
  std::string EntityTag() const { return '"' + ToString() + '"'; }
  bool IsZero() const { return hi == 0 && lo == 0; }
  friend bool operator==(const Hash128&, const Hash128&) = default;
};

}  // namespace platform
