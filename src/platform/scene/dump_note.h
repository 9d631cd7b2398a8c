#pragma once

#include <string>

namespace platform {

// Implemented by components that add a short note of their own state to a printed view tree, e.g. which
// record a view shows and where it stands.
class DumpNoteSource {
 public:
  virtual ~DumpNoteSource() = default;
  virtual std::string DumpNote() const = 0;
};

}  // namespace platform
