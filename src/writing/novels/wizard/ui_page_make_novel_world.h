#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/world_list_messages.h"
#include "platform/scene/game_object.h"

namespace UI {

class UI_Contents_MainMenuBar;
class UI_Contents_MakeNovel_Head;
class UI_Contents_World_FullList;

// The world step of the novel wizard: the worlds the writer takes part in, as world cards, to choose one from. The
// list asks for its further pages itself; a tap on a card reports the world found among every row the list holds.
class UI_Page_MakeNovel_World : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_MakeNovel_World";

  UI_Contents_MainMenuBar* uiTopBar = nullptr;
  UI_Contents_MakeNovel_Head* uiHead = nullptr;
  UI_Contents_World_FullList* uiWorldList = nullptr;

  // Asked every frame: the next button shows enabled exactly while this holds.
  std::function<bool()> isNextEnabled;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // The first page of worlds; onWorldItem(world_key, title) for a tapped card whose world is listed.
  void Set(const std::vector<WorldViewStructure>& worlds,
           std::function<void(int32_t worldKey, const std::string& worldName)> onWorldItem);
  // The listed world of that key, from any page the list has; null when none.
  std::shared_ptr<WorldViewStructure> FindWorld(int32_t worldKey) const;
  void ScrollToTop() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Update() override;

 private:
  std::function<void(int32_t, const std::string&)> onWorldItem_;
};

}  // namespace UI
