#pragma once

#include <cstdint>
#include <memory>

#include "app/controls/tap_latch.h"
#include "app/host/i_game.h"
#include "app/states/abstract_game_state.h"
#include "kit/upload/picture_upload.h"
#include "net/request_answer.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"
#include "world/community/make/edit/ui_page_edit_world_step.h"

namespace GameState {

// What the four edit-world steps do alike: take their page and wire its back button, hide and show it with the
// state, ask before leaving, and go back to the hub; an edit the server took is told to the screens below first.
class StateEditWorldStep : public AbstractGameState {
 public:
  UI::UI_Page_EditWorld_Step* StepPage() const { return stepPageObject ? stepPage : nullptr; }

  void Pause() override;
  void Resume() override;
  platform::Routine OnResume() override;

  // The top bar's back button: a popup asks whether to leave unsent.
  void OnClickBack();
  // Back to the hub with the page's reverse slide.
  void PopState();
  platform::Routine OnEndPopState();

 protected:
  // Takes the page of type PageT; null when none can be had.
  template <class PageT>
  PageT* TakeStepPage() {
    PageT* page = iUI ? iUI->GetUI<PageT>() : nullptr;
    HoldStepPage(page);
    return page;
  }
  // Shows the page at the start of its slide and wires the back button.
  void ShowStepPage();
  // After an edit the server took: the hub, the world's home and the workroom read the world again, then back
  // to the hub. worldFirst sends the world's message before the workroom's.
  void FinishEdit(int32_t worldKey, bool worldFirst);
  // Whether the server took the edit; a refusal or a failed transfer goes to the common error handling.
  bool Accepted(int code);
  template <class Ack>
  static int CodeOf(const RequestAnswer<Ack>& answer) {
    return AnswerCode(answer);
  }
  void OpenTitlePopup(const char* key);
  // The step's save: one out at a time, and none once the edit is taken, so a second tap cannot send it again.
  UI::TapLatch saveLatch;

 private:
  void HoldStepPage(UI::UI_Page_EditWorld_Step* page);

  UI::UI_Page_EditWorld_Step* stepPage = nullptr;
  platform::ObjectRef stepPageObject;
  IGame* game_ = nullptr;
};

}  // namespace GameState
