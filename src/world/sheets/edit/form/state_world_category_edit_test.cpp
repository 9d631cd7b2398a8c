/*
 * Drives the single-form editor in a booted app against a test backend, and checks what a save
 * sends, what a refusal leaves behind and what the form counts as a change. The saving tests open
 * the editor with OpenEditor, type or tap, press complete, then wait for the request and for a
 * quiet wire before they look at the outcome. completed_ and message_ hold what the page reported,
 * so an empty completed_ means that no save was reported as done. Saving tests that loop over
 * cases pop the editor and forget the requests between cases, because the cases share one fixture.
 */
#include "world/sheets/edit/form/state_world_category_edit.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/zr_input_field.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/texts/txt_mgr.h"
#include "net/world_requests.h"
#include "testing/feature_fixture.h"
#include "world/sheets/edit/form/ui_contents_unit_toggle_button.h"
#include "world/sheets/edit/form/ui_contents_world_category_additional_mbti.h"
#include "world/sheets/edit/form/ui_contents_world_category_edit.h"
#include "world/sheets/edit/form/ui_page_world_category_edit.h"

namespace {

using GameState::StateWorldCategoryEdit;
using UI::UI_Contents_WorldCategory_Edit;
using UI::UI_Page_WorldCategory_Edit;

// World 101's first category, which the backend seeds with a page of another writer.
constexpr int kWorld = 101;
constexpr int kList = 1011;
constexpr int kOthersPage = 101101;
constexpr const char* kAdd = "/api/worldpagehome/itemdetailadd";
constexpr const char* kUpdate = "/api/worldpagehome/itemdetailupdate";
constexpr const char* kCreate = "/api/worldlistadd_V1";
// A body that passes the thirty-character rule, so that a test using it looks at something else.
constexpr const char* kText30 = "서른 글자를 채우는 본문입니다. 이 세계의 인물을 소개합니다.";

class WorldCategoryEditTest : public testhost::StoredContentFixture {
 protected:
  void SetUp() override { Boot(Who::SampleUser, WithPreference("Tutorial", 1)); }

  // The editor opened as an opener would: its parameter, then the page set up.
  UI_Page_WorldCategory_Edit* OpenEditor(eWorldDetailAddType type, eWorldDetailCategory category,
                                         std::shared_ptr<WorldCategoryEditStateParam> param = nullptr) {
    if (!param) param = std::make_shared<WorldCategoryEditStateParam>();
    param->worldKey = kWorld;
    // A list key set by the caller is kept; zero falls back to kList.
    param->worldListKey = param->worldListKey ? param->worldListKey : kList;
    param->category = category;
    param->createType = type;
    if (!Open("StateWorldCategoryEdit", param)) return nullptr;
    auto* state = Current<StateWorldCategoryEdit>();
    // The current page is tried first, then the loaded ones. Null tells the test that the editor
    // did not open, which each caller asserts on.
    auto* page = state ? dynamic_cast<UI_Page_WorldCategory_Edit*>(gm().CurPage()) : nullptr;
    if (!page) page = gm().GetUILoaded<UI_Page_WorldCategory_Edit>();
    if (!page) return nullptr;
    page->InitPage(type, category, state);
    // Stands in for the opener's callback and only records. It does not leave the editor, so a
    // test that needs it gone pops it itself.
    page->onCompleteAddDetail = [this](eWorldDetailAddType t, std::optional<RefreshWorldCategoryDetailMessage> m) {
      completed_.push_back(t);
      message_ = std::move(m);
    };
    return page;
  }
  // False when the input is missing or takes no text. One frame runs either way, so the form's
  // Update has passed over the new text before the test goes on.
  bool TypeInto(ZRInputField* input, const std::string& text) {
    const bool typed = input && input->nativeInput->Type(text);
    host().RunFrames(1);
    return typed;
  }
  // The one-text popup shown now, if any.
  std::optional<std::string> ShownNotice() {
    // The popup can stay loaded while hidden, so its active flag decides whether a notice counts
    // as shown.
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    if (!popup || !popup->gameObject().activeSelf()) return std::nullopt;
    return popup->TxtContents()->text;
  }
  void DismissNotice() {
    if (auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_AB>()) popup->gameObject().SetActive(false);
  }
  // Taps the toggles whose axes should show their second letter.
  static void Choose(UI::UI_Contents_World_Category_Additional_MBTI& mbti, const std::string& letters) {
    for (int i = 0; i < 4; ++i)
      if (mbti.LetterOf(static_cast<eMBTI>(i)) != letters[i]) mbti.BtnToggles[i]->btnRoot->onClick().OnNext();
  }
  // The bracketed line as StrMBTI builds it, without the two line breaks that follow it in a body.
  static std::string Description(const std::string& letters) {
    return "[" + letters + " " + TxtMgr::Get("MBTI_Desc_" + letters) + "]";
  }

