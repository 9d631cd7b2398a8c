/*
 * Drives the world edit hub and its name, introduction, hashtag and cover steps through a booted
 * host, with a test backend answering the requests. A typical test makes a world, opens the hub
 * with OpenHub, enters a step with Edit, changes something and taps complete, then checks the
 * recorded requests, the popups and the current state. The request log, the injected faults and
 * the open popups are shared by the cases of a test, so they are cleared between steps; a leftover
 * would be counted in the next check. Loops over cases pop back to StateMain before the next pass.
 */
#include "world/community/make/edit/state_edit_world.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/zr_input_field.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_b.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/ui_contents_unit_world_illust.h"
#include "net/shop_requests.h"
#include "platform/device/gallery.h"
#include "services/utilities/utilities.h"
#include "testing/feature_fixture.h"
#include "world/community/make/edit/state_edit_world_hash_tag.h"
#include "world/community/make/edit/state_edit_world_image.h"
#include "world/community/make/edit/state_edit_world_introduce.h"
#include "world/community/make/edit/state_edit_world_name.h"
#include "world/community/make/edit/ui_contents_edit_world.h"
#include "world/community/make/edit/ui_page_edit_world.h"
#include "world/community/make/edit/ui_page_edit_world_hash_tag.h"
#include "world/community/make/edit/ui_page_edit_world_image.h"
#include "world/community/make/edit/ui_page_edit_world_introduce.h"
#include "world/community/make/edit/ui_page_edit_world_name.h"
#include "world/community/make/ui_contents_make_world_hash_tag.h"
#include "world/community/make/ui_contents_make_world_introduce.h"
#include "world/community/make/ui_contents_make_world_name.h"
#include "world/community/make/ui_contents_unit_make_world_hash_tag_item.h"
#include "world/community/make/ui_contents_unit_make_world_hash_tag_row.h"
#include "world/community/make/ui_contents_writing_new_world.h"
#include "world/community/world_new_state_param.h"

namespace {

using GameState::StateEditWorld;

constexpr const char* kHome = "/api/authworldpagehome_V1";
constexpr const char* kTitleCheck = "/api/worldtitlecheck";
constexpr const char* kNameEdit = "/api/worldmanagement/worldnmedit";
constexpr const char* kImageEdit = "/api/worldmanagement/worldimgedit";
constexpr const char* kIntroEdit = "/api/worldmanagement/worldintroedit";
constexpr const char* kTagEdit = "/api/worldmanagement/worldtagedit";
constexpr const char* kTagList = "/api/worldtaglist";
constexpr const char* kUpload = "/api/imgstore";
// A world that is someone else's: the edits are refused.
constexpr int kOthersWorld = 2801;

// Helpers for walking through the hub and its steps. Several of them dereference the current state
// or page unchecked, so the matching screen must already be open when they are called.
class StateEditWorldTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override { Boot(Who::SampleUser, WithPreference("Tutorial", 1)); }
  // The steps' per-frame work: the complete button follows the input.
  void Frames() { host().RunFrames(3); }

  // A world of the signed-in user's, made on the backend; its key.
  int MakeWorld(const std::string& name = "안개 도서관") {
    // Shared with the coroutine, which writes the reply here. It stays empty when the request
    // fails, and the key returned is then 0.
    auto made = std::make_shared<std::optional<WorldAdd_Ack>>();
    // The holder comes in as a parameter, not as a capture: a by-value parameter is kept in the
    // coroutine's own frame, while captures live in the lambda object.
    auto send = [](std::shared_ptr<std::optional<WorldAdd_Ack>> into, const std::string& title) -> platform::Routine {
      const std::string content = "안개가 걷히면 문이 열린다.";
      const std::string img = "world/cover/fog.png";
      const std::string tags = "[]";
      const std::string property;
      const auto answer = co_await HttpConnector::Instance().Await(&ShopRequests::ReqWorldAddV1, title, content, img, 0,
                                                                   tags, property);
      if (answer.ok()) *into = *answer.reply;
    };
    std::shared_ptr<const bool> done = host().StartOnHost(send(made, name));
    EXPECT_TRUE(RunUntil([&] { return *done; }, "the world's making"));
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function returning
    // void.
    EXPECT_TRUE(made->has_value() && (*made)->result.err == 0);
    return made->has_value() ? (*made)->world_key : 0;
  }

