#pragma once

#include <memory>
#include <string>

#include "writing/novels/wizard/make_novel_state_param.h"

namespace platform {
struct Texture;
}

// What a cover chooser tells the step it serves. A creation step keeps the choice in its record and the
// earlier steps'; an edit step in its own working copy, sent only by complete.
class INovelCoverChoice {
 public:
  virtual ~INovelCoverChoice() = default;
  // An offered illustration tapped.
  virtual void ChooseOfferedCover(const std::string& url) = 0;
  // A picture from the gallery; restoring: the step's own choice shown again when the page opens, no change.
  virtual void ChooseOwnCover(const std::string& path, std::shared_ptr<platform::Texture> texture, bool restoring) = 0;
  // An option opened: a creation step makes it the cover's kind when it holds a choice of that kind.
  virtual void OpenCoverOption(SelectCoverType type) = 0;
};
