#pragma once

#include <stdexcept>
#include <string>

namespace content {

// A source the builder refuses. The message names the file (and line) and what is wrong with it, so
// the build log says at once what to fix.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace content