  std::vector<eWorldDetailAddType> completed_;
  std::optional<RefreshWorldCategoryDetailMessage> message_;
};

// The cases sit on both sides of the limit, 29 and 30 characters, and then keep the length while
// the text is blank. In the last case StrContent puts the MBTI line before the blanks, so the text
// to send is no longer all blank and the save goes out.
TEST_F(WorldCategoryEditTest, TheBodyNeedsThirtyCharactersThatAreNotAllBlank) {
  const struct {
    const char* name;
    eWorldDetailCategory category;
    std::string body;
    bool mbtiOn;
    bool sent;
  } cases[] = {
      {"29 characters", eWorldDetailCategory::Place, std::string(29, 'a'), false, false},
      {"30 characters", eWorldDetailCategory::Place, std::string(30, 'a'), false, true},
      {"30 blanks", eWorldDetailCategory::Character, std::string(30, ' '), false, false},
      {"30 blanks after the MBTI line", eWorldDetailCategory::Character, std::string(30, ' '), true, true},
  };
  // Numbers the titles, so that the two cases that do save send different ones.
  int title = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the blank case would still find the add sent by the case before it.
    ForgetRequests();
    UI_Page_WorldCategory_Edit* page = OpenEditor(eWorldDetailAddType::Add, c.category);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TypeInto(page->content->inputTitle, "페이지 " + std::to_string(++title)));
    ASSERT_TRUE(TypeInto(page->content->inputContent, c.body));
    if (c.mbtiOn) page->content->mbti->btnCheck->onClick().OnNext();
    page->OnClickComplete();
    if (!c.sent) {
      // Compared as an optional, so a popup that is not up fails here too.
      EXPECT_EQ(ShownNotice(), TxtMgr::Get("Alert_Add_World_Detail_List_Content",
                                           TxtMgr::Get("Category_" + std::string(NameOf(c.category)))));
      // The popup is hidden by hand, or the next case could read this notice as its own.
      DismissNotice();
      // The wire must be quiet first; an empty request list right after the click would prove
      // little.
      ASSERT_TRUE(WaitForQuietWire("nothing sent"));
      EXPECT_TRUE(RequestsTo(kAdd).empty());
    } else {
      ASSERT_TRUE(WaitForRequest(kAdd));
      ASSERT_TRUE(WaitForQuietWire("the save"));
      EXPECT_EQ(completed_.back(), eWorldDetailAddType::Add);
    }
    // Leaves the editor, so the next case opens one of its own.
    gm().PopStateAsync();
    ASSERT_TRUE(Settle());
  }
}

// The title is three blanks and the body is long enough, so the title alone can cause the refusal.
// The notice text is checked as well, to tell it from the one about the body.
TEST_F(WorldCategoryEditTest, ABlankTitleIsRefusedBeforeAnythingIsSent) {
  UI_Page_WorldCategory_Edit* page = OpenEditor(eWorldDetailAddType::Add, eWorldDetailCategory::Place);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(TypeInto(page->content->inputTitle, "   "));
  ASSERT_TRUE(TypeInto(page->content->inputContent, kText30));
  page->OnClickComplete();
  EXPECT_EQ(ShownNotice(), TxtMgr::Get("Alert_Add_World_Detail_List_Title", TxtMgr::Get("Category_Place")));
  ASSERT_TRUE(WaitForQuietWire("nothing sent"));
  EXPECT_TRUE(RequestsTo(kAdd).empty());
}

