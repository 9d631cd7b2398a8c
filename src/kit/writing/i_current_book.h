#pragma once

#include <cstdint>

// The screen that names a current book: the binding pages list the pages of that book while it is the current
// screen.
class ICurrentBook {
 public:
  virtual ~ICurrentBook() = default;
  // 0 without a current book.
  virtual int32_t CurBookKey() const = 0;
};
