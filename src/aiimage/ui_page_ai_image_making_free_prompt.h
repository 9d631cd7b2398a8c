#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "aiimage/abstract_ui_page_ai_image_making.h"
#include "app/controls/tap_latch.h"
#include "app/controls/zr_input_field.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/input/text_link_handler.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/scene/widgets.h"

namespace UI {

// The making page for a portrait described in the user's own words: the prompt, the safe-mode switch (off
// only for a verified adult), two tips shown until closed, and a notice whose links open the terms page.
class UI_Page_AIimage_Making_FreePrompt : public Abstract_UI_Page_AIimage_Making {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_AIimage_Making_FreePrompt";
  static constexpr std::string_view GUIDE_CHECK_KEY_1 = "_FreePrompt_Guide_Key_1_";
  static constexpr std::string_view GUIDE_CHECK_KEY_2 = "_FreePrompt_Guide_Key_2_";
  static constexpr int kPromptCharacterLimit = 300;
  static constexpr int kPromptLineLimit = 15;
  static constexpr int32_t kEnergyType = 5;
  static constexpr int32_t kEnergyTypeRetry = 6;
  // The terms the notice's links lead to: the terms of service.
  static constexpr int32_t kTermsType = 0;
  // The signed-in user's `minor`: 0 not verified, 1 a verified minor; anything else a verified adult.
  static constexpr int32_t kMinorUnverified = 0;
  static constexpr int32_t kMinorVerified = 1;

  platform::ScrollRect* scrollRect = nullptr;
  platform::ContentSizeFitter* sizeFitter = nullptr;
  platform::Button* btnSafeMode = nullptr;
  platform::Image* imgSafeBg = nullptr;
  platform::GameObject* objSafeOn = nullptr;
  platform::GameObject* objSafeOff = nullptr;
  platform::Text* txtSafeTitle = nullptr;
  platform::Text* txtSafeModeDesc = nullptr;
  platform::Text* txtQuibGuide = nullptr;
  platform::GameObject* objTip_1 = nullptr;
  platform::Button* btnCloseTip_1 = nullptr;
  platform::Text* txtTip_1 = nullptr;
  platform::GameObject* objTip_2 = nullptr;
  platform::Button* btnCloseTip_2 = nullptr;
  platform::Text* txtTip_2 = nullptr;
  ZRInputField* inputPrompt = nullptr;
  platform::Text* txtPromptCount = nullptr;
  platform::Text* txtInputWarning = nullptr;
  platform::Text* txtNoticeTitle = nullptr;
  platform::Text* txtNotice = nullptr;
  platform::TextLinkHandler* openHyperlinkPolicy = nullptr;

  bool IsSafeMode() const { return objSafeOn && objSafeOn->activeSelf(); }
  const std::string& StyleStringKey() const { return styleStringKey; }

  void InitAfterCreation(IGameUI* iGameUI) override;
  // A single page whose top bar does not scroll it.
  void ScrollToTop() override;
  void SetData(int32_t task_id, const std::string& styleStringKey, int32_t genderKey) override;
  int GetAIimageCost(bool isRetry) override;
  std::optional<AIimageSaveStructure> BuildSaveData() const override;
  void Save(int32_t task_id, SaveCallback onComplete) override;
  void Load(const std::optional<AIimageSaveStructure>& save_data) override;
  platform::Routine ReqMakeImpl() override;
  void OnClickMake() override;

  void OnClickSafeMode();
  void SetSafeModeUI(bool on);
  // What the verification flow reports: "Success" or "Fail".
  void OnPassAuthComplete(const std::string& result);
  void OnClickHyperLink(const std::string& link);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void CloseTip(platform::GameObject* tip, std::string_view key);
  void RefreshPromptCount(const std::string& text);
  platform::Routine RefreshLayout();
  int32_t Minor() const;

  // The verification and its reward, and the terms request: one at a time each.
  TapLatch verifyLatch_;
  TapLatch termsLatch_;
};

}  // namespace UI