// Covers creating a category together with its first page, so two titles travel: the category's
// name from the parameter and the page's title from the form.
TEST_F(WorldCategoryEditTest, ANewCategorySendsTheMbtiLineBeforeTheBody) {
  UI_Page_WorldCategory_Edit* page = OpenEditor(eWorldDetailAddType::Create, eWorldDetailCategory::Character, [] {
    auto p = std::make_shared<WorldCategoryEditStateParam>();
    p->title = "인물 사전";
    return p;
  }());
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(TypeInto(page->content->inputTitle, "주인공"));
  ASSERT_TRUE(TypeInto(page->content->inputIntro, "한 줄 소개"));
  ASSERT_TRUE(TypeInto(page->content->inputContent, kText30));
  // Choose sets the letters whether the block is on or off; without this tap StrMBTI would be
  // empty and the line would be missing from the body.
  page->content->mbti->btnCheck->onClick().OnNext();
  Choose(*page->content->mbti, "INFP");
  page->OnClickComplete();
  std::optional<backend::RecordedRequest> sent = WaitForRequest(kCreate);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->Field("type"), "2");
  EXPECT_EQ(sent->Field("world_key"), std::to_string(kWorld));
  EXPECT_EQ(sent->Field("catalog_key"), "2");
  EXPECT_EQ(sent->Field("title"), "인물 사전");
  // The page's own title goes out as list_title, since title already carries the category's name.
  EXPECT_EQ(sent->Field("list_title"), "주인공");
  EXPECT_EQ(sent->Field("intro"), "한 줄 소개");
  // The writer typed only the last part; the line and the two breaks come from StrContent.
  EXPECT_EQ(sent->Field("content"), Description("INFP") + "\n\n" + kText30);
  // No picture was picked, so the address is blank and the image store is never called.
  EXPECT_EQ(sent->Field("img_url"), "");
  EXPECT_TRUE(RequestsTo("/api/imgstore").empty());
}

// Walks CheckChanged through changes that are made and taken back: the form compares with its
// starting record and does not remember that it was touched.
TEST_F(WorldCategoryEditTest, AnEditStartsFromThePageAndIsDisabledUntilSomethingDiffers) {
  auto param = std::make_shared<WorldCategoryEditStateParam>();
  param->editBaseData.world_list_detail_key = kOthersPage;
  param->editBaseData.title = "주인공";
  param->editBaseData.mbti = Description("ENFP");
  // The body as stored behind an MBTI line, with its two leading breaks; the form must show it
  // without them.
  param->editBaseData.content = std::string("\n\n") + kText30;
  param->editBaseData.img_url = "pages/old.png";
  UI_Page_WorldCategory_Edit* page = OpenEditor(eWorldDetailAddType::Edit, eWorldDetailCategory::Character, param);
  ASSERT_NE(page, nullptr);
  UI_Contents_WorldCategory_Edit& form = *page->content;
  std::string shown;
  // From ESTJ, loading "[ENFP ..." leaves the first toggle and flips the other three.
  for (int i = 0; i < 4; ++i) shown += form.mbti->LetterOf(static_cast<eMBTI>(i));
  EXPECT_EQ(shown, "ENFP");
  EXPECT_EQ(form.inputContent->Text(), kText30);
  // The opener's record stays as it gave it.
  EXPECT_EQ(param->editBaseData.content, std::string("\n\n") + kText30);
  auto completeOn = [&] { return page->topBar->objCompleteOn->activeSelf(); };
  EXPECT_FALSE(completeOn());
  EXPECT_FALSE(form.CheckChanged());
  // The block starts on because the record has an MBTI, so this tap turns it off and differs from
  // the record. The second tap turns it on again with the same letters, as the toggles keep their
  // sides while it is off.
  form.mbti->btnCheck->onClick().OnNext();
  EXPECT_TRUE(form.CheckChanged());
  EXPECT_TRUE(completeOn());
  form.mbti->btnCheck->onClick().OnNext();
  EXPECT_FALSE(form.CheckChanged());
  form.mbti->BtnToggles[0]->btnRoot->onClick().OnNext();
  EXPECT_TRUE(form.CheckChanged());
  form.mbti->BtnToggles[0]->btnRoot->onClick().OnNext();
  EXPECT_FALSE(form.CheckChanged());
  ASSERT_TRUE(TypeInto(form.inputTitle, "새 주인공"));
  EXPECT_TRUE(form.CheckChanged());
}

// "[I" has a letter for the first axis only: position 1 flips E to I, and positions 2 to 4 lie
// past the end and are skipped. The body "x" is shorter than the two breaks to be dropped, so one
// character goes and an empty text is left.
TEST_F(WorldCategoryEditTest, AShortStoredMbtiOrBodyIsReadWithoutGoingPastItsEnd) {
  auto param = std::make_shared<WorldCategoryEditStateParam>();
  param->editBaseData.world_list_detail_key = kOthersPage;
  param->editBaseData.title = "짧은 기록";
  param->editBaseData.mbti = "[I";
  param->editBaseData.content = "x";
  UI_Page_WorldCategory_Edit* page = OpenEditor(eWorldDetailAddType::Edit, eWorldDetailCategory::Character, param);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->content->inputContent->Text(), "");
  EXPECT_TRUE(page->content->mbti->IsActive());
  EXPECT_EQ(page->content->mbti->LetterOf(eMBTI::EI), 'I');
}

