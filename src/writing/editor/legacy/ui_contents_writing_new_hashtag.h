#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/book_writing_messages.h"
#include "platform/scene/widgets.h"

class IWorldUser;

namespace UI {

class UI_Contents_Writing_New_Hashtag_Unit;

// The genre part of the early new-book form: one pooled unit per offered tag; Next is ready once the draft of
// the user service holds a chosen tag.
class UI_Contents_Writing_New_Hashtag : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Writing_New_Hashtag";

  platform::Button* btnBack = nullptr;
  platform::Button* btnNext = nullptr;
  platform::GameObject* contents = nullptr;
  platform::GameObject* goNextOn = nullptr;
  platform::GameObject* goNextOff = nullptr;
  IWorldUser* iUser = nullptr;
  std::vector<UI_Contents_Writing_New_Hashtag_Unit*> Units;

  platform::Button* BtnBack() const { return btnBack; }
  platform::Button* BtnNext() const { return btnNext; }
  bool IsReady() const { return goNextOn && goNextOn->activeSelf(); }

  void InitAfterCreation(IGameUI* ui) override;
  // Rents one unit a tag from the view pool; each is labelled as it arrives, in the order asked.
  void Set(const std::vector<GenreInfo>& tags);
  void Verify();
  void ActivateNext();
  void DeactivateNext();
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