  // Opens the hub from a parameter filled in here, so a test decides which title, cover and tags
  // the hub starts with, whatever the backend stores for that key. The request log is emptied
  // before the push, so what the hub itself sends is still recorded.
  bool OpenHub(int worldKey, const std::string& title = "안개 도서관", const std::string& img = "world/cover/fog.png",
               std::vector<WorldTagStructure> tags = {}) {
    auto param = std::make_shared<EditWorldStateParam>();
    param->worldKey = worldKey;
    param->worldInfo.world_key = worldKey;
    param->worldInfo.title = title;
    param->worldInfo.content = "안개가 걷히면 문이 열린다.";
    param->worldInfo.img_url = img;
    param->worldTags = std::move(tags);
    ForgetRequests();
    gm().PushStateAsync<StateEditWorld>(param);
    return WaitForState("StateEditWorld") && Settle();
  }
  StateEditWorld* Hub() { return Current<StateEditWorld>(); }
  // Looks the hub up among the states rather than taking the current one. Null when the hub or its
  // page is missing.
  UI::UI_Contents_Edit_World* HubContents() {
    auto* hub = FindStateOf<StateEditWorld>();
    return hub && hub->uiPage() ? hub->uiPage()->contents : nullptr;
  }
  template <class S>
  S* FindStateOf() {
    return gm().FindState<S>(true);
  }
  // Taps one of the hub's edit buttons and waits for the step to open, settle and finish its
  // requests. The waits are chained with &&, so the first one to fail ends the chain and makes the
  // result false. The hub must be open, as its contents are dereferenced unchecked.
  bool Edit(void (*open)(UI::UI_Contents_Edit_World&), const std::string& state) {
    open(*HubContents());
    return WaitForState(state) && Settle() && WaitForQuietWire("the step's load");
  }
  static void TapName(UI::UI_Contents_Edit_World& c) { c.btnEditName->onClick().OnNext(); }
  static void TapImage(UI::UI_Contents_Edit_World& c) { c.btnEditImage->onClick().OnNext(); }
  static void TapTags(UI::UI_Contents_Edit_World& c) { c.btnEditHashTag->onClick().OnNext(); }
  static void TapIntro(UI::UI_Contents_Edit_World& c) { c.btnEditIntro->onClick().OnNext(); }

  // Calls the top bar's handler directly, then waits for the traffic to end. A failed ASSERT here
  // leaves this helper but not the calling test, so callers check the outcome themselves.
  void TapComplete(UI::UI_Page_EditWorld_Step* page) {
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->topBar->onClickComplete);
    page->topBar->onClickComplete();
    WaitForQuietWire("the edit");
    Settle();
  }
  // The text of the popup on screen. A popup that was not loaded or is hidden gives "", so
  // comparing with "" tests that none is open.
  std::string TitlePopup() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    return popup && popup->gameObject().activeSelf() ? popup->TxtContents()->text : "";
  }
  // The popup's title is compared too, so another message shown in the same kind of popup does not
  // count as a server error.
  bool ErrorShown() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();

    return popup && popup->gameObject().activeSelf() && popup->Title()->text == TxtMgr::Get("Popup_Title_Server_Err");
  }
  // Hides both popup kinds that TitlePopup and ErrorShown look at; one left open would answer for
  // the next case. The casts give the list a single element type.
  void CloseErrors() {
    for (UI::UI_Popup_Default* p : {static_cast<UI::UI_Popup_Default*>(gm().GetUILoaded<UI::UI_Popup_Common_A>()),
                                    static_cast<UI::UI_Popup_Default*>(gm().GetUILoaded<UI::UI_Popup_Common_AB>())})
      if (p && p->gameObject().activeSelf()) p->Hide();
  }
  // Types a name in the name step and checks it.
  void TypeAndCheck(const std::string& name) {
    auto* page = Current<GameState::StateEditWorld_Name>()->uiPage();
    // The change has to be reported to the step, which clears its checked flag on it; the frames
    // that follow let OnFrame update the buttons before the tap.
    page->nameContents->inputName->SetText(name, true);
    Frames();
    page->nameContents->btnCheck->onClick().OnNext();
    WaitForQuietWire("the check");
    Settle();
  }
};

