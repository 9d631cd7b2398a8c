#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

struct StoryRecommendItemStructure;

namespace UI {

class UI_Contents_TotalDepthMenu;
class UI_ContentsUnit_Story;

// The story recommendation: the reader picks an age group and a gender from the server's choices and gets up
// to four stories, each opening its book's page. The choices stay picked across a retry and a visit to a book.
class UI_Page_RecommendStory : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_RecommendStory";
  // Template values: the slots and cards the page has.
  static constexpr int kAgeSlotCount = 5;
  static constexpr int kGenderSlotCount = 3;
  static constexpr int kStoryCardCount = 4;
  static constexpr int kRecommendPageSize = 4;

  // One choice slot.
  struct sItem {
    int survey_list_key = 0;
    platform::GameObject* imgSelected = nullptr;
    platform::Button* btnAction = nullptr;
    platform::Text* txtContents = nullptr;
  };

  UI_Contents_TotalDepthMenu* topBar = nullptr;
  platform::GameObject* objCondition = nullptr;
  platform::Text* txtTitle_age = nullptr;
  std::vector<sItem> items_age;
  platform::Text* txtTitle_gender = nullptr;
  std::vector<sItem> items_gender;
  platform::Button* btnRecommend = nullptr;
  platform::Text* txtRecommendBtn = nullptr;
  platform::GameObject* objResult = nullptr;
  std::vector<UI_ContentsUnit_Story*> unitsStory;
  platform::Button* btnRetry = nullptr;
  platform::Text* txtRetryBtn = nullptr;
  platform::Button* btnGotoStory = nullptr;
  platform::Text* txtGotoStoryBtn = nullptr;

  int hometab_key = 0;
  int selected_survey_list_key_age = 0;
  int selected_survey_list_key_gender = 0;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetHomeTabKey(int key) { hometab_key = key; }
  void SetData_AgeItems(const std::vector<StoryRecommendItemStructure>& items);
  void SetData_GenderItems(const std::vector<StoryRecommendItemStructure>& items);
  void SetActiveContents(bool isResult);
  void OnClickItem_Age(int index);
  void OnClickItem_Gender(int index);
  void OnClickRecommend();
  void OnClickBook(int book_key);
  void OnClickRetry() { SetActiveContents(false); }
  void OnClickGotoStory();
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  static void Choose(std::vector<sItem>& items, int index, int& selected);
  static std::string LabelOf(const std::vector<sItem>& items, int key);
  void ShowNoStoryPopup(const std::string& key);
};

}  // namespace UI
