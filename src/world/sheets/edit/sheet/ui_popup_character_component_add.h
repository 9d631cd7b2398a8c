#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/world_page_messages.h"
#include "platform/runtime/routine.h"
#include "platform/rx/completable_subject.h"

namespace platform {
class GameObject;
class ScrollRect;
class Text;
}  // namespace platform

namespace UI {

class UI_Contents_TotalDepthMenu;
class UI_ContentsUnit_Character_Component_Add;
class UI_Page_WorldCategory_Edit_V2;

// The component picker of a sheet editor: one row per component type the page's category lets the writer add,
// each with its count, its limit and a live preview. A pick goes out on the pick stream; the close button picks
// nothing and ends the stream. The popup slides in from the bottom, and is destroyed when it hides.
class UI_Popup_Character_Component_Add : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Character_Component_Add";
  // Seconds of the slide-in.
  static constexpr float kDuration = 0.5f;

  using Component = std::shared_ptr<WorldCharacterComponent>;

  // From the template.
  UI_Contents_TotalDepthMenu* uiTop = nullptr;
  platform::ScrollRect* scrlRect = nullptr;
  platform::Text* txtDesc = nullptr;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void Dispose(bool disposing) override;
  void ScrollToTop() override {}

  platform::CompletableSubject<Component>& OnSelectAsObservable();
  // Titles itself by the page's category, slides in, then lists the rows.
  void Show(UI_Page_WorldCategory_Edit_V2* curPage);
  // Slides out, gives the rows back and destroys itself.
  void Hide() override;
  platform::Routine JobShow();
  platform::Routine JobLoad();
  void Unload();
  const std::vector<UI_ContentsUnit_Character_Component_Add*>& Units() const { return units; }
  UI_Page_WorldCategory_Edit_V2* CurPage() const { return curPage; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine JobShowAndLoad();
  platform::Routine JobHide();

  std::vector<UI_ContentsUnit_Character_Component_Add*> units;
  UI_Page_WorldCategory_Edit_V2* curPage = nullptr;
  std::unique_ptr<platform::CompletableSubject<Component>> subject;
  bool isHiding = false;
};

}  // namespace UI