// Runs the whole round: add a page, find its key, edit it, then read it again from the backend.
TEST_F(WorldCategoryEditTest, AnAddedPageIsEditedOverTheWireAndASecondReadShowsIt) {
  UI_Page_WorldCategory_Edit* page = OpenEditor(eWorldDetailAddType::Add, eWorldDetailCategory::Place);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(TypeInto(page->content->inputTitle, "달빛 항구"));
  ASSERT_TRUE(TypeInto(page->content->inputContent, kText30));
  page->OnClickComplete();
  ASSERT_TRUE(WaitForRequest(kAdd));
  ASSERT_TRUE(WaitForQuietWire("the add"));
  ASSERT_EQ(completed_, (std::vector<eWorldDetailAddType>{eWorldDetailAddType::Add}));
  gm().PopStateAsync();
  ASSERT_TRUE(Settle());

  // The page's callback gives no key for the added page here, so the list is read and searched by
  // title. Zero means that it was not found.
  const WorldCategoryDetailList_Ack list =
      Call(&WorldRequests::ReqWorldCategoryDetailList_V2, kList, eListSortType::Recent, 1, 20);
  int key = 0;
  for (const auto& p : list.world_detail.data)
    if (p.title == "달빛 항구") key = p.world_list_detail_key;
  ASSERT_NE(key, 0);

  auto param = std::make_shared<WorldCategoryEditStateParam>();
  param->editBaseData.world_list_detail_key = key;
  param->editBaseData.title = "달빛 항구";
  param->editBaseData.content = kText30;
  // The add sent no picture, so this address can only come from the opener's record. Seeing it in
  // the update shows that the form hands back what it was given.
  param->editBaseData.img_url = "pages/harbor.png";
  page = OpenEditor(eWorldDetailAddType::Edit, eWorldDetailCategory::Place, param);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(TypeInto(page->content->inputTitle, "새벽 항구"));
  ASSERT_TRUE(TypeInto(page->content->inputIntro, "안개 낀 항구"));
  // Requests made so far are dropped, so the check on uploads below looks at the edit alone.
  ForgetRequests();
  page->OnClickComplete();
  std::optional<backend::RecordedRequest> sent = WaitForRequest(kUpdate);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->Field("world_list_detail_key"), std::to_string(key));
  EXPECT_EQ(sent->Field("title"), "새벽 항구");
  EXPECT_EQ(sent->Field("intro"), "안개 낀 항구");
  // A place has no MBTI block, so the body goes out without a line or breaks before it.
  EXPECT_EQ(sent->Field("content"), kText30);
  // The picture was not touched: the old address goes back and nothing is uploaded.
  EXPECT_EQ(sent->Field("img_url"), "pages/harbor.png");
  ASSERT_TRUE(WaitForQuietWire("the edit"));
  EXPECT_TRUE(RequestsTo("/api/imgstore").empty());
  ASSERT_EQ(completed_.back(), eWorldDetailAddType::Edit);
  // The message lets the opener refresh its view: it names the page and carries the new title with
  // the unchanged picture address.
  ASSERT_TRUE(message_);
  EXPECT_EQ(message_->world_list_detail_key, key);
  EXPECT_EQ(message_->title, "새벽 항구");
  EXPECT_EQ(message_->img_url, "pages/harbor.png");

  // A fresh read shows that the backend stored the edit, beyond what the form and the message say.
  const WorldCategoryDetail_Ack reread = Call(&WorldRequests::ReqWorldCategoryDetail, key);
  EXPECT_EQ(reread.world_detail.title, "새벽 항구");
  EXPECT_EQ(reread.world_detail.intro, "안개 낀 항구");
}

