#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace GameState {

// The world the make-world wizard asked the server for and has not opened yet, kept in the preferences per
// user, so that a retry, or the next start after a kill, finishes that world instead of making another.
struct MadeWorldMemo {
  std::string worldName;
  // 0 while the world's key has not been heard: the world may or may not exist.
  int32_t worldKey = 0;

  static std::optional<MadeWorldMemo> Load(int32_t userKey);
  // Written through at once: a kill right after loses nothing.
  void Save(int32_t userKey) const;
  static void Clear(int32_t userKey);
};

}  // namespace GameState
