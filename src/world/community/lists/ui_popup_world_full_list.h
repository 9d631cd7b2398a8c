#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "app/views/ui_header.h"
#include "net/messages/world_list_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"

namespace UI {

class UI_Contents_TotalDepthMenu;
class UI_Contents_World_FullList;

// A full-screen popup to pick one of the worlds the user takes part in: it slides in, asks the first page and
// lets the list page on by itself. A picked world goes to the opener's callback and the popup closes; the close
// button and the back key close it with no pick.
class UI_Popup_World_FullList : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_World_FullList";
  static constexpr UIHeader::EName kName = UIHeader::EName::UI_Popup_World_FullList;
  static constexpr float kTweenSeconds = 0.25f;

  // From the template.
  UI_Contents_TotalDepthMenu* uiTop = nullptr;
  UI_Contents_World_FullList* uiList = nullptr;

  int mainPage = 1;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void Open(const std::string& title, std::function<void(const WorldViewStructure&)> onSelected);
  // Slides out, then goes.
  void Hide() override;
  // The list keeps its place: there is no going back to its top.
  void ScrollToTop() override {}
  void Dispose(bool disposing) override;
  bool IsHiding() const { return hiding_; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Update() override;

 private:
  platform::Routine JobLoad();
  void OnSelect(int worldKey);

  std::function<void(const WorldViewStructure&)> onSelected_;
  std::vector<WorldViewStructure> worlds_;
  bool loaded_ = false;
  bool hiding_ = false;
};

}  // namespace UI
