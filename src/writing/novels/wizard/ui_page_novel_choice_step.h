#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scroll/scroll_rect.h"

namespace UI {

class UI_Contents_MainMenuBar;
class UI_Contents_MakeNovel_Head;

// What the cover and genre pages share. A creation page has the bar's back, previous and next and the wizard
// header; an edit page has back, a title and complete. The step's contents scroll under them; a tap on the bar
// scrolls them to the top. A forward button (next or complete) shown disabled takes no action, and the bar is
// touched only when the wanted state differs from the shown one.
class UI_Page_NovelChoiceStep : public Base {
 public:
  UI_Contents_MainMenuBar* topBar = nullptr;
  // Creation pages only.
  UI_Contents_MakeNovel_Head* header = nullptr;
  platform::ScrollRect* scrollRect = nullptr;
  // Where the step's contents go.
  platform::GameObject* scrollContentRoot = nullptr;

  void SetBackEvent(std::function<void()> action);
  void SetPrevEvent(std::function<void()> action);
  // Next on a creation page, complete on an edit page.
  void SetForwardEvent(std::function<void()> action);
  // Runs every frame while the page is active; the state sets it.
  void SetFrameEvent(std::function<void()> action) { onFrame_ = std::move(action); }
  // Back, previous (creation pages), forward and the per-frame action at once.
  void BindActions(std::function<void()> back, std::function<void()> prev, std::function<void()> forward,
                   std::function<void()> frame);
  void SetForwardActive(bool active);
  bool IsForwardActive() const { return isNextActive; }
  bool IsEditPage() const { return isEditPage; }
  void ScrollToTop() override;
  // The page's blocks get the same services as the page.
  void InitAfterCreation(IGameUI* iGameUI) override;

 protected:
  void Awake() override;
  void Update() override;
  template <class Page>
  static std::unique_ptr<platform::GameObject> BuildChoiceTemplate(std::string_view name, const char* editTitleKey,
                                                                   Page*& page) {
    auto root = std::make_unique<platform::GameObject>(std::string(name));
    page = root->AddComponent<Page>();
    BuildChoiceParts(*root, *page, editTitleKey);
    return root;
  }
  // editTitleKey: the edit page's title; null for a creation page.
  static void BuildChoiceParts(platform::GameObject& root, UI_Page_NovelChoiceStep& page, const char* editTitleKey);

 private:
  bool isNextActive = false;
  bool isEditPage = false;
  std::function<void()> onFrame_;
  std::function<void()> onPrev_;
  std::function<void()> onForward_;
};

}  // namespace UI