// In each case the save is answered with a refusal, and the writer must find the editor open, the
// text kept and the loading state ended. Only a taken title has a notice of its own.
TEST_F(WorldCategoryEditTest, ARefusedSaveKeepsTheFormAsTyped) {
  const struct {
    const char* name;
    std::string reply;
    std::optional<std::string> notice;
  } cases[] = {
      {"not the writer", "", std::nullopt},
      {"title taken", R"({"result":{"err":2,"msg":"taken"}})", TxtMgr::Get("Alert_Exist_Title")},
      {"server error", R"({"result":{"err":500,"msg":"error"}})", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the fault of the case before, which would otherwise go on answering.
    server().ClearFaults();
    if (!c.reply.empty()) server().SetFault(kUpdate, testhost::Replying(c.reply));
    auto param = std::make_shared<WorldCategoryEditStateParam>();
    param->editBaseData.world_list_detail_key = kOthersPage;
    param->editBaseData.title = "남의 페이지";
    param->editBaseData.content = kText30;
    UI_Page_WorldCategory_Edit* page = OpenEditor(eWorldDetailAddType::Edit, eWorldDetailCategory::Place, param);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TypeInto(page->content->inputTitle, "고친 제목"));
    page->OnClickComplete();
    ASSERT_TRUE(WaitForRequest(kUpdate));
    ASSERT_TRUE(WaitForQuietWire("the refusal"));
    // The fixture's list is never cleared, so this holds for this case and those before it.
    EXPECT_TRUE(completed_.empty());
    // An empty optional on both sides means that no popup is up.
    EXPECT_EQ(ShownNotice(), c.notice);
    DismissNotice();
    EXPECT_EQ(page->content->inputTitle->Text(), "고친 제목");
    EXPECT_FALSE(gm().OnLoading());
    EXPECT_EQ(CurrentStateName(), "StateWorldCategoryEdit");
    gm().PopStateAsync();
    ASSERT_TRUE(Settle());
    ForgetRequests();
  }
}

// The page's answer arrives when its editor is gone. The late answer must neither reach the
// callback nor leave the loading state on over the screen below.
TEST_F(WorldCategoryEditTest, AnEditorLeftWithItsSaveOutHearsNothingAndLeavesNoCover) {
  // Puts a screen under the editor, so there is a known one to come back to.
  ASSERT_TRUE(Open("StateWorldCategoryDetailList"));
  // Holds the add's answer back long enough for the editor to be left while the save is still out.
  server().SetFault(kAdd, {backend::Fault::Delay, 200, "", 2.0, 1});
  UI_Page_WorldCategory_Edit* page = OpenEditor(eWorldDetailAddType::Add, eWorldDetailCategory::Place);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(TypeInto(page->content->inputTitle, "늦은 페이지"));
  ASSERT_TRUE(TypeInto(page->content->inputContent, kText30));
  page->OnClickComplete();
  AdvanceSeconds(0.1);
  // Confirms that the save is under way; otherwise the checks after the pop would pass without
  // testing anything.
  EXPECT_TRUE(gm().OnLoading());
  // Left at once, as a screen change from outside would leave it.
  gm().PopState(false);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(CurrentStateName(), "StateWorldCategoryDetailList");
  EXPECT_FALSE(gm().OnLoading());
  ASSERT_TRUE(WaitForRequest(kAdd));
  ASSERT_TRUE(WaitForQuietWire("the late answer"));
  // Gives the late answer time to be handled before the callback list is read.
  AdvanceSeconds(0.5);
  EXPECT_TRUE(completed_.empty());
  EXPECT_FALSE(gm().OnLoading());
}

// Each of these syllables is one UTF-16 unit. Twelve units stay whole, and thirteen are cut to the
// first twelve with three dots after them.
TEST_F(WorldCategoryEditTest, ACustomCategorysHintsCutItsNameFromThirteenCharacters) {
  const struct {
    std::string name;
    std::string shown;
  } cases[] = {
      {"열두글자카테고리이름이다", "열두글자카테고리이름이다"},
      {"열세글자카테고리이름이에요", "열세글자카테고리이름이에..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto param = std::make_shared<WorldCategoryEditStateParam>();
    param->title = c.name;
    UI_Page_WorldCategory_Edit* page = OpenEditor(eWorldDetailAddType::Create, eWorldDetailCategory::Custom, param);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->content->inputTitle->PlaceHolderText(), TxtMgr::Get("Alert_World_Category_Title_Custom", c.shown));
    // Only the character category shows the MBTI block, so a custom one hides it.
    EXPECT_FALSE(page->content->mbti->gameObject().activeSelf());
    gm().PopStateAsync();
    ASSERT_TRUE(Settle());
  }
}

}  // namespace