// The cover kind is read from the address: "illust" as a folder counts as official in either
// letter case and also below another folder, as in "World/ILLUST/08.png". Any other address, the
// empty one included, counts as custom.
TEST_F(StateEditWorldTest, TheHubShowsTheWorldAndItsCoverKind) {
  struct Case {
    const char* img;
    const char* kind;
  } cases[] = {
      {"illust/world/07.png", "Cover_Image_Official"},
      {"World/ILLUST/08.png", "Cover_Image_Official"},
      {"world/cover/fog.png", "Cover_Image_Custom"},
      {"", "Cover_Image_Custom"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.img);
    ASSERT_TRUE(OpenHub(kOthersWorld, "구름 섬", c.img));
    UI::UI_Contents_Edit_World* contents = HubContents();
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->txtName->text, "구름 섬");
    EXPECT_EQ(contents->txtImage->text, TxtMgr::Get(c.kind));
    EXPECT_EQ(contents->txtIntro->text, "안개가 걷히면 문이 열린다.");
    EXPECT_EQ(contents->txtTitle->text, TxtMgr::Get("Edit_World"));
    // Back to the main state, so that the next case opens a new hub with its own parameter.
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

// Four tags are given where three fit: keys 3, 8 and 12 take the places in order and 5 is left
// out, both in the hub's row and in the step's slots.
TEST_F(StateEditWorldTest, FourTagsFillThreeChipsAndThreeSlots) {
  std::vector<WorldTagStructure> tags(4);
  const int keys[] = {3, 8, 12, 5};
  const char* names[] = {"판타지", "모험", "성장", "추리"};
  for (int i = 0; i < 4; ++i) {
    tags[static_cast<size_t>(i)].c_world_tag_key = keys[i];
    tags[static_cast<size_t>(i)].tag = names[i];
  }
  ASSERT_TRUE(OpenHub(MakeWorld(), "안개 도서관", "world/cover/fog.png", tags));
  UI::UI_ContentsUnit_MakeWorld_HashTagRow* row = HubContents()->hashTagRow;
  for (int i = 0; i < 3; ++i) {
    UI::UI_ContentsUnit_MakeWorld_HashTagItem* chip = row->items[static_cast<size_t>(i)];
    EXPECT_TRUE(chip->gameObject().activeSelf());
    EXPECT_EQ(chip->HashTagIdx(), keys[i]);
    EXPECT_TRUE(chip->IsOn());
  }
  ASSERT_TRUE(Edit(TapTags, "StateEditWorld_HashTag"));
  auto* step = Current<GameState::StateEditWorld_HashTag>();
  EXPECT_EQ(step->Param()->worldHashTag, (std::array<int32_t, 3>{3, 8, 12}));
  EXPECT_TRUE(step->IsHashTagSelected());
  EXPECT_FALSE(step->uiPage()->IsCompleteActive()) << "nothing tapped yet";
  // A fourth tag is refused; freeing a slot takes the next one there.
  EXPECT_TRUE(step->OnClickHashTag(5));
  // The result is true for a refused tap and false when a tag was freed or taken. Tapping 8
  // empties the middle slot of {3, 8, 12}, and the next tap puts 5 into that gap, which gives {3,
  // 5, 12} and not {3, 12, 5}.
  EXPECT_FALSE(step->OnClickHashTag(8));
  EXPECT_FALSE(step->OnClickHashTag(5));
  EXPECT_EQ(step->Param()->worldHashTag, (std::array<int32_t, 3>{3, 5, 12}));
  // The complete button is updated by the per-frame work, so it has to run before the button is
  // read.
  Frames();
  EXPECT_TRUE(step->uiPage()->IsCompleteActive());
}

// Goes through all four edits on one world in a row. After each save the hub must show the new
// value, which it gets by reading the world again, since the step's own parameter is not the
// hub's.
TEST_F(StateEditWorldTest, EachEditIsSavedAndTheHubReadsTheWorldAgain) {
  const int world = MakeWorld();
  ASSERT_TRUE(OpenHub(world));

  // The name: checked, then saved.
  ASSERT_TRUE(Edit(TapName, "StateEditWorld_Name"));
  TypeAndCheck("안개 서고");
  EXPECT_EQ(TitlePopup(), TxtMgr::Get("Alert_World_Name_Valid"));
  CloseErrors();
  // Drops the duplicate check from the log, so the counts below cover the save and the hub's
  // reread alone.
  ForgetRequests();
  TapComplete(Current<GameState::StateEditWorld_Name>()->uiPage());
  ASSERT_TRUE(WaitForState("StateEditWorld"));
  ASSERT_TRUE(WaitForQuietWire("the hub's read"));
  auto sent = RequestsTo(kNameEdit);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("world_key"), std::to_string(world));
  EXPECT_EQ(sent[0].Field("title"), "안개 서고");
  EXPECT_EQ(RequestsTo(kHome).size(), 1u) << "the hub reads the world again";
  EXPECT_EQ(HubContents()->txtName->text, "안개 서고");

  // The introduction.
  ASSERT_TRUE(Edit(TapIntro, "StateEditWorld_Introduce"));
  auto* intro = Current<GameState::StateEditWorld_Introduce>()->uiPage();
  EXPECT_FALSE(intro->IsCompleteActive());
  // Three blanks are a change of the input but not an introduction, so the complete button has to
  // stay off.
  intro->introContents->inputIntro->SetText("   ", true);
  Frames();
  EXPECT_FALSE(intro->IsCompleteActive()) << "blanks only";
  intro->introContents->inputIntro->SetText("새벽마다 책이 한 권씩 늘어난다.", true);
  Frames();
  ForgetRequests();
  TapComplete(intro);
  ASSERT_TRUE(WaitForState("StateEditWorld"));
  ASSERT_TRUE(WaitForQuietWire("the hub's read"));
  sent = RequestsTo(kIntroEdit);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("content"), "새벽마다 책이 한 권씩 늘어난다.");
  EXPECT_EQ(HubContents()->txtIntro->text, "새벽마다 책이 한 권씩 늘어난다.");

  // The hashtags.
  ASSERT_TRUE(Edit(TapTags, "StateEditWorld_HashTag"));
  auto* tags = Current<GameState::StateEditWorld_HashTag>();
  // A chosen tag, if any, gives way; then two tags not chosen yet.
  const int32_t dropped = tags->Param()->worldHashTag[0];
  // A negative value marks an empty slot, and then there is nothing to free.
  if (dropped >= 0) {
    EXPECT_FALSE(tags->OnClickHashTag(dropped));
  }
  int taken = 0;
  // Loops over a copy of the list, so the taps inside cannot disturb the iteration.
  for (const WorldTagListStructure& t : std::vector<WorldTagListStructure>(tags->Param()->tag_list)) {
    // Read again on each turn, because the tap before may have filled a slot.
    const auto& slots = tags->Param()->worldHashTag;
    // The freed tag is passed over, so the saved choice differs from the one the step opened with.
    if (taken == 2 || t.c_world_tag_key == dropped) continue;
    if (std::find(slots.begin(), slots.end(), t.c_world_tag_key) != slots.end()) continue;
    EXPECT_FALSE(tags->OnClickHashTag(t.c_world_tag_key));
    ++taken;
  }
  ASSERT_EQ(taken, 2);
  // Copied before the save: the step is popped afterwards, and its parameter should not be read
  // through the old pointer.
  const std::array<int32_t, 3> chosen = tags->Param()->worldHashTag;
  const std::vector<WorldTagListStructure> known = tags->Param()->tag_list;
  Frames();
  ForgetRequests();
  TapComplete(tags->uiPage());
  ASSERT_TRUE(WaitForState("StateEditWorld"));
  ASSERT_TRUE(WaitForQuietWire("the hub's read"));
  sent = RequestsTo(kTagEdit);
  ASSERT_EQ(sent.size(), 1u);
  // A missing field becomes JSON null, whose size is 0, so the size check below fails instead of
  // the parser throwing.
  const nlohmann::json saved = nlohmann::json::parse(sent[0].Field("tag").value_or("null"));
  // The tags the server's list knows, in slot order.
  std::vector<int32_t> expected;
  // Slots whose key is not in the list drop out and the others keep their order: {3, -1, 12} with
  // 3 and 12 listed gives {3, 12}.
  for (int32_t key : chosen)
    for (const WorldTagListStructure& t : known)
      if (t.c_world_tag_key == key) {
        expected.push_back(key);
        break;
      }
  // Fatal, as the loop below indexes the arrays by this size.
  ASSERT_EQ(saved.size(), expected.size());
  const auto* hub = FindStateOf<StateEditWorld>();
  ASSERT_EQ(hub->Param()->worldTags.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(saved[i]["c_world_tag_key"].get<int>(), expected[i]);
    EXPECT_EQ(hub->Param()->worldTags[i].c_world_tag_key, expected[i]) << "the reread shows the saved tags";
    EXPECT_EQ(HubContents()->hashTagRow->items[i]->HashTagIdx(), expected[i]);
  }

  // The cover: an offered illustration.
  ASSERT_TRUE(Edit(TapImage, "StateEditWorld_Image"));
  auto* image = Current<GameState::StateEditWorld_Image>();
  ASSERT_TRUE(image->NetRecv().has_value());
  ASSERT_FALSE(image->NetRecv()->illustlist.empty());
  const std::string tile = image->NetRecv()->illustlist.front().img_url;
  auto* chooser = image->uiPage()->coverContents;
  ASSERT_FALSE(chooser->Tiles().empty());
  // Switches the chooser to the offered covers before a tile is tapped; the settling in between
  // lets that change finish.
  chooser->btnUnCheckCoverOffered->onClick().OnNext();
  Settle();
  chooser->Tiles().front()->btnIllust->onClick().OnNext();
  Settle();
  EXPECT_EQ(image->Param()->worldImageUrl, tile);
  EXPECT_EQ(image->Param()->worldImageType, UI::eSelectCoverType::Offered);
  ForgetRequests();
  TapComplete(image->uiPage());
  ASSERT_TRUE(WaitForState("StateEditWorld"));
  ASSERT_TRUE(WaitForQuietWire("the hub's read"));
  // An offered cover already has an address on the server, so it is saved by that address with no
  // upload before it.
  EXPECT_TRUE(RequestsTo(kUpload).empty());
  sent = RequestsTo(kImageEdit);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("img_url"), tile);
  // The offered covers live under the illustration folder.
  EXPECT_EQ(
      HubContents()->txtImage->text,
      TxtMgr::Get(UI::UI_Contents_Edit_World::IsOfferedCover(tile) ? "Cover_Image_Official" : "Cover_Image_Custom"));
}

