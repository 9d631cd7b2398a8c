#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"

namespace UI {

class AbstractUIHomeTabContents;
class UI_Common_Tab_Bar;
class UI_HomeTab_Contents_Live;

// The content of the main page's Home tab: a strip of seven sub-tab buttons over the seven sub-tabs. One sub-tab
// shows at a time; a sub-tab loads when first shown, a low-memory device frees the one it leaves, and the Live
// sub-tab asks for its newest lines on every selection.
class UI_Main_Contents_Home : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Main_Contents_Home";

  enum class eTabIndex { None = -1, Home, Live, Original, With, Pick, World, Story };
  static constexpr int kTabCount = 7;

  UI_Common_Tab_Bar* tabBar = nullptr;
  // The sub-tabs in index order.
  std::vector<AbstractUIHomeTabContents*> tabContents;

  void Initialize(IGame* iGame);
  // Selects sub-tab 0 without its event and shows only it; the main state has loaded it itself.
  void InitTab();
  // The strip's tab event.
  void OnClickTab(int index, int prevIndex, std::function<void()> onFinish);
  // Selects a sub-tab as a tap on its button would.
  void ForceClickTab(int index);
  void ScrollToTop() override;

  int CurrentTabIndex() const;
  const std::vector<AbstractUIHomeTabContents*>& TabContents() const { return tabContents; }
  UI_HomeTab_Contents_Live* TabContentsLive() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_Main_Contents_Home* BuildUnder(platform::GameObject* parent, std::string name);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowOnly(int index);
  void RebuildStrip();
};

}  // namespace UI
