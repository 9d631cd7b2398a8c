#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"

namespace UI {

class UI_Contents_MainMenuBar;

// What the four edit-world step pages share: the top bar with back, title and complete, the step's contents
// under it, and a per-frame hook the step's state fills. A complete button shown disabled takes no action.
class UI_Page_EditWorld_Step : public Base {
 public:
  UI_Contents_MainMenuBar* topBar = nullptr;
  // Where the step's contents go.
  platform::GameObject* contentRoot = nullptr;
  // Whether a tap on the bar's top area scrolls the contents to their top.
  bool scrollsOnTopTap = false;

  void SetBackEvent(std::function<void()> action);
  void SetCompleteEvent(std::function<void()> action);
  void SetFrameEvent(std::function<void()> action) { onFrame_ = std::move(action); }
  void SetCompleteActive(bool active);
  bool IsCompleteActive() const;
  void ScrollToTop() override;

 protected:
  void Awake() override;
  void Update() override;
  template <class Page>
  static std::unique_ptr<platform::GameObject> BuildStepTemplate(std::string_view name, const char* titleKey,
                                                                 Page*& page) {
    auto root = std::make_unique<platform::GameObject>(std::string(name));
    page = root->AddComponent<Page>();
    BuildStepParts(*root, *page, titleKey);
    return root;
  }
  static void BuildStepParts(platform::GameObject& root, UI_Page_EditWorld_Step& page, const char* titleKey);

 private:
  std::function<void()> onFrame_;
  std::function<void()> onComplete_;
};

}  // namespace UI
