#pragma once

#include <memory>
#include <string>

#include "app/controls/tap_latch.h"
#include "writing/novels/wizard/cover/novel_cover_choice.h"
#include "writing/novels/wizard/state_make_novel_step.h"

namespace GameState {

// What both cover steps of the wizard do alike: keep the choice in the step's record and the earlier steps', and
// go on to the genres once the genre list came.
class StateMakeNovelCoverStep : public StateMakeNovelStep, public INovelCoverChoice {
 public:
  void ChooseOfferedCover(const std::string& url) override;
  void ChooseOwnCover(const std::string& path, std::shared_ptr<platform::Texture> texture, bool restoring) override;
  void OpenCoverOption(SelectCoverType type) override;
  // The one-button popup the chooser opens.
  void OpenNormalPopup(const std::string& title, const std::string& content);
  // Whether the genre list is on its way.
  bool IsAskingGenres() const { return nextLatch.IsHeld(); }

 protected:
  // The next button: the genre list, then the genre step with it; a refused or empty list keeps the step.
  void OnClickNext();

 private:
  platform::Routine RequestGenres();

  UI::TapLatch nextLatch;
};

}  // namespace GameState
