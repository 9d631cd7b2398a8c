#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "net/messages/world_page_messages.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/routine.h"
#include "platform/rx/completable_subject.h"

namespace platform {
class Button;
class GameObject;
class LayoutElement;
class RectTransform;
class Text;
class TweenLayoutHeight;
}  // namespace platform

namespace UI {

class UI_ContentsUnit_Edit;

// One row of the component picker: the type's title with its count and limit, an add button, and a fold-out
// preview of the type as the editor would show it. A tap on add picks the type unless the sheet holds as many
// as it may.
class UI_ContentsUnit_Character_Component_Add : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Character_Component_Add";
  // Added to the preview's height for the unfolded height.
  static constexpr float kOffset = 20;
  // The unfolded preview height of a stat unit, whatever its own height.
  static constexpr float kStatHeight = 350;

  using Component = std::shared_ptr<WorldCharacterComponent>;

  // From the template.
  platform::Button* btnAdd = nullptr;
  platform::Text* txtName = nullptr;
  platform::Text* txtEx = nullptr;
  platform::LayoutElement* lytElmnt = nullptr;
  platform::TweenLayoutHeight* twnLytElmnt = nullptr;
  platform::RectTransform* rtUnfold = nullptr;
  platform::GameObject* goOn = nullptr;
  platform::GameObject* goOff = nullptr;
  // Folds the row out and back in.
  platform::Button* btnFold = nullptr;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void ScrollToTop() override {}

  // Fills the row and rents its preview; ends once the preview is bound.
  platform::Routine Set(Component component, int32_t category, const std::string& categoryTitle,
                        platform::CompletableSubject<Component>* subject);
  // Folds the row and gives its preview back.
  void Unset();
  const Component& Data() const { return component; }
  UI_ContentsUnit_Edit* Preview() const { return uiUnit; }
  // The preferred height the row unfolds to.
  float UnfoldedHeight() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void OnClickAdd();
  void ToggleFold();
  void OnFoldFinished();

  UI_ContentsUnit_Edit* uiUnit = nullptr;
  Component component;
  std::string txtFormat;
  platform::CompletableSubject<Component>* subject = nullptr;
  // The taps of one rent from the pool.
  platform::Lifetime rentWiring_{this};
};

}  // namespace UI
