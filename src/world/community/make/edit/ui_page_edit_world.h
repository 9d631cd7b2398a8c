#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/world_home_messages.h"
#include "net/messages/world_list_messages.h"
#include "platform/scene/game_object.h"

namespace UI {

class UI_Contents_Edit_World;
class UI_Contents_MainMenuBar;

// The edit-world hub: what a world's owner can change, one edit button each.
class UI_Page_Edit_World : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Edit_World";

  // From the template.
  UI_Contents_MainMenuBar* topBar = nullptr;
  UI_Contents_Edit_World* contents = nullptr;

  // Set by the state.
  std::function<void()> onClickBack;
  std::function<void()> onClickEditName;
  std::function<void()> onClickEditImage;
  std::function<void()> onClickEditHashTag;
  std::function<void()> onClickEditIntro;

  void InitPage(const WorldViewHomeStructure& info, const std::vector<WorldTagStructure>& tags);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