// Three ways for a save to fail: the backend's own refusal for a world of another user, an error
// code in a normal reply, and a failed HTTP status. All of them must show the error popup and keep
// the step open with its text.
TEST_F(StateEditWorldTest, ARefusedOrFailedEditStaysOnTheStepWithWhatWasTyped) {
  struct Case {
    const char* name;
    bool othersWorld;
    std::optional<backend::Fault> fault;
  } cases[] = {
      {"not the owner", true, std::nullopt},
      {"a server error", false, testhost::Replying(R"({"result":{"err":9,"msg":"잠시 후"}})")},
      {"an HTTP failure", false, backend::Fault{backend::Fault::Status, 404, "없음", 0, -1}},
  };
  const int mine = MakeWorld();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenHub(c.othersWorld ? kOthersWorld : mine));
    ASSERT_TRUE(Edit(TapIntro, "StateEditWorld_Introduce"));
    auto* intro = Current<GameState::StateEditWorld_Introduce>()->uiPage();
    intro->introContents->inputIntro->SetText("바뀐 소개", true);
    Frames();
    // The first case sets no fault, since the backend refuses that world by itself.
    if (c.fault) server().SetFault(kIntroEdit, *c.fault);
    TapComplete(intro);
    EXPECT_TRUE(ErrorShown());
    EXPECT_EQ(CurrentStateName(), "StateEditWorld_Introduce");
    EXPECT_EQ(intro->introContents->Text(), "바뀐 소개");
    // The hub is marked for a reread by the messages that FinishEdit sends, so an unset mark shows
    // that the failed save did not get that far.
    EXPECT_FALSE(FindStateOf<StateEditWorld>()->NeedRefresh()) << "nothing was told";
    CloseErrors();
    server().ClearFaults();
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

