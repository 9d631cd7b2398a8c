#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/controls/tap_latch.h"
#include "kit/world/e_world_detail_category.h"
#include "net/messages/world_home_messages.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/scene/widgets.h"

class ZRInputField;
class IWorldWritingDetailOwner;

namespace UI {

class UI_Contents_MainMenuBar;

// How a category's first page is added: None 0, Create 1 (with the category), Add 2, Edit 3.
enum class eWorldDetailAddType : int32_t { None = 0, Create = 1, Add = 2, Edit = 3 };

// The form of a category's first page: a guide per kind, a page title, a content and an optional picture, with a
// next or add button. As a step of world creation it works for its owning screen; as a stand-alone form it creates
// the category with its first page on the server.
class UI_Contents_Writing_World_Detail : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Writing_World_Detail";
  static constexpr int kTitleMax = 15;
  static constexpr int kContentMax = 1000;
  static constexpr int kGalleryMaxSize = 1024;
  static constexpr int kUploadType = 2;
  static constexpr int kSteps = 5;
  static constexpr int kAddListType = 2;
  static constexpr const char* kEmptyPictureTint = "#E1DFF5";

  // From the template.
  platform::ScrollRect* scroll = nullptr;
  platform::Text* textCategoryTitle = nullptr;
  platform::Text* textCategoryTitleDesc = nullptr;
  platform::Text* textCategoryContent = nullptr;
  platform::Text* textCategoryContentDesc = nullptr;
  platform::Text* textCategoryImage = nullptr;
  platform::Text* textCategoryImageDesc = nullptr;
  ZRInputField* inputListTitle = nullptr;
  ZRInputField* inputContents = nullptr;
  platform::Text* textListTitleCharCount = nullptr;
  platform::Text* textContentsCharCount = nullptr;
  platform::Button* btnImage = nullptr;
  platform::RawImage* texImage = nullptr;
  platform::Text* textImage = nullptr;
  platform::Button* btnNext = nullptr;
  platform::Text* textNext = nullptr;
  platform::GameObject* objNextButtonOn = nullptr;
  platform::GameObject* objNextButtonOff = nullptr;
  platform::Button* btnPrev = nullptr;

  std::function<void()> onClose;
  // Run after the server added the page.
  std::function<void()> onCompleteAddDetail;
  std::function<void()> onClickAddDetail;

  eWorldDetailCategory CategoryType() const { return categoryType; }
  const std::string& ImagePath() const { return strImagePath; }

  // The world-creation set-up.
  void InitUI(eWorldDetailCategory category, UI_Contents_MainMenuBar* uiTop, IWorldWritingDetailOwner* owner);
  // The add-a-page set-up; worldListKey is not used.
  void InitUIAddDetail(eWorldDetailCategory category, eWorldDetailAddType addType, eWorldRole role,
                       UI_Contents_MainMenuBar* uiTop, int32_t worldKey, const std::string& title,
                       int32_t worldListKey);
  void SetText();
  void ResetInput();
  // A picture picked from the gallery.
  void SetPicture(const std::string& path, std::shared_ptr<platform::Texture> texture);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The upload and the add it leads to: one submission out at a time.
  TapLatch submitLatch_;
  void OnClickImage();
  platform::Routine Submit(eWorldDetailAddType addType, int32_t worldKey);

  eWorldDetailCategory categoryType = eWorldDetailCategory::Max;
  IWorldWritingDetailOwner* currentState = nullptr;
  platform::OwnerRef currentStateRef;
  UI_Contents_MainMenuBar* uiTop = nullptr;
  int32_t currentStep = 2;
  std::string strImagePath;
  std::string strTitle;
};

}  // namespace UI
