#pragma once

#include <optional>
#include <vector>

#include "net/messages/book_white_domain_ack.h"
#include "writing/novels/wizard/state_make_novel_step.h"

namespace UI {
class UI_Page_MakeNovel_With;
}

namespace GameState {

// The outside-link step of an outside-link writer's wizard, before the title: whether the novel is tied to a page
// on an approved outside site, and that page's address. Opened with a MakeNovelStateParam.
class StateMakeNovel_With : public StateMakeNovelStep {
 public:
  EGameState GameState() const override { return EGameState::NewBookTitle; }
  platform::Routine OnLoad(IGame& game) override;

  // Not linked, or an address on an approved site (see OutlinkAddress::IsListed).
  bool IsValidURL() const;
  // Whether the screen that opened this step is a world's home screen.
  bool IsFromWorldView() const;
  // The writer's choice, into the step's record and every earlier step's.
  void OnChooseWith(bool isWith);
  // The approved sites.
  void OnClickQuestion();

  // Unset until loaded; an unanswered or refused list loads as empty, so that every linked address fails.
  std::optional<std::vector<BookWhiteDomain_Ack>> outlinkDomainList;
  UI::UI_Page_MakeNovel_With* stateUI = nullptr;

 private:
  void OnClickNext();
  platform::Routine JobLoadDomains();
};

}  // namespace GameState
