#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"

namespace UI {

class UI_Contents_MainMenuBar;
class UI_Contents_MakeWorld_Head;

// What the four make-world pages share: the top bar with back, previous and next, the step header above the
// step's contents, and a per-frame hook the step's state fills. A next or previous button shown disabled
// takes no action.
class UI_Page_MakeWorld_Step : public Base {
 public:
  UI_Contents_MainMenuBar* topBar = nullptr;
  UI_Contents_MakeWorld_Head* head = nullptr;
  // Where the step's contents go; the page scrolls it.
  platform::GameObject* contentRoot = nullptr;

  void SetBackEvent(std::function<void()> action);
  void SetPrevEvent(std::function<void()> action);
  void SetNextEvent(std::function<void()> action);
  // Runs every frame while the page is active; the state sets it.
  void SetFrameEvent(std::function<void()> action) { onFrame_ = std::move(action); }
  void SetNextActive(bool active);
  void SetPrevActive(bool active);
  bool IsNextActive() const;
  bool IsPrevActive() const;
  void ScrollToTop() override;
  // The page's blocks get the same services as the page.
  void InitAfterCreation(IGameUI* iGameUI) override;

 protected:
  void Update() override;
  // The page's tree: the bar, the header, and the contents root under a scroll area.
  template <class Page>
  static std::unique_ptr<platform::GameObject> BuildStepTemplate(std::string_view name, Page*& page) {
    auto root = std::make_unique<platform::GameObject>(std::string(name));
    page = root->AddComponent<Page>();
    BuildStepParts(*root, *page);
    return root;
  }
  static void BuildStepParts(platform::GameObject& root, UI_Page_MakeWorld_Step& page);

 private:
  std::function<void()> onFrame_;
  std::function<void()> onPrev_;
  std::function<void()> onNext_;
};

}  // namespace UI
