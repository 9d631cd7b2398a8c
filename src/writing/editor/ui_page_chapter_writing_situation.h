#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "writing/editor/e_book_progress.h"

class ZRInputField;

namespace UI {

class UI_Contents_MainMenuBar;
class UI_Contents_Writing_Bar;

// The story stage of a chapter: the five stages of the plot to choose one of, and the chapter at which the book is
// planned to end. The state binds the bar's buttons; the page keeps the choice and the counter.
class UI_Page_ChapterWriting_Situation : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_ChapterWriting_Situation";
  // Long enough for every 32-bit number with its sign and a blank, so that one out of range is typed whole and
  // refused rather than cut into one that fits.
  static constexpr int kNumLimit = 12;

  // One stage option; the template sets them up in stage order.
  struct ChapterWriting_Situation {
    eBookProgress progress = eBookProgress::None;
    platform::Button* btn = nullptr;
    platform::Text* text = nullptr;
    platform::GameObject* on = nullptr;
    platform::GameObject* off = nullptr;

    void Active(bool isOn);
    bool IsActive() const { return on && on->activeSelf(); }
  };

  UI_Contents_MainMenuBar* uiTopBar = nullptr;
  UI_Contents_Writing_Bar* uiStepBar = nullptr;
  platform::Text* txtStageTitle = nullptr;
  platform::Text* txtStageSub = nullptr;
  platform::Text* txtFinishTitle = nullptr;
  platform::Text* txtFinishSub = nullptr;
  std::vector<ChapterWriting_Situation> situations;
  ZRInputField* inpNum = nullptr;
  platform::Text* txtNum = nullptr;
  platform::RectTransform* trScrollContentRoot = nullptr;
  platform::RectTransform* trScroll = nullptr;

  UI_Contents_MainMenuBar* TopBar() const { return uiTopBar; }
  eBookProgress CurrentProgress() const { return currentProgress_; }
  void SetCurrentProgress(eBookProgress progress) { currentProgress_ = progress; }
  std::string FinalEdition() const;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // Selects the option at position bookStep (none when there is no such position, keeping the chosen stage) and
  // writes finalEdition into the field when it is 1 or more.
  void Set(int bookStep, int finalEdition);
  void SetScrollContentRootHeight();
  // Nothing scrolls this page to its top.
  void ScrollToTop() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Select(size_t index);
  void RefreshCounter();

  std::string txtFormat;
  eBookProgress currentProgress_ = eBookProgress::None;
};

}  // namespace UI
