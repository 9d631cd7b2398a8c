#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

class UI_Contents_MainMenuBar;
class UI_Contents_MakeNovel_Head;

// The last step of the novel wizard: a notice to read before the novel is registered with the bar's add button.
class UI_Page_MakeNovel_Notice : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_MakeNovel_Notice";

  UI_Contents_MainMenuBar* uiTopBar = nullptr;
  UI_Contents_MakeNovel_Head* uiHead = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Text* txtDesc = nullptr;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // The header with the world and the title; the bar's add button to onClickRegist, its back to onClickBack.
  void Set(const std::string& worldName, const std::string& novelTitle, std::function<void()> onClickRegist,
           std::function<void()> onClickBack);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
