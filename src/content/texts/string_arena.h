#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

// Holds many strings in a few large blocks, so a table of texts costs a handful of allocations and is freed at
// once. A stored string never moves: its view lasts until Clear.
class StringArena {
 public:
  // Makes room for `bytes` more without a new block.
  void Reserve(size_t bytes);
  std::string_view Store(std::string_view s);
  // Room for n bytes that the caller fills; nullptr for none.
  char* Allocate(size_t n);
  void Clear();

 private:
  void AddBlock(size_t atLeast);

  std::vector<std::unique_ptr<char[]>> blocks_;
  size_t used_ = 0;
  size_t capacity_ = 0;
};
