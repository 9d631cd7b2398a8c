/*
 * Runs a two-step screen: the reader picks one age slot and one gender slot, then sees the story
 * cards returned for that pair. Both steps live in one tree, and SetActiveContents swaps between
 * objCondition and objResult and rewrites the top bar to match. A tap on a slot goes through
 * Choose, which stores that slot's key in one of the two selected keys; OnClickRecommend later
 * reads both and sends them. Slot keys are 0 until SetData_AgeItems and SetData_GenderItems fill
 * them, so a pick only counts after those have run.
 */
#include "home/story/ui_page_recommend_story.h"

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/states/state_messages.h"
#include "app/views/card_parts.h"
#include "content/texts/txt_mgr.h"
#include "home/story/ui_contents_unit_story.h"
#include "kit/reading/ui_contents_unit_book_horizontal.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "net/messages/home_module_messages.h"
#include "net/reading_requests.h"
#include "platform/log/debug.h"
#include "platform/rx/message_broker.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

// Template values.
constexpr Vector2 kSlotSize{180, 90};
constexpr float kSlotSpacing = 20;
constexpr float kAgeRowY = 500;
constexpr float kGenderRowY = 250;
constexpr float kSectionTitleGap = 90;
constexpr Vector2 kSectionTitleSize{900, 60};
constexpr Vector2 kButtonSize{600, 100};
constexpr float kRecommendY = -300;
constexpr float kCardsTopY = 600;
constexpr float kCardStep = 320;
constexpr float kResultButtonsY = -750;
constexpr platform::Color kChosenLabel{1, 1, 1, 1};
constexpr platform::Color kOtherLabel{0, 0, 0, 1};

// Lays the slots out as one row centred on x = 0. Five slots are 5 * 180 + 4 * 20 = 980 wide, so
// the first centre is -490 + 90 = -400 and the rest follow in steps of 200 up to 400. Three slots
// give -200, 0 and 200.
std::vector<UI_Page_RecommendStory::sItem> BuildSlots(GameObject* parent, const char* prefix, int count, float y) {
  std::vector<UI_Page_RecommendStory::sItem> slots;
  const float width = static_cast<float>(count) * kSlotSize.x + static_cast<float>(count - 1) * kSlotSpacing;
  for (int i = 0; i < count; ++i) {
    UI_Page_RecommendStory::sItem slot;
    const std::string name = prefix + std::to_string(i);
    const float x = -width / 2 + kSlotSize.x / 2 + static_cast<float>(i) * (kSlotSize.x + kSlotSpacing);
    // TextButton hands the label back through its last argument, so the label's colour can only be
    // set after this call.
    slot.btnAction = parts::TextButton(name.c_str(), parent, {x, y}, kSlotSize, slot.txtContents);
    slot.txtContents->color = kOtherLabel;
    slot.imgSelected = parts::Place("ImgSelected", &slot.btnAction->gameObject(), {}, kSlotSize);
    // The highlight covers the whole slot, so it is kept out of hit testing and the button itself
    // decides the tap.
    slot.imgSelected->AddComponent<platform::Image>()->raycastTarget = false;
    // As first sibling the highlight is drawn beneath the button's other children instead of over
    // them.
    slot.imgSelected->SetAsFirstSibling();
    slot.imgSelected->SetActive(false);
    slots.push_back(slot);
  }
  return slots;
}

platform::Text* SectionTitle(const char* name, GameObject* parent, float y, const char* text) {
  platform::Text* title = parts::SizedLabel(name, parent, {0, y}, kSectionTitleSize);
  title->text = text;
  return title;
}

}  // namespace

void UI_Page_RecommendStory::Awake() {
  Base::Awake();
  if (txtRecommendBtn) txtRecommendBtn->text = TxtMgr::Get("추천받기");
  if (txtRetryBtn) txtRetryBtn->text = TxtMgr::Get("다시 추천받기");
  if (txtGotoStoryBtn) txtGotoStoryBtn->text = TxtMgr::Get("전체 스토리 보러가기");
  if (btnRecommend) btnRecommend->onClick().Subscribe(lifetime(), [this] { OnClickRecommend(); });
  if (btnRetry) btnRetry->onClick().Subscribe(lifetime(), [this] { OnClickRetry(); });
  if (btnGotoStory) btnGotoStory->onClick().Subscribe(lifetime(), [this] { OnClickGotoStory(); });
  // Each handler captures the slot's index, not its key. Choose looks the key up at tap time, so
  // choices that arrive after Awake need no new subscription.
  for (size_t i = 0; i < items_age.size(); ++i)
    if (items_age[i].btnAction)
      items_age[i].btnAction->onClick().Subscribe(lifetime(), [this, i] { OnClickItem_Age(static_cast<int>(i)); });
  for (size_t i = 0; i < items_gender.size(); ++i)
    if (items_gender[i].btnAction)
      items_gender[i].btnAction->onClick().Subscribe(lifetime(),
                                                     [this, i] { OnClickItem_Gender(static_cast<int>(i)); });
}

