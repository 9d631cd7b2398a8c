/*
 * Binds the character units to small components and checks their texts, pictures, overlays and
 * buttons, without a game UI behind them. The fixture owns a runtime with one canvas, a filled
 * page parameter and the action stream; Make puts a unit on the canvas, and the tests then go
 * through Set, the expectations and Dispose. One unit serves all the cases of a table, as a pooled
 * one would, so a case also fails if something of the binding before it is left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/texts/txt_mgr.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"
#include "world/sheets/view/ui_contents_unit_character_approval_view.h"
#include "world/sheets/view/ui_contents_unit_character_basic_view.h"
#include "world/sheets/view/ui_contents_unit_character_imagecom_view.h"
#include "world/sheets/view/ui_contents_unit_character_mbti_view.h"
#include "world/sheets/view/ui_contents_unit_character_slider_view.h"
#include "world/sheets/view/ui_contents_unit_character_text_view.h"
#include "world/sheets/view/ui_contents_unit_character_titletextb_view.h"

namespace UI {
namespace {

using platform::GameObject;
using Pairs = std::vector<std::pair<std::string, std::string>>;

WorldCharacterComponent Component(eCharacterComponentType type, const Pairs& pairs) {
  WorldCharacterComponent c;
  c.wc_component_key = 1201;
  c.component_type = static_cast<int32_t>(type);
  c.type = 2;
  for (const auto& [k, v] : pairs) {
    WorldCharacterComponentContent p;
    p.key = k;
    p.value = v;
    c.contentList.push_back(std::move(p));
  }
  return c;
}

class CharacterViewUnitTest : public ::testing::Test {
 protected:
  CharacterViewUnitTest() : runtime_(std::make_unique<platform::ManualClock>()) {
    canvas_ = GameObject::Create("Canvas", &runtime_.scene().root());
    canvas_->transform().sizeDelta = {1080, 1920};
    // Half the canvas size: 1080 / 2 and 1920 / 2.
    canvas_->transform().anchoredPosition = {540, 960};
    // The picture cases below use 2 for a character and 3 for a place.
    page_.categoryKey = 2;
    page_.data.title = "레아 벨몬트";
    page_.data.intro = "마지막 남은 별의 기사";
    page_.data.content = "말수가 적고 약속은 반드시 지킨다.";
    page_.data.mbti = "[INTJ] planner";
  }
  // The text table is static and outlives a test; without this, the texts set by one test would
  // still be there in the next.
  ~CharacterViewUnitTest() override { TxtMgr::Clear(); }

  template <class Unit>
  Unit* Make() {
    // The canvas takes over the template, so the pointer returned is not the caller's to delete
    // and holds only as long as the fixture's scene.
    Unit* unit = canvas_->Adopt(Unit::BuildTemplate())->template GetComponent<Unit>();
    // Without a game UI, Set looks for no popup, and HostPopup gives null.
    unit->InitAfterCreation(nullptr);
    runtime_.Tick();
    return unit;
  }
  bool Tap(platform::Button* button) {
    // A null button and every result other than Clicked count as a failed tap.
    return button && runtime_.scene().Tap(&button->gameObject()) == platform::TapResult::Clicked;
  }

  platform::Runtime runtime_;
  GameObject* canvas_ = nullptr;
  ManageWorldCategoryDetailStateParam page_;
  // The units hold the stream only weakly, so this pointer keeps it alive; the overlay test resets
  // it to let the stream go.
  std::shared_ptr<UI_ContentsUnit_View::ActionStream> actions_ = std::make_shared<UI_ContentsUnit_View::ActionStream>();
};

TEST_F(CharacterViewUnitTest, TextKindsShowTheirPairsThePageTextOrUnknown) {
  const std::string unknown(UI_ContentsUnit_View::kUnknown);
  auto* text = Make<UI_ContentsUnit_Character_Text_View>();
  auto* labelled = Make<UI_ContentsUnit_Character_TitleTextB_View>();
  auto* slider = Make<UI_ContentsUnit_Character_Slider_View>();
  struct Case {
    const char* name;
    eCharacterComponentType type;
    Pairs pairs;
    std::vector<std::string> shown;  // text: contents; labelled: contents, title; slider: title, value text
    float sliderValue = 0;
  };
  // The order matters for the labelled text without contents: with no pairs its Set writes only
  // the title, so the empty contents come from the Dispose of the case before, which cleared "x".
  const Case cases[] = {
      {"a line text",
       eCharacterComponentType::Chr_Cmpt_Line_Textfield,
       {{"content", "첫 줄\n둘째 줄 🌙"}},
       {"첫 줄\n둘째 줄 🌙"}},
      {"a line text without contents", eCharacterComponentType::Chr_Cmpt_Line_Textfield, {}, {page_.data.content}},
      {"an empty line text", eCharacterComponentType::Chr_Cmpt_Line_Textfield, {{"content", ""}}, {unknown}},
      {"a labelled text",
       eCharacterComponentType::Chr_Cmpt_Label_Textfield_Type_B,
       {{"content", "\"별\"을 모은다"}, {"title", "취미"}},
       {"\"별\"을 모은다", "취미"}},
      {"a labelled text without label",
       eCharacterComponentType::Chr_Cmpt_Label_Textfield_Type_B,
       {{"content", "x"}},
       {"x", unknown}},
      {"a labelled text without contents", eCharacterComponentType::Chr_Cmpt_Label_Textfield_Type_B, {}, {"", unknown}},
      {"a slider",
       eCharacterComponentType::Chr_Cmpt_Slider,
       {{"title", "용기"}, {"value", "37"}},
       {"용기", "37"},
       0.37f},
      {"a full slider",
       eCharacterComponentType::Chr_Cmpt_Slider,
       {{"title", ""}, {"value", "100"}},
       {unknown, "100"},
       1.f},
      {"a slider value that is no number",
       eCharacterComponentType::Chr_Cmpt_Slider,
       {{"title", "용기"}, {"value", "많이"}},
       {"용기", ""},
       0},
      {"a slider without contents", eCharacterComponentType::Chr_Cmpt_Slider, {}, {unknown, ""}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WorldCharacterComponent component = Component(c.type, c.pairs);
    std::vector<std::string> shown;
    if (c.type == eCharacterComponentType::Chr_Cmpt_Line_Textfield) {
      text->Set(component, page_, actions_);
      // Copied before Dispose, which clears the labels.
      shown = {text->txtContents->text};
      text->Dispose();
      EXPECT_EQ(text->txtContents->text, "");
    } else if (c.type == eCharacterComponentType::Chr_Cmpt_Slider) {
      slider->Set(component, page_, actions_);
      shown = {slider->txtTitle->text, slider->txtValue->text};
      // 0.37 has no exact binary form, so the comparison allows for rounding.
      EXPECT_FLOAT_EQ(slider->sldrStat->value(), c.sliderValue);
      slider->Dispose();
    } else {
      labelled->Set(component, page_, actions_);
      shown = {labelled->txtContents->text, labelled->txtTitle->text};
      labelled->Dispose();
    }
    EXPECT_EQ(shown, c.shown);
  }
}

// Letters from the pairs are put in upper case and looked up: e, n, f, p become ENFP, and
// MBTI_Desc_ENFP gives the words after it. Without pairs the page's text is used, its brackets
// dropped and a repeated group of letters shown once. "EN" has nothing after its letters, so only
// the separating space follows.
TEST_F(CharacterViewUnitTest, MbtiShowsTheLettersInUpperCaseOrThoseOfThePageText) {
  TxtMgr::SetTable({{"MBTI_Desc_ENFP", "재기발랄한 활동가"}});
  auto* mbti = Make<UI_ContentsUnit_Character_Mbti_View>();
  struct Case {
    const char* name;
    Pairs pairs;
    std::string pageMbti;
    std::string shown;
  };
  const Case cases[] = {
      {"lower-case letters", {{"EI", "e"}, {"SN", "n"}, {"TF", "f"}, {"JP", "p"}}, "", "ENFP 재기발랄한 활동가"},
      {"letters stored in upper case",
       {{"EI", "E"}, {"SN", "N"}, {"TF", "F"}, {"JP", "P"}},
       "",
       "ENFP 재기발랄한 활동가"},
      {"the page text", {}, "[INTJ] planner", "INTJ planner"},
      {"a page text repeating its letters", {}, "[ISTJ] ISTJ 원칙주의자", "ISTJ 원칙주의자"},
      {"a short page text", {}, "EN", "EN "},
      {"no contents and no page text", {}, "", "???"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set copies the page parameter into the unit, so the change has to come before the binding.
    page_.data.mbti = c.pageMbti;
    mbti->Set(Component(eCharacterComponentType::Chr_Cmpt_Mbti, c.pairs), page_, actions_);
    EXPECT_EQ(mbti->txtContents->text, c.shown);
    mbti->Dispose();
  }
}

// The basic unit is bound once per component, and each Set adds its part to what is already shown.
// The overlays come in two sets: index 1 for the element with a picture, index 0 for the one
// without. The cases vary the order so that a name or a word bound after the picture must not move
// the overlays back to index 0.
TEST_F(CharacterViewUnitTest, TheBasicUnitAddsUpItsComponentsAndItsOverlaysFollowTheBlockState) {
  auto* basic = Make<UI_ContentsUnit_Character_Basic_View>();
  struct Case {
    const char* name;
    int32_t blockType;
    std::vector<eCharacterComponentType> order;
    bool general, report, admin;  // the picture element's overlays
  };
  using T = eCharacterComponentType;
  // Block state 1 shows the general and the report overlay, 2 the general and the administrator
  // overlay, 0 none.
  const Case cases[] = {
      {"not blocked", 0, {T::Chr_Cmpt_Name, T::Chr_Cmpt_Image_Video, T::Chr_Cmpt_Word}, false, false, false},
      {"reported, word last", 1, {T::Chr_Cmpt_Name, T::Chr_Cmpt_Image_Video, T::Chr_Cmpt_Word}, true, true, false},
      {"blocked by an administrator, word first",
       2,
       {T::Chr_Cmpt_Word, T::Chr_Cmpt_Image_Video, T::Chr_Cmpt_Name},
       true,
       false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page_.block_type = c.blockType;
    // No Dispose between the components: it would clear the title, the comment and the picture
    // collected so far.
    for (T type : c.order) {
      Pairs pairs;
      if (type == T::Chr_Cmpt_Name) pairs = {{"name", "칼릭스 ✨"}};
      if (type == T::Chr_Cmpt_Word) pairs = {{"intro", "떠돌이 음유시인"}};
      if (type == T::Chr_Cmpt_Image_Video) pairs = {{"mediaType", "1"}, {"s3", "world/page/calix.png"}};
      basic->Set(Component(type, pairs), page_, actions_);
    }
    EXPECT_EQ(basic->txtTitle->text, "칼릭스 ✨");
    EXPECT_EQ(basic->txtComment->text, "떠돌이 음유시인");
    EXPECT_EQ(basic->objBlock[1]->activeSelf(), c.general);
    EXPECT_EQ(basic->objBlockReport[1]->activeSelf(), c.report);
    EXPECT_EQ(basic->objBlockAdmin[1]->activeSelf(), c.admin);
    // Checks that the path contains the stored one, so a prefix in front of it does not matter.
    EXPECT_NE(basic->PicturePath().find("world/page/calix.png"), std::string::npos);
    basic->Dispose();
    EXPECT_EQ(basic->txtTitle->text, "");
    EXPECT_EQ(basic->PicturePath(), "");
  }

  // Without a picture the overlays of a unit without picture follow the block state, whatever comes last.
  page_.block_type = 1;
  // Neither component brings a picture, so the overlays at index 0 are the ones to show.
  basic->Set(Component(T::Chr_Cmpt_Word, {{"intro", "x"}}), page_, actions_);
  basic->Set(Component(T::Chr_Cmpt_Name, {{"name", "y"}}), page_, actions_);
  EXPECT_TRUE(basic->objBlock[0]->activeSelf());
  EXPECT_TRUE(basic->objBlockReport[0]->activeSelf());
  basic->Dispose();

  page_.block_type = 0;
  basic->Set(Component(T::Chr_Cmpt_Body_Type, {{"age", ""}, {"height", "170"}}), page_, actions_);
  EXPECT_TRUE(basic->goAgeHeight->activeSelf());
  EXPECT_EQ(basic->txtAgeNum->text, "???");
  EXPECT_EQ(basic->txtHeightNum->text, "170");
  // A name component without pairs takes the page's title, as a line text takes the page's
  // content.
  basic->Set(Component(T::Chr_Cmpt_Name, {}), page_, actions_);
  EXPECT_EQ(basic->txtTitle->text, page_.data.title);
  basic->Dispose();
}

// A picture is rented only for a relative path under "s3" with a numeric media kind. A path under
// "local", a scheme, a leading ".." or the kind "사진" leaves PicturePath empty. The default picture
// depends on the category: world_setup_2_1 for 2, world_setup_3 for 3.
TEST_F(CharacterViewUnitTest, PicturesComeOnlyFromPlainStoredPathsElseTheDefaultPictureShows) {
  auto* media = Make<UI_ContentsUnit_Character_ImageCom_View>();
  struct Case {
    const char* name;
    int32_t category;
    Pairs pairs;
    bool rented;
    bool defaultShown;
    std::string defaultName;
  };
  const Case cases[] = {
      // No storage answers here: the default picture shows until the rented one arrives.
      {"a stored picture", 3, {{"mediaType", "1"}, {"s3", "world/page/port.png"}}, true, true, "world_setup_3"},
      {"a device path from the server",
       3,
       {{"mediaType", "1"}, {"local", "/sdcard/DCIM/lea.png"}},
       false,
       true,
       "world_setup_3"},
      {"a stored path with a scheme",
       3,
       {{"mediaType", "1"}, {"s3", "https://elsewhere.example/x.png"}},
       false,
       true,
       "world_setup_3"},
      {"a stored path climbing out", 3, {{"mediaType", "1"}, {"s3", "../secret.png"}}, false, true, "world_setup_3"},
      {"a media kind that is text",
       3,
       {{"mediaType", "사진"}, {"s3", "world/page/port.png"}},
       false,
       true,
       "world_setup_3"},
      {"no contents on a character", 2, {}, false, true, "world_setup_2_1"},
      {"no contents on a place", 3, {}, false, true, "world_setup_3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page_.categoryKey = c.category;
    media->Set(Component(eCharacterComponentType::Chr_Cmpt_Image_Video_Type_B, c.pairs), page_, actions_);
    // Rented and shown are separate questions: in the first case the path is set while the default
    // picture is still on screen.
    EXPECT_EQ(!media->PicturePath().empty(), c.rented);
    EXPECT_EQ(media->ShowsDefaultPicture(), c.defaultShown);
    EXPECT_EQ(media->DefaultPicture(), c.defaultName);
    EXPECT_EQ(media->VideoUrl(), "");
    media->Dispose();
  }
}

TEST_F(CharacterViewUnitTest, BlockOverlayButtonsReportToTheViewerWhileBound) {
  auto* media = Make<UI_ContentsUnit_Character_ImageCom_View>();
  std::vector<eWorldDetailAction> heard;
  // Declared after heard, so it is destroyed first and the callback, which holds heard by
  // reference, does not outlast the vector.
  platform::Lifetime listening;
  actions_->Subscribe(listening, [&](eWorldDetailAction a) { heard.push_back(a); });
  page_.block_type = 2;
  // Without pairs there is no picture, so the overlay and its buttons are those at index 0.
  media->Set(Component(eCharacterComponentType::Chr_Cmpt_Image_Video_Type_B, {}), page_, actions_);
  // The taps below need the overlay on screen, so the test stops here if it is hidden.
  ASSERT_TRUE(media->objBlockAdmin[0]->activeSelf());
  EXPECT_TRUE(Tap(media->btnBlockAskAdmin[0]));
  EXPECT_TRUE(Tap(media->btnBlockDetailAdmin[0]));
  EXPECT_EQ(heard, (std::vector<eWorldDetailAction>{eWorldDetailAction::Ask, eWorldDetailAction::BlockReson}));
  // Given back to the pool, it reports nothing; bound again, it reports once per tap.
  media->Dispose();
  // The result of the tap is left open; what counts is that heard stays at two entries.
  Tap(media->btnBlockAskAdmin[0]);
  EXPECT_EQ(heard.size(), 2u);
  media->Set(Component(eCharacterComponentType::Chr_Cmpt_Image_Video_Type_B, {}), page_, actions_);
  // Bound twice with no Dispose between: if the second Set added a subscription to the first, the
  // one tap below would bring heard to 4 instead of 3.
  media->Set(Component(eCharacterComponentType::Chr_Cmpt_Image_Video_Type_B, {}), page_, actions_);
  EXPECT_TRUE(Tap(media->btnBlockAskAdmin[0]));
  EXPECT_EQ(heard.size(), 3u);
  // A stream that has gone hears nothing and breaks nothing.
  actions_.reset();
  // The button still counts as clicked; Push finds no stream behind its weak pointer and does
  // nothing.
  EXPECT_TRUE(Tap(media->btnBlockAskAdmin[0]));
  EXPECT_EQ(heard.size(), 3u);
}

// The index given to AddValue is not kept when it lies past the end: 5 on a list of one pair
// appends at position 1. Index 0 exists and is overwritten, which leaves two pairs.
TEST_F(CharacterViewUnitTest, BaseReadsAndWritesPairsByPosition) {
  auto* text = Make<UI_ContentsUnit_Character_Text_View>();
  text->Set(Component(eCharacterComponentType::Chr_Cmpt_Line_Textfield, {{"content", "a"}}), page_, actions_);
  EXPECT_TRUE(text->IsValid());
  EXPECT_EQ(text->GetValue(1), "");
  text->AddValue(5, "height", "170");
  EXPECT_EQ(text->GetKey(1), "height");
  text->AddValue(0, "content", "b");
  EXPECT_EQ(text->GetValue(0), "b");
  EXPECT_EQ(text->Data().contentList.size(), 2u);
  // Set replaces the whole component, so the pairs added above are gone as well.
  text->Set(Component(eCharacterComponentType::Chr_Cmpt_Line_Textfield, {}), page_, actions_);
  EXPECT_FALSE(text->IsValid());
}

TEST_F(CharacterViewUnitTest, TheApprovalUnitNamesItsButtons) {
  // The table has to be filled before Make: the buttons are expected to carry their names without
  // any Set.
  TxtMgr::SetTable({{"Btn_Approval", "승인"}, {"Btn_Refuse", "거절"}});
  auto* approval = Make<UI_ContentsUnit_Character_Approval_View>();
  EXPECT_EQ(approval->txtApproval->text, "승인");
  EXPECT_EQ(approval->txtCancel->text, "거절");
  EXPECT_NE(approval->BtnApproval(), nullptr);
  EXPECT_NE(approval->BtnCancel(), nullptr);
}

}  // namespace
}  // namespace UI
