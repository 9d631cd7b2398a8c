#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/controls/tap_latch.h"
#include "app/views/ui_base.h"
#include "net/messages/book_editing_messages.h"
#include "platform/runtime/disposable.h"
#include "platform/scene/widgets.h"

namespace platform {
class NativeInputField;
}

namespace UI {

// The binding form: a chapter title and the writer's words for the chosen run of pages. Bind sends once both
// hold text; the form closes only when the server has bound the pages.
class UI_Page_Binding : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Binding";

  platform::NativeInputField* inputChapterTitle = nullptr;
  platform::NativeInputField* inputWriterWords = nullptr;
  platform::Text* txtTargetPages = nullptr;
  platform::Button* btnBind = nullptr;
  platform::GameObject* btnBindOff = nullptr;
  platform::GameObject* btnBindOn = nullptr;
  platform::Disposable onClickBind;

  void Init(const std::vector<BindPageInfo>& targetPages, IGameUI* iUI, std::function<void()> onBindComplete);
  void ActiveBindButton();
  bool CheckCanBind() const;
  // A bind request is out.
  bool IsBinding() const { return bindLatch_.IsHeld(); }
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void OnClickBind();
  platform::Routine JobBind(int32_t chapterKey, std::string pageList);

  std::vector<BindPageInfo> targetPages_;
  std::function<void()> onBindComplete_;
  TapLatch bindLatch_;
};

}  // namespace UI