void UI_Page_RecommendStory::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (topBar) topBar->Initialize(ui);
  for (UI_ContentsUnit_Story* card : unitsStory) {
    if (!card) continue;
    card->Initialize(ui);
    // Binding to Ref() ties the callback to this page, since the lambda uses the raw this pointer.
    card->onClick = platform::BindToOwner<int>(Ref(), [this](int book_key) { OnClickBook(book_key); });
  }
  // Starts on the choices, and gives the top bar its first title, which is why it comes after the
  // bar's Initialize.
  SetActiveContents(false);
}

// Hides the age slots that have no choice: three items for five slots fill slots 0 to 2 and hide 3
// and 4. An empty list hides the whole row, and items beyond the last slot are dropped.
void UI_Page_RecommendStory::SetData_AgeItems(const std::vector<StoryRecommendItemStructure>& items) {
  for (size_t i = 0; i < items_age.size(); ++i) {
    sItem& slot = items_age[i];
    const bool filled = i < items.size();
    if (slot.btnAction) slot.btnAction->gameObject().SetActive(filled);
    if (!filled) continue;
    slot.survey_list_key = items[i].survey_list_key;
    if (slot.txtContents) slot.txtContents->text = items[i].title;
  }
}

// Gender slots without a choice keep their template label and key.
void UI_Page_RecommendStory::SetData_GenderItems(const std::vector<StoryRecommendItemStructure>& items) {
  // Stops at the shorter of the two lists and hides nothing. A slot that was never filled stays
  // tappable with key 0, which OnClickRecommend treats as no choice.
  for (size_t i = 0; i < items_gender.size() && i < items.size(); ++i) {
    items_gender[i].survey_list_key = items[i].survey_list_key;
    if (items_gender[i].txtContents) items_gender[i].txtContents->text = items[i].title;
  }
}

void UI_Page_RecommendStory::SetActiveContents(bool isResult) {
  if (objCondition) objCondition->SetActive(!isResult);
  if (objResult) objResult->SetActive(isResult);
  if (!topBar) return;
  if (!isResult) {
    topBar->SetData_LeftTextTitleOnly(TxtMgr::Get("Recommend_Story_2"), true);
    return;
  }
  // The title takes its two labels from the picked slots at the moment of the switch, so both keys
  // must be chosen before the result is shown.
  topBar->SetData_LeftTextTitleOnly(
      TxtMgr::Get("Recommend_Story_3", {LabelOf(items_age, selected_survey_list_key_age),
                                        LabelOf(items_gender, selected_survey_list_key_gender)}),
      true);
}

// Returns the text of the first slot holding the key, or an empty string when none does. With keys
// 1, 2, 3 and key 2 it gives the second slot's label.
std::string UI_Page_RecommendStory::LabelOf(const std::vector<sItem>& items, int key) {
  for (const sItem& slot : items)
    if (slot.survey_list_key == key && slot.txtContents) return slot.txtContents->text;
  return std::string();
}

// Works for either row, because the caller passes the row together with the field that remembers
// its pick. Index 1 in a row with keys 1, 2, 3 stores 2. An index outside the row leaves both the
// pick and the highlight alone.
void UI_Page_RecommendStory::Choose(std::vector<sItem>& items, int index, int& selected) {
  if (index < 0 || index >= static_cast<int>(items.size())) return;
  selected = items[static_cast<size_t>(index)].survey_list_key;
  for (size_t i = 0; i < items.size(); ++i) {
    // Compared by position rather than key, so one slot at most is lit even if several share a
    // key.
    const bool chosen = static_cast<int>(i) == index;
    if (items[i].imgSelected) items[i].imgSelected->SetActive(chosen);
    if (items[i].txtContents) items[i].txtContents->color = chosen ? kChosenLabel : kOtherLabel;
  }
}

void UI_Page_RecommendStory::OnClickItem_Age(int index) { Choose(items_age, index, selected_survey_list_key_age); }

void UI_Page_RecommendStory::OnClickItem_Gender(int index) {
  Choose(items_gender, index, selected_survey_list_key_gender);
}

// Takes a text key, not the text itself. Without a host UI, or when it yields no popup, nothing is
// shown.
void UI_Page_RecommendStory::ShowNoStoryPopup(const std::string& key) {
  if (auto* popup = iGameUI ? iGameUI->ShowUI<UI_Popup_Common_AB>() : nullptr)
    popup->Set(TxtMgr::Get(key), ePopupBtnType::Confirm);
}

