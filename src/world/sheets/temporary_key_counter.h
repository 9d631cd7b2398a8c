#pragma once

#include <cstdint>

// The keys of components that were never saved: 0, -1, -2, ... in the order they are made during one editor's
// visit, so that no two units of a sheet share a key before the server gives them their own.
class TemporaryKeyCounter {
 public:
  // The next key; each call gives a new one.
  int32_t Next() { return next_--; }
  // The key the next call gives.
  int32_t Peek() const { return next_; }

 private:
  int32_t next_ = 0;
};
