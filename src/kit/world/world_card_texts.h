#pragma once

#include <string>

namespace UI {

// The member-count text of the world cards.
class WorldCardTexts {
 public:
  // The count alone for original and contract-user worlds, else the members-of-limit text.
  static std::string UserCount(bool isOriginalType, int count, int max);
};

}  // namespace UI
