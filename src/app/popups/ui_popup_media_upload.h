#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/zr_input_field.h"
#include "app/views/ui_base.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/scene/widgets.h"

namespace UI {

// The chapter editor's sheet that asks whether to upload a file from the device or to insert a media
// address. It only reports the choice: the file choice is offered while the address is empty, the address
// choice once one is typed. It never closes itself; its owner destroys it after the choice.
class UI_Popup_Media_Upload : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Media_Upload";

  enum class CmdType { None = 0, UploadFile = 1, UploadUrl = 2, Cancel = 3 };

  platform::ScrollRect* scrollRect = nullptr;
  // Sizes the sheet's content to the input, so the sheet follows the keyboard.
  platform::ContentSizeFitter* contentSizeFitter = nullptr;
  platform::Button* btnBg = nullptr;
  platform::Button* btnFile = nullptr;
  platform::GameObject* objFileDisabled = nullptr;
  platform::Button* btnUrl = nullptr;
  platform::GameObject* objUrlDisabled = nullptr;
  ZRInputField* inputUrl = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Text* txtGuide = nullptr;
  platform::Text* txtUrlTitle = nullptr;
  // Every label of a choice, on its button and on its disabled look.
  std::vector<platform::Text*> txtFileLabels;
  std::vector<platform::Text*> txtUrlLabels;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // The choice goes to onSelected with the address as typed (empty for the file and the background).
  void Set(std::function<void(CmdType, const std::string&)> onSelected);
  void SetScrollContentRootHeight();
  void ScrollToTop() override {}
  using Base::Dispose;
  void Dispose(bool disposing) override;

  bool IsFileEnabled() const { return fileEnabled_; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  // Once Set, every frame: the content follows the keyboard and the sheet does not scroll vertically.
  void Update() override;

 private:
  void SetFileEnabled(bool enabled);
  void Select(CmdType cmd, const std::string& text);

  std::function<void(CmdType, const std::string&)> onSelected_;
  bool fileEnabled_ = true;
  bool following_ = false;
};

}  // namespace UI