void UI_Page_RecommendStory::OnClickRecommend() {
  // Key 0 means nothing was picked in that row, or the picked slot was never filled. Either one
  // stops here, before a request is sent.
  if (selected_survey_list_key_age == 0 || selected_survey_list_key_gender == 0) {
    Debug::LogError("invalid survey_list_key!!");
    ShowNoStoryPopup("Recommend_Story_1");
    return;
  }
  // Age comes first, then gender: keys 1 and 5 are sent as "1,5".
  const std::string survey =
      std::to_string(selected_survey_list_key_age) + "," + std::to_string(selected_survey_list_key_gender);
  HomeRequests::ReqHomeModuleDetail_RecommendStoryList(
      hometab_key, survey, 1, kRecommendPageSize,
      platform::BindToOwner<const Home_RecommendStoryList_Ack&>(Ref(), [this](const Home_RecommendStoryList_Ack& ack) {
        // The error is checked before the list is read. A refusal and an empty list both return
        // before SetActiveContents, so the reader stays on the choices.
        if (ack.result.err != 0) {
          if (iGame) iGame->HandleCommonError(ack.result.err);
          return;
        }
        const auto& stories = ack.booklist.data;
        if (stories.empty()) {
          ShowNoStoryPopup("No_Recommend_Story");
          return;
        }
        SetActiveContents(true);
        for (size_t i = 0; i < unitsStory.size(); ++i) {
          if (!unitsStory[i]) continue;
          // Cards without a story are hidden, otherwise a shorter second result would still show
          // cards of the one before. A fifth story has no card and is not shown.
          const bool shown = i < stories.size();
          unitsStory[i]->gameObject().SetActive(shown);
          if (shown) unitsStory[i]->SetData(stories[i]);
        }
      }));
}

void UI_Page_RecommendStory::OnClickBook(int book_key) {
  ReadingRequests::ReqBookPage(
      book_key,
      platform::BindToOwner<const BookPage_Ack&>(Ref(),
                                                 [this](const BookPage_Ack& ack) {
                                                   // On an error the result page simply stays up; no
                                                   // message is raised from here.
                                                   if (ack.result.err == 0)
                                                     UI_ContentsUnit_Book_Horizontal::OpenBookPage(iGameState, ack);
                                                 }),
      nullptr);
}

// Only publishes the request to go to the Story tab; the page does not close itself, so leaving is
// up to the message's subscribers.
void UI_Page_RecommendStory::OnClickGotoStory() {
  GoToHomeMessage message(0);
  message.homeTabIndex = UI_Main_Contents_Home::eTabIndex::Story;
  platform::MessageBroker::Default().Publish(message);
}

// The caller owns the returned tree. The page's pointers refer to nodes inside it without owning
// them, so they are good only as long as the tree is.
std::unique_ptr<GameObject> UI_Page_RecommendStory::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_RecommendStory>();
  page->topBar = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopBar");

  GameObject* condition = GameObject::Create("ObjCondition", root.get());
  condition->transform().Stretch();
  page->objCondition = condition;
  page->txtTitle_age = SectionTitle("TxtTitle_age", condition, kAgeRowY + kSectionTitleGap, "나이");
  page->items_age = BuildSlots(condition, "ItemAge", kAgeSlotCount, kAgeRowY);
  page->txtTitle_gender = SectionTitle("TxtTitle_gender", condition, kGenderRowY + kSectionTitleGap, "성별");
  page->items_gender = BuildSlots(condition, "ItemGender", kGenderSlotCount, kGenderRowY);
  page->btnRecommend =
      parts::TextButton("BtnRecommend", condition, {0, kRecommendY}, kButtonSize, page->txtRecommendBtn);

  GameObject* result = GameObject::Create("ObjResult", root.get());
  result->transform().Stretch();
  page->objResult = result;
  for (int i = 0; i < kStoryCardCount; ++i) {
    UI_ContentsUnit_Story* card = UI_ContentsUnit_Story::BuildUnder(result, "UnitStory" + std::to_string(i));
    // Four cards step down from 600: y is 600, 280, -40 and -360, which leaves the buttons at -750
    // below the last one.
    card->transform().anchoredPosition = {0, kCardsTopY - static_cast<float>(i) * kCardStep};
    page->unitsStory.push_back(card);
  }
  // Two 600-wide buttons centred at -320 and 320 span -620 to -20 and 20 to 620, leaving a gap of
  // 40.
  page->btnRetry = parts::TextButton("BtnRetry", result, {-320, kResultButtonsY}, kButtonSize, page->txtRetryBtn);
  page->btnGotoStory =
      parts::TextButton("BtnGotoStory", result, {320, kResultButtonsY}, kButtonSize, page->txtGotoStoryBtn);
  result->SetActive(false);
  return root;
}

}  // namespace UI
