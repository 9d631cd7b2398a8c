#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/tap_latch.h"
#include "app/views/ui_base.h"
#include "app/views/ui_header.h"
#include "net/messages/studio_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class ZRInputField;
class IWorldUser;

namespace UI {

class UI_Contents_TotalDepthMenu;

// The reader survey of a chapter: up to three questions, each answered once by one of the listed options,
// and a message to the writer. Every opening builds a new popup, which destroys itself when it closes and
// reports the questions answered then, once.
class UI_Popup_Survey : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Survey";
  static constexpr UIHeader::EName kName = UIHeader::EName::UI_Popup_Survey;
  static constexpr int SURVEY_AGE = 1;
  static constexpr int SURVEY_SEX = 2;
  static constexpr int SURVEY_TIME = 3;
  static constexpr std::array<int, 3> surveyKeys{SURVEY_AGE, SURVEY_SEX, SURVEY_TIME};
  // Option elements per question on the template.
  static constexpr int kElementsPerQuestion = 4;
  static constexpr int kWhisperLimit = 300;
  static constexpr float kTweenSeconds = 0.25f;
  // The message answer whose text the server wants shown.
  static constexpr int kErrWhisperRefused = 241;
  // An answer the server does not take; the others go on.
  static constexpr int kErrAnswerSkipped = 2;

  class Element : public platform::Component {
   public:
    int key = 0;
    platform::Button* btnSelect = nullptr;
    platform::Text* txtSelect = nullptr;
    platform::GameObject* on = nullptr;
    platform::GameObject* off = nullptr;
    StudioCharacterSurveyData data;
    void SetChosen(bool chosen);
  };

  UI_Contents_TotalDepthMenu* uiTop = nullptr;
  platform::Text* txtAgeTitle = nullptr;
  platform::Text* txtAgeSub = nullptr;
  std::vector<Element*> ages;
  platform::Text* txtSexTitle = nullptr;
  platform::Text* txtSexSub = nullptr;
  std::vector<Element*> sexes;
  platform::Text* txtTimeTitle = nullptr;
  platform::Text* txtTimeSub = nullptr;
  std::vector<Element*> times;
  platform::Button* btnExample = nullptr;
  platform::Text* txtExample = nullptr;
  platform::Text* txtWhisperTitle = nullptr;
  platform::Text* txtWhisperSub = nullptr;
  ZRInputField* inpWhisper = nullptr;
  platform::Text* txtWhisperCount = nullptr;
  platform::Text* txtGuide = nullptr;
  platform::Text* txtFinalGuide = nullptr;
  platform::Text* txtEnd = nullptr;
  platform::Button* btnEnd = nullptr;
  platform::RectTransform* trScroll = nullptr;
  platform::RectTransform* trScrollContentRoot = nullptr;
  IWorldUser* iUser = nullptr;
  std::string strFormat;

  std::map<int, Element*> selected;
  std::map<int, bool> alreadySurveyed;
  int chapterKey = 0;
  int surveyedTotal = 0;
  int curSurveyCount = 0;
  std::function<void(int)> onComplete;

  void Show(int chapterKey, int surveyedTotal, std::function<void(int)> onComplete);
  void Set(int key, const std::vector<StudioCharacterSurveyData>& list, const std::vector<SurveyListKey>& keys);
  void End(int energy);
  void SetScrollContentRootHeight();
  void InitAfterCreation(IGameUI* iGameUI) override;
  void Hide() override;
  void ScrollToTop() override;
  // The elements of a question; none for an unknown key.
  std::vector<Element*>* ElementsOf(int key);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowCover();
  void HideCover();
  void OnListAnswer(const StudioCharacterSurveyList_Ack* reply);
  void OnTapElement(Element* element);
  void OnClickEnd();
  platform::Routine JobAppear();
  platform::Routine JobSubmit();
  // Closes and calls onComplete with count, once for the opening.
  void CloseAndReport(int count);
  void ShowCount(const std::string& message);

  bool firstAnswered_ = false;
  bool reported_ = false;
  bool closing_ = false;
  // The loading cover this popup raised and has not lowered yet.
  bool coverUp_ = false;
  TapLatch submitLatch_;
};

}  // namespace UI