// Covers both conditions for saving a name. The buttons follow the text, while the checked flag
// follows the last check and falls with the next change, so the two are tested apart.
TEST_F(StateEditWorldTest, TheNameNeedsAnEditAndASuccessfulCheck) {
  ASSERT_TRUE(OpenHub(MakeWorld()));
  ASSERT_TRUE(Edit(TapName, "StateEditWorld_Name"));
  auto* step = Current<GameState::StateEditWorld_Name>();
  auto* page = step->uiPage();
  EXPECT_EQ(page->nameContents->Text(), "안개 도서관");
  EXPECT_FALSE(page->IsCompleteActive());
  EXPECT_FALSE(page->nameContents->IsCheckEnabledLook());
  // The check button takes taps also in its disabled look.
  ForgetRequests();
  // The name is still the current one here, and yet the tap sends one request.
  page->nameContents->btnCheck->onClick().OnNext();
  WaitForQuietWire("the check");
  EXPECT_EQ(RequestsTo(kTitleCheck).size(), 1u);
  CloseErrors();
  // A case without a reply is stopped in the step before a request is sent. An empty popup key
  // stands for a failure that goes to the common error popup instead of a title popup.
  struct Case {
    const char* name;
    std::string typed;
    std::optional<std::string> reply;
    const char* popup;
    bool checked;
  } cases[] = {
      {"blanks", "   ", std::nullopt, "Alert_Empty_String", false},
      {"a leading space", " 별", std::nullopt, "Alert_Withspace_String", false},
      {"taken", "별빛", R"({"result":{"err":2,"msg":"중복"}})", "Alert_Dup_World_Name", false},
      {"a server error", "별빛", R"({"result":{"err":7,"msg":"오류"}})", "", false},
      {"free, trailing space sent", "별빛 ", R"({"result":{"err":0,"msg":"ok"}})", "Alert_World_Name_Valid", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.reply) server().SetFault(kTitleCheck, testhost::Replying(*c.reply));
    ForgetRequests();
    TypeAndCheck(c.typed);
    // Blanks and a leading space send nothing; the three cases with a reply send one request each,
    // with the title exactly as typed, trailing space included.
    EXPECT_EQ(RequestsTo(kTitleCheck).size(), c.reply ? 1u : 0u);
    if (c.reply) {
      EXPECT_EQ(RequestsTo(kTitleCheck)[0].Field("title"), c.typed);
    }
    // The two checks exclude each other: a case shows either its own title popup or the error
    // popup.
    EXPECT_EQ(TitlePopup(), std::string(c.popup).empty() ? "" : TxtMgr::Get(c.popup));
    EXPECT_EQ(ErrorShown(), std::string(c.popup).empty());
    EXPECT_EQ(step->IsWorldNameChecked(), c.checked);
    CloseErrors();
    server().ClearFaults();
  }
  // Changing a checked name back and forth needs a new check.
  page->nameContents->inputName->SetText("별빛", true);
  page->nameContents->inputName->SetText("별빛 ", true);
  Frames();
  EXPECT_FALSE(step->IsWorldNameChecked());
  // The button is active although the name is unchecked, because OnFrame looks at the text alone.
  // The missing check is caught at the tap, which opens a popup and sends no save.
  EXPECT_TRUE(page->IsCompleteActive());
  ForgetRequests();
  TapComplete(page);
  EXPECT_EQ(TitlePopup(), TxtMgr::Get("Alert_Need_World_Name_Dup"));
  EXPECT_TRUE(RequestsTo(kNameEdit).empty());
  CloseErrors();
  // Typed back to the current name, the complete button does nothing.
  page->nameContents->inputName->SetText("안개 도서관", true);
  Frames();
  EXPECT_FALSE(page->IsCompleteActive());
  page->topBar->onClickComplete();
  Settle();
  // The name is unchecked at this point, so the step's handler would have opened the popup asking
  // for a check. No popup means that the tap did not reach it.
  EXPECT_EQ(TitlePopup(), "");
}

