#pragma once

#include <memory>
#include <string>

#include "writing/novels/wizard/cover/novel_cover_choice.h"
#include "writing/novels/wizard/make_novel_state_param.h"
#include "writing/novels/wizard/state_edit_novel_choice_step.h"

namespace platform {
struct Texture;
}

namespace GameState {

// What both cover edits send at complete: the writer's own picture uploaded (once, also when the edit is tried
// again after a refusal), then the cover's address.
class StateEditNovelCoverStep : public StateEditNovelChoiceStep, public INovelCoverChoice {
 public:
  static constexpr int32_t kUploadType = 1;

  // The cover as the step opened with it, for the chooser.
  const MakeNovelStateParam& EditTempParam() const { return editTempParam; }
  bool IsModified() const { return isModified; }

 protected:
  // Sends the cover: picture uploaded first when given, else address as it is. A refusal keeps the step and
  // its choice; only an edit the server took reaches the settings screen, which then reads the novel again.
  platform::Routine SendCover(std::shared_ptr<platform::Texture> picture, std::string address);

  MakeNovelStateParam editTempParam;
  bool isModified = false;

 private:
  std::shared_ptr<platform::Texture> uploadedImage;
  std::string uploadedUrl;
};

}  // namespace GameState