// The step opens with a cover type taken from the address, offered for the "ILLUST" folder and the
// user's own image otherwise. Completing without a new pick returns to the hub, with neither an
// upload, nor a save, nor a reread.
TEST_F(StateEditWorldTest, ACoverCompleteWithoutANewChoiceSendsNothing) {
  for (const char* img : {"world/cover/fog.png", "ILLUST/world/03.png"}) {
    SCOPED_TRACE(img);
    // The address is part of the name, so the two passes make worlds with different names.
    ASSERT_TRUE(OpenHub(MakeWorld(std::string("표지 ") + img), "안개 도서관", img));
    ASSERT_TRUE(Edit(TapImage, "StateEditWorld_Image"));
    auto* step = Current<GameState::StateEditWorld_Image>();
    EXPECT_EQ(step->Param()->worldImageType, std::string(img).find("ILLUST") != std::string::npos
                                                 ? UI::eSelectCoverType::Offered
                                                 : UI::eSelectCoverType::MyImage);
    ForgetRequests();
    TapComplete(step->uiPage());
    ASSERT_TRUE(WaitForState("StateEditWorld"));
    Settle();
    EXPECT_TRUE(RequestsTo(kUpload).empty());
    EXPECT_TRUE(RequestsTo(kImageEdit).empty());
    EXPECT_TRUE(RequestsTo(kHome).empty()) << "the hub was not told of an edit";
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

// The hashtag step needs the tag list to open. When the server refuses it, the hub must be current
// again, with the error shown and the loading state ended.
TEST_F(StateEditWorldTest, ARefusedTagListDropsTheStep) {
  ASSERT_TRUE(OpenHub(MakeWorld()));
  server().SetFault(kTagList, testhost::Replying(R"({"result":{"err":4,"msg":"없음"}})"));
  // Tapped directly, because Edit would wait for the hashtag step to become the current state.
  TapTags(*HubContents());
  ASSERT_TRUE(WaitForQuietWire("the tag list"));
  Settle();
  EXPECT_EQ(CurrentStateName(), "StateEditWorld");
  EXPECT_TRUE(ErrorShown());
  EXPECT_FALSE(gm().OnLoading());
}

// Leaves the introduction step by the back button after typing. The question must come up first,
// and its yes must lead to the hub without a save or a reread.
TEST_F(StateEditWorldTest, BackingOutSendsNothing) {
  ASSERT_TRUE(OpenHub(MakeWorld()));
  ASSERT_TRUE(Edit(TapIntro, "StateEditWorld_Introduce"));
  auto* intro = Current<GameState::StateEditWorld_Introduce>()->uiPage();
  intro->introContents->inputIntro->SetText("보내지 않을 소개", true);
  Frames();
  intro->topBar->onClickBack();
  Settle();
  auto* question = gm().GetUILoaded<UI::UI_Popup_Common_B>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->Title()->text, TxtMgr::Get("Alert_Cancel"));
  EXPECT_EQ(question->TxtContents()->text, TxtMgr::Get("Alert_World_Detail_Cancel_Desc"));
  // Emptied just before the answer, so any request found below was caused by leaving.
  ForgetRequests();
  question->onResult(UI::ePopupResult::Yes);
  ASSERT_TRUE(WaitForState("StateEditWorld"));
  Settle();
  EXPECT_TRUE(RequestsTo(kIntroEdit).empty());
  EXPECT_TRUE(RequestsTo(kHome).empty());
}

// A reply may arrive when its screen is already gone. It must not change the current state or
// leave the loading state on, whether it belongs to the step's save or to the hub's reread.
TEST_F(StateEditWorldTest, AnAnswerAfterTheScreenWasLeftReachesNothing) {
  const int world = MakeWorld();
  struct Case {
    const char* name;
    const char* path;
  } cases[] = {{"an edit", kIntroEdit}, {"the hub's read", kHome}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenHub(world));
    ASSERT_TRUE(Edit(TapIntro, "StateEditWorld_Introduce"));
    auto* intro = Current<GameState::StateEditWorld_Introduce>()->uiPage();
    intro->introContents->inputIntro->SetText("늦게 닿는 소개", true);
    Frames();
    server().SetFault(c.path, {backend::Fault::Delay, 200, "", 0.3, 1});
    // TapComplete is not used here, since it waits for the traffic to end and the delayed reply
    // would arrive before the screens are left.
    intro->topBar->onClickComplete();
    // In this case the save itself is not delayed. It brings the hub back, and the hub's read is
    // the request still open when all states are popped, so the hub has to be current first.
    if (std::string(c.path) == kHome) {
      ASSERT_TRUE(WaitForState("StateEditWorld"));
    }
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
    ASSERT_TRUE(WaitForQuietWire("the late answer"));
    // Some more time passes after the reply, so that work it may have started would show in the
    // checks below.
    AdvanceSeconds(1);
    EXPECT_EQ(CurrentStateName(), "StateMain");
    EXPECT_FALSE(gm().OnLoading());
    server().ClearFaults();
  }
}

// A picture from the gallery takes two requests, the upload and then the save of the address it
// returned. A refusal of either keeps the step open with the pick, so the user can tap complete
// again.
TEST_F(StateEditWorldTest, AGalleryCoverIsUploadedThenSaved) {
  struct Case {
    const char* name;
    const char* failing;
    bool saved;
  } cases[] = {
      {"saved", nullptr, true},
      {"the upload refused", kUpload, false},
      {"the save refused", kImageEdit, false},
  };
  auto gallery = std::make_shared<platform::LocalGallery>();
  gallery->permission = platform::GalleryPermission::Granted;
  Utilities::SetGallery(gallery);
  // The process id in the name keeps test runs going on at the same time from sharing the file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("lumendeck-edit-cover-" + std::to_string(::getpid()) + ".png");
  // The stream is a temporary, destroyed at the end of this statement, so the file is written out
  // and closed before the gallery hands it over.
  std::ofstream(file, std::ios::binary) << testhost::PngBytes(40, 30);
  const int world = MakeWorld();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenHub(world));
    ASSERT_TRUE(Edit(TapImage, "StateEditWorld_Image"));
    auto* step = Current<GameState::StateEditWorld_Image>();
    auto* chooser = step->uiPage()->coverContents;
    chooser->btnUnCheckCoverMyImg->onClick().OnNext();
    Settle();
    chooser->btnOpenGallery->onClick().OnNext();
    // The pick is queued once the gallery has been opened, and the frames that follow let it reach
    // the step.
    gallery->QueuePick(file);
    host().RunFrames(2);
    ASSERT_NE(step->Param()->worldImage, nullptr);
    if (c.failing) server().SetFault(c.failing, testhost::Replying(R"({"result":{"err":8,"msg":"거절"}})"));
    ForgetRequests();
    TapComplete(step->uiPage());
    EXPECT_EQ(RequestsTo(kUpload).size(), 1u);
    // A refused upload stops the save, so 0 requests are expected; with a refused save the request
    // still went out, so it counts 1. The inner choice avoids building a string from a null
    // pointer.
    EXPECT_EQ(RequestsTo(kImageEdit).size(), std::string(c.failing ? c.failing : "") == kUpload ? 0u : 1u);
    if (c.saved) {
      ASSERT_TRUE(WaitForState("StateEditWorld"));
      ASSERT_TRUE(WaitForQuietWire("the hub's read"));
      // The address is made during the upload, so the test takes it from the save request and
      // compares the hub's reread with it.
      const std::string saved = RequestsTo(kImageEdit)[0].Field("img_url").value_or("");
      EXPECT_FALSE(saved.empty()) << "the uploaded picture's address";
      EXPECT_EQ(FindStateOf<StateEditWorld>()->Param()->worldInfo.img_url, saved) << "the reread shows it";
    } else {
      EXPECT_EQ(CurrentStateName(), "StateEditWorld_Image");
      EXPECT_TRUE(ErrorShown());
      EXPECT_NE(step->Param()->worldImage, nullptr) << "the pick stays";
      CloseErrors();
    }
    server().ClearFaults();
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
  // The gallery was set through a static call and would outlast this test, so it is taken out
  // again for the tests that follow.
  Utilities::SetGallery(nullptr);
  std::filesystem::remove(file);
}

}  // namespace
