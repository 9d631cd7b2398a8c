// The make-world wizard over the loopback backend: the name and its duplicate check, the cover, the tags, the
// introduction, and the creation that ends on the new world's home.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_b.h"
#include "content/texts/txt_mgr.h"
#include "home/main/state_main.h"
#include "kit/world/ui_contents_unit_world_illust.h"
#include "net/http_connector.h"
#include "net/shop_requests.h"
#include "net/world_requests.h"
#include "platform/device/gallery.h"
#include "platform/image/image_encoder.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"
#include "services/utilities/utilities.h"
#include "services/world/globals.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"
#include "world/community/make/ui_contents_make_world_hash_tag.h"
#include "world/community/make/ui_contents_make_world_introduce.h"
#include "world/community/make/ui_contents_make_world_name.h"
#include "world/community/make/ui_contents_unit_make_world_hash_tag_item.h"
#include "world/community/make/ui_contents_unit_make_world_hash_tag_row.h"
#include "world/community/make/ui_contents_writing_new_world.h"
#include "world/community/make/wizard/state_make_world_hash_tag.h"
#include "world/community/make/wizard/state_make_world_image.h"
#include "world/community/make/wizard/state_make_world_introduce.h"
#include "world/community/make/wizard/state_make_world_name.h"
#include "world/community/make/wizard/ui_page_make_world_hash_tag.h"
#include "world/community/make/wizard/ui_page_make_world_image.h"
#include "world/community/make/wizard/ui_page_make_world_introduce.h"
#include "world/community/make/wizard/ui_page_make_world_name.h"
#include "world/home/home/state_world_home.h"

namespace {

namespace fs = std::filesystem;
using GameState::StateMakeWorld_HashTag;
using GameState::StateMakeWorld_Image;
using GameState::StateMakeWorld_Introduce;
using GameState::StateMakeWorld_Name;
using testhost::Replying;
using Cover = UI::eSelectCoverType;

// These paths are matched as whole strings against the recorded requests, and faults and routes
// are set by the same constants, so a test and its fault speak of the same request.
constexpr const char* kTitleCheck = "/api/worldtitlecheck";
constexpr const char* kTagList = "/api/worldtaglist";
constexpr const char* kWorldAdd = "/api/worldadd_V1";
constexpr const char* kCategoryAdd = "/api/worldlistadd_V1";
constexpr const char* kWorldOpen = "/api/worldopen";
constexpr const char* kUpload = "/api/imgstore";
// A world the loopback backend seeds: its name is taken.
constexpr const char* kTakenName = "달빛 서고";
// The base ends in a slash because ServePictures joins each relative picture path straight onto
// it.
constexpr const char* kImageBase = "http://img.test/";
// The world illustrations the backend offers.
constexpr const char* kIllustrations[] = {"illust/world/misty_castle.png", "illust/world/floating_island.png",
                                          "illust/world/starfall_desert.png", "illust/world/undersea_library.png"};
// The refusal lies in the body: err is not 0, while the tests send it with HTTP status 200. It
// stands for a server that answers but says no, not for a broken connection.
constexpr const char* kRefused = R"({"result":{"err":9,"msg":"잠시 후 다시 시도해 주세요."}})";

// One flat grey picture of the asked size. The texture holds three bytes a pixel, so 32 by 32
// gives 3072 bytes before encoding. The encoder's result is dereferenced at once, so width and
// height must make a picture it can encode.
std::string Png(int width, int height) {
  platform::Texture t;
  t.width = width;
  t.height = height;
  t.format = platform::Texture::Format::RGB24;
  // The cast comes first so that the whole product is computed in size_t and not in int.
  t.pixels.assign(static_cast<size_t>(width) * height * 3, 90);
  return *platform::EncodeToPNG(t);
}

// Walks the wizard as a user does, by taps and typed text, and reads the outcome from the pages,
// the records of the states and the requests the backend recorded. The helpers build on each
// other: OpenWizard, then ToImageStep, then ToIntroduceStep, each giving null when a step is not
// reached, so callers assert on the page before using it.
class MakeWorldTest : public testhost::FeatureFixture {
 protected:
  // The order matters at the end: ServePictures registers its answers on the host, so the client
  // must be booted before it. The boot goes through the virtual BootClient, which lets the kill
  // tests start a client that can be started again.
  void SetUp() override {
    gallery_->permission = platform::GalleryPermission::Granted;
    Utilities::SetGallery(gallery_);
    // The process id and the test's name keep the picture files of test processes that run side by
    // side apart.
    dir_ = fs::temp_directory_path() / ("lumendeck-make-world-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    BootClient();
    ServePictures();
  }
  // Overridden where the client has to survive a restart; the rest of SetUp stays the same for
  // both fixtures.
  virtual void BootClient() { Boot(Who::SampleUser, WithPreference("Tutorial", 1)); }
  // The tiles' pictures, as the image storage hands them out.
  void ServePictures() {
    // The answers belong to the host that is running, which is why this is called again after a
    // kill has started a new one.
    imageUrl_.Set(kImageBase);
    for (const char* picture : kIllustrations)
      host().content().Answer(std::string(kImageBase) + picture, 200, Png(32, 32));
  }
  void TearDown() override {
    // Utilities is given the gallery in SetUp and would otherwise keep pointing at this test's
    // gallery in the next test.
    Utilities::SetGallery(nullptr);
    fs::remove_all(dir_);
  }

  // A null component counts as a failed tap, so a lookup that found nothing can be passed in
  // directly. The failure is not fatal: callers that ignore the result go on, with the test
  // already marked as failed. For a null component the number in the message is that of Clicked,
  // since nothing was tapped.
  bool TapNode(platform::Component* c) {
    const platform::TapResult tapped = c ? host().Tap(&c->gameObject()) : platform::TapResult::Clicked;
    if (!c || tapped != platform::TapResult::Clicked) {
      ADD_FAILURE() << "the tap reached nothing: " << static_cast<int>(tapped);
      return false;
    }
    // The frames give the work started by the tap a chance to run before the caller looks at the
    // page.
    host().RunFrames(2);
    return true;
  }
  // A popup can be loaded and yet hidden, so being loaded is not enough: it must be active in the
  // hierarchy to count as shown.
  template <class T>
  T* ShownPopup() {
    auto* p = gm().GetUILoaded<T>();
    return p && p->gameObject().activeInHierarchy() ? p : nullptr;
  }
  // Gives an empty text when the popup is not shown, so comparing with "" checks that no title
  // popup is up.
  std::string TitlePopupText() {
    auto* p = ShownPopup<UI::UI_Popup_Common_AB>();
    return p && p->txtContents ? p->txtContents->text : std::string();
  }
  // Closes the one-button popup shown, if any.
  void Confirm() {
    // Closing one popup may uncover or bring another, so up to three rounds are made, each trying
    // the A popup before the AB one. With one popup shown, the first round closes it and the
    // second breaks out. The host is tapped directly and not through TapNode, because having
    // nothing to close is no failure here.
    for (int i = 0; i < 3; ++i) {
      if (auto* a = ShownPopup<UI::UI_Popup_Common_A>();
          a && host().Tap(&a->btnConfirm->gameObject()) == platform::TapResult::Clicked) {
        host().RunFrames(2);
        continue;
      }
      if (auto* ab = ShownPopup<UI::UI_Popup_Common_AB>();
          ab && host().Tap(&ab->btnConfirm->gameObject()) == platform::TapResult::Clicked) {
        host().RunFrames(2);
        continue;
      }
      break;
    }
  }
  void AnswerYesNo(bool yes) {
    // The assertion leaves only this helper. The calling test carries on, marked as failed.
    auto* popup = ShownPopup<UI::UI_Popup_Common_B>();
    ASSERT_NE(popup, nullptr) << "a yes/no popup";
    TapNode(yes ? popup->btnYes : popup->btnNo);
  }

  // ---- the steps ----
  UI::UI_Page_MakeWorld_Name* OpenWizard() {
    // Also waits for the requests of the step to be answered, so that the requests and popups a
    // test sees afterwards come from its own actions.
    world().GotoMakeWorld();
    if (!WaitForState("StateMakeWorld_Name") || !WaitForQuietWire("the name step")) return nullptr;
    return dynamic_cast<UI::UI_Page_MakeWorld_Name*>(Current<StateMakeWorld_Name>()->StepPage());
  }
  // Only types; nothing is sent to the server. The frame lets the page follow the text, such as
  // its counter and the look of the check button.
  void TypeName(UI::UI_Page_MakeWorld_Name* page, const std::string& text) {
    page->contents->inputName->SetText(text, true);
    host().RunFrames(1);
  }
  void CheckName(UI::UI_Page_MakeWorld_Name* page, const std::string& text) {
    TypeName(page, text);
    // Forgotten after the typing and just before the tap, so that the title checks counted
    // afterwards are those of this one tap. The popup with the result is left open for the test to
    // read, and Confirm closes it.
    ForgetRequests();
    TapNode(page->contents->btnCheck);
    ASSERT_TRUE(WaitForQuietWire("the check"));
  }
  // Stops at the first part that fails: without a tap there is no waiting. It expects the step to
  // change, so tests where the wizard must stay put tap the button themselves.
  bool Next(UI::UI_Page_MakeWorld_Step* page, const std::string& nextState) {
    return TapNode(page->topBar->btnNext) && WaitForState(nextState) && WaitForQuietWire(nextState);
  }
  bool Previous(UI::UI_Page_MakeWorld_Step* page, const std::string& state) {
    return TapNode(page->topBar->btnPrev) && WaitForState(state) && Settle();
  }
  // The image step must be the current state, since the result of Current is used without a check.
  // The same holds for TagPage and IntroPage with their steps.
  UI::UI_Page_MakeWorld_Image* ImagePage() {
    return dynamic_cast<UI::UI_Page_MakeWorld_Image*>(Current<StateMakeWorld_Image>()->StepPage());
  }
  UI::UI_Page_MakeWorld_HashTag* TagPage() {
    return dynamic_cast<UI::UI_Page_MakeWorld_HashTag*>(Current<StateMakeWorld_HashTag>()->StepPage());
  }
  UI::UI_Page_MakeWorld_Introduce* IntroPage() {
    return dynamic_cast<UI::UI_Page_MakeWorld_Introduce*>(Current<StateMakeWorld_Introduce>()->StepPage());
  }
  // Every tile has its picture (or its failed rental) and the chooser is set up.
  bool TilesLoaded(UI::UI_Contents_Writing_New_World* chooser) {
    // When the wait runs out, the right side of the or records a failure with the counts, and the
    // comma expression turns it into false, so the caller gets a plain bool either way.
    return RunUntil(
               [chooser] {
                 // The test for emptiness is needed: before the list has come there are 0 tiles
                 // and 0 pictures, and the equality alone would already hold.
                 return !chooser->Tiles().empty() &&
                        chooser->DownloadTextureCount() == static_cast<int>(chooser->Tiles().size());
               },
               "the illustration tiles") ||
           (ADD_FAILURE() << "tiles " << chooser->Tiles().size() << " loaded " << chooser->DownloadTextureCount()
                          << " list " << (Current<StateMakeWorld_Image>()->NetRecv() ? 1 : 0),
            false);
  }
  // Places that are empty or inactive are passed over, so a key still held by a hidden item cannot
  // match. A key that is not on the page gives null, which TapNode then reports.
  UI::UI_ContentsUnit_MakeWorld_HashTagItem* Chip(UI::UI_Page_MakeWorld_HashTag* page, int key) {
    for (auto* row : page->contents->rows)
      for (auto* item : row->items)
        if (item && item->gameObject().activeSelf() && item->HashTagIdx() == key) return item;
    return nullptr;
  }
  // The name step passed with a checked name, on to the image step.
  UI::UI_Page_MakeWorld_Image* ToImageStep(const std::string& name) {
    UI::UI_Page_MakeWorld_Name* page = OpenWizard();
    if (!page) return nullptr;
    CheckName(page, name);
    // The check leaves its result popup open, so it is closed before the next button is tapped.
    Confirm();
    if (!Next(page, "StateMakeWorld_Image")) return nullptr;
    return ImagePage();
  }
  // The wizard walked to its last step: the name, the first offered illustration, the tags by key, the text.
  UI::UI_Page_MakeWorld_Introduce* ToIntroduceStep(const std::string& name, std::vector<int> tags,
                                                   const std::string& intro) {
    // Each early return gives null, while a failed tap in between only records a failure. Creation
    // is not started here: the page comes back filled in, so that a test can set its faults first.
    UI::UI_Page_MakeWorld_Image* image = ToImageStep(name);
    if (!image || !TilesLoaded(image->contents)) return nullptr;
    // Both cover options start closed, and the offered one must be open before a tile in it can be
    // chosen.
    TapNode(image->contents->btnUnCheckCoverOffered);
    TapNode(image->contents->Tiles().front()->btnIllust);
    if (!Next(image, "StateMakeWorld_HashTag")) return nullptr;
    UI::UI_Page_MakeWorld_HashTag* tagPage = TagPage();
    // The order of the keys counts: the tags take their slots in the order tapped, and are sent in
    // slot order.
    for (int key : tags) TapNode(Chip(tagPage, key));
    if (!Next(tagPage, "StateMakeWorld_Introduce")) return nullptr;
    UI::UI_Page_MakeWorld_Introduce* page = IntroPage();
    page->contents->inputIntro->SetText(intro, true);
    host().RunFrames(2);
    return page;
  }
  // Taps complete and closes the completion popup once it shows; false when it never does.
  bool CompleteAndClosePopup(UI::UI_Page_MakeWorld_Introduce* page) {
    // Forgetting first makes RequestsTo count this try alone. The retry tests rely on it: after a
    // second call, an empty list of world requests means that the retry sent none.
    ForgetRequests();
    TapNode(page->topBar->btnNext);
    // Ends on either outcome: a popup is up, or the step is no longer creating because a request
    // was refused. Waiting for the popup alone would run to the time limit after a refusal that
    // shows none.
    if (!RunUntil([this] { return ShownPopup<UI::UI_Popup_Common_A>() != nullptr || !WireBusy(); },
                  "the creation to stop or complete"))
      return false;
    // An error can use the same popup class, so the text decides whether this is the completion.
    if (!ShownPopup<UI::UI_Popup_Common_A>() ||
        ShownPopup<UI::UI_Popup_Common_A>()->txtContents->text != TxtMgr::Get("Alert_MakeWorld_Complete_Desc"))
      return false;
    EXPECT_TRUE(RequestsTo(kWorldOpen).empty()) << "the world opens only after the popup closed";
    Confirm();
    // True means only that the completion popup came and the wire then went quiet. A refused
    // opening also gives true, so tests must check the state they end on.
    return WaitForQuietWire("the opening");
  }
  // Asks the introduction step whether it is creating, and does not look at the wire itself. It is
  // also false once another state is current.
  bool WireBusy() {
    auto* step = Current<StateMakeWorld_Introduce>();
    return step && step->IsCreating();
  }
  // With a size, the file is cut or grown to exactly that many bytes, so a small picture can stand
  // at the upload limit without being drawn that large. A size of 0 leaves it as written.
  std::string Write(const std::string& name, const std::string& bytes, std::uintmax_t size = 0) {
    // The stream is a temporary: it is closed at the end of this statement, so all bytes are in
    // the file before it is resized.
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    if (size) fs::resize_file(dir_ / name, size);
    return (dir_ / name).string();
  }
  // Whether the public world list shows a world of that title.
  bool Listed(const std::string& title) {
    // The callback shares ownership of the vector. If the wait gives up before the reply comes, a
    // late reply still writes into living memory and not into a finished stack frame.
    auto titles = std::make_shared<std::vector<std::string>>();
    ShopRequests::ReqWorldViewList(0, true, 1, 100, [titles](const WorldViewList_Ack& ack) {
      for (const auto& w : ack.worldlist.data) titles->push_back(w.title);
    });
    EXPECT_TRUE(WaitForQuietWire("the world list"));
    return std::find(titles->begin(), titles->end(), title) != titles->end();
  }
  std::vector<WorldCategoryStructure> CategoriesOf(int worldKey) {
    // Shared with the callback for the same reason as in Listed. The list stays empty when no
    // acknowledgement comes, so tests assert on its size before they index it.
    auto got = std::make_shared<std::vector<WorldCategoryStructure>>();
    WorldRequests::ReqWorldViewCategoryList(
        worldKey, [got](const WorldViewCategoryList_Ack& ack) { *got = ack.worldlist; }, nullptr);
    EXPECT_TRUE(WaitForQuietWire("the category list"));
    return *got;
  }

  std::shared_ptr<platform::LocalGallery> gallery_ = std::make_shared<platform::LocalGallery>();
  fs::path dir_;
  testhost::ScopedImageUrl imageUrl_;
};

// ---- entry ----------------------------------------------------------------------------------------

TEST(MakeWorldEntryTest, DeepCopyStartsAFreshParameterWithTheChoicesInNewContainers) {
  // Needs no client, so it is a plain test without the fixture. The record gets values that differ
  // from those of a fresh parameter, which makes copied and reset members tell apart.
  WorldNewStateParam record;
  record.cmd = 5;
  record.worldName = "별빛 항구";
  record.worldHashTag = {5, -1, 9};
  record.tag_list = {WorldTagListStructure{}};
  record.isShareWorld = false;
  auto owner = std::make_shared<int>(0);
  // DeepCopy hands back a base pointer. The copy is what a step passes on: PushNextStep sets its
  // sender afterwards, so it must start without one.
  auto copy = std::dynamic_pointer_cast<WorldNewStateParam>(record.DeepCopy(-1));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->cmd, 0);
  EXPECT_TRUE(copy->senderState.expired());
  EXPECT_EQ(copy->worldName, "별빛 항구");
  EXPECT_FALSE(copy->isShareWorld);
  // The copy is changed and the original read: slot 1 becomes 3 in the copy and must still be -1,
  // a free slot, in the record. Shared containers would let a later step alter an earlier one
  // unasked.
  copy->worldHashTag[1] = 3;
  copy->tag_list.clear();
  EXPECT_EQ(record.worldHashTag[1], -1) << "the slots are the copy's own";
  EXPECT_EQ(record.tag_list.size(), 1u);
}

// Does not derive from MakeWorldTest, whose SetUp already boots the sample user; here the test
// itself boots as a guest.
class MakeWorldGuestTest : public testhost::FeatureFixture {};

TEST_F(MakeWorldGuestTest, AGuestIsSentToSignInFirst) {
  Boot(Who::Guest, WithPreference("Tutorial", 1));
  world().GotoMakeWorld();
  EXPECT_TRUE(WaitForState("StateLogin"));
  // Looks for the name step among the states and not just at the top, so a wizard waiting beneath
  // the sign-in screen would fail too.
  EXPECT_EQ(gm().FindState<StateMakeWorld_Name>(true), nullptr);
}

// ---- names ----------------------------------------------------------------------------------------

TEST_F(MakeWorldTest, ANameIsValidOnlyWhenTheServerSaysSo) {
  // One row a typed name. Rows with sent false are refused on the client and must cause no
  // request. Rows with valid false must leave the name out of the record and the wizard on its
  // first step.
  struct Case {
    const char* name;
    std::string typed;
    const char* fault;  // the check's reply, when the test writes it
    bool sent;
    const char* popup;  // the title popup shown, empty for none
    bool valid;
  } const cases[] = {
      {"only spaces", "   ", nullptr, false, "Alert_Empty_String", false},
      {"a leading space", " a", nullptr, false, "Alert_Withspace_String", false},
      {"a trailing space is sent", "a ", nullptr, true, "Alert_World_Name_Valid", true},
      {"a taken name", kTakenName, nullptr, true, "Alert_Dup_World_Name", false},
      {"a refused check", "거절된 이름", kRefused, true, "", false},
  };
  // The wizard is opened anew for each case, so no checked name is carried from one to the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI::UI_Page_MakeWorld_Name* page = OpenWizard();
    ASSERT_NE(page, nullptr);
    // Set once the wizard is open and cleared right after the check, so the refusal meets this
    // case's check and nothing else.
    if (c.fault) server().SetFault(kTitleCheck, Replying(c.fault));
    CheckName(page, c.typed);
    server().ClearFaults();
    const auto sent = RequestsTo(kTitleCheck);
    ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
    if (c.sent) {
      // The name goes out as typed: "a " keeps its trailing space, where a leading one is refused
      // before sending.
      EXPECT_EQ(sent.front().Field("title"), c.typed);
    }
    // An empty popup key expects no title popup at all. The key is not looked up then, since there
    // is no text to fetch.
    EXPECT_EQ(TitlePopupText(), *c.popup ? TxtMgr::Get(c.popup) : "");
    EXPECT_EQ(Current<StateMakeWorld_Name>()->IsWorldNameChecked(), c.valid);
    // The record takes the name only from a check that passed; typing alone must not reach it.
    EXPECT_EQ(Current<StateMakeWorld_Name>()->Record()->worldName, c.valid ? c.typed : "");
    Confirm();
    if (!c.valid) {
      TapNode(page->topBar->btnNext);
      EXPECT_EQ(CurrentStateName(), "StateMakeWorld_Name") << "no step on without a valid name";
      Confirm();
    }
    // Returns to the main screen, from which the next case opens the wizard.
    gm().PopStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

TEST_F(MakeWorldTest, ANameChangedAfterItsCheckNeedsANewCheckEvenWhenTypedBack) {
  UI::UI_Page_MakeWorld_Name* page = OpenWizard();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->IsNextActive()) << "nothing typed";
  CheckName(page, "별빛 항구");
  Confirm();
  // The look being off means that the button shows the check as done, not that it refuses taps.
  EXPECT_FALSE(page->contents->IsCheckEnabledLook()) << "the checked name shows the check done";
  EXPECT_TRUE(page->IsNextActive());
  TypeName(page, "별빛 항");
  EXPECT_TRUE(page->contents->IsCheckEnabledLook());
  TypeName(page, "별빛 항구");
  // The look and the checked flag part here. Typing the checked name back restores the done look,
  // but the flag was dropped by the change and stays down, so the next button must still ask for a
  // check.
  EXPECT_FALSE(page->contents->IsCheckEnabledLook());
  EXPECT_FALSE(Current<StateMakeWorld_Name>()->IsWorldNameChecked());
  TapNode(page->topBar->btnNext);
  EXPECT_EQ(TitlePopupText(), TxtMgr::Get("Alert_Need_World_Name_Dup"));
  Confirm();
  // The check button takes the tap in its done look: the restored name is checked again.
  ForgetRequests();
  TapNode(page->contents->btnCheck);
  ASSERT_TRUE(WaitForQuietWire("the second check"));
  // CheckName is not used for this second check because it types the text again first; the tap
  // alone must send the request.
  EXPECT_EQ(RequestsTo(kTitleCheck).size(), 1u);
  Confirm();
  EXPECT_TRUE(Next(page, "StateMakeWorld_Image"));
  EXPECT_EQ(Current<StateMakeWorld_Image>()->Record()->worldName, "별빛 항구");
}

TEST_F(MakeWorldTest, TheNameTakesTwentyUnitsAndTheCounterShowsThem) {
  UI::UI_Page_MakeWorld_Name* page = OpenWizard();
  ASSERT_NE(page, nullptr);
  // 18 units of Hangul, then an emoji of two units, then more that the limit cuts.
  const std::string name = "가나다라마바사아자차카타파하가나다라😀더";
  TypeName(page, name);
  // Counted in UTF-16 units: 14 syllables and 4 more make 18, the emoji brings it to 20, and the
  // last syllable no longer fits. The emoji must be kept whole, as a cut by one unit would split
  // it.
  const std::string kept = page->contents->Text();
  EXPECT_EQ(kept, "가나다라마바사아자차카타파하가나다라😀");
  host().RunFrames(1);
  EXPECT_EQ(page->contents->txtCount->text, "20/20");
  // The counter and the check count what is sent: a NUL typed in the name is neither.
  CheckName(page, std::string("별빛\0항구", 13));
  // The text was given with its length, 13 bytes: four syllables of three bytes each and the NUL.
  // Without the length the string would end at the NUL, and only the first two syllables would be
  // typed.
  EXPECT_EQ(RequestsTo(kTitleCheck).front().Field("title"), "별빛항구");
  EXPECT_EQ(page->contents->txtCount->text, "4/20");
}

TEST_F(MakeWorldTest, ControlCharactersTypedInTheNameAndTheIntroductionAreNeverSent) {
  using namespace std::string_literals;
  // One invisible direction character of three UTF-8 bytes, written as escapes so that it can be
  // seen in the source. The s suffix on the literals below keeps what follows their NUL.
  const std::string rlo = "\xE2\x80\xAE";
  // A name is a single line: the override goes with the NUL; the introduction keeps it.
  UI::UI_Page_MakeWorld_Introduce* page =
      ToIntroduceStep("별빛\0항구"s + rlo, {5}, "파도가\0 오는 곳\n"s + rlo + "בית");
  ASSERT_NE(page, nullptr);
  // The record already holds the cleaned name, so what was checked and what is sent at creation
  // are the same text.
  EXPECT_EQ(Current<StateMakeWorld_Introduce>()->Record()->worldName, "별빛항구");
  ASSERT_TRUE(CompleteAndClosePopup(page));
  ASSERT_TRUE(WaitForState("StateWorldHome"));
  const backend::RecordedRequest add = RequestsTo(kWorldAdd).front();
  EXPECT_EQ(add.Field("title"), "별빛항구");
  // Only the NUL is gone. The line break and the direction character stay, since an introduction
  // may run over several lines.
  EXPECT_EQ(add.Field("content"), "파도가 오는 곳\n" + rlo + "בית");
  EXPECT_TRUE(Listed("별빛항구"));
}

// One row an answer. Sharing is the starting choice, so answering no to the question about an
// alone world leaves it as it was.
TEST_F(MakeWorldTest, AloneOrSharedFollowsThePopupsAnswer) {
  struct Case {
    const char* name;
    bool answerYes;
    bool tapShareAfter;
    bool share;
  } const cases[] = {
      {"alone, yes", true, false, false},
      {"alone, no", false, false, true},
      {"alone, yes, then share", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI::UI_Page_MakeWorld_Name* page = OpenWizard();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->contents->IsShareSelected());
    TapNode(page->contents->btnAlone);
    AnswerYesNo(c.answerYes);
    // Going back to sharing takes effect with the tap alone; no popup is answered here.
    if (c.tapShareAfter) TapNode(page->contents->btnShare);
    EXPECT_EQ(page->contents->IsShareSelected(), c.share);
    // The record follows the choice at once, before any step forward.
    EXPECT_EQ(Current<StateMakeWorld_Name>()->Record()->isShareWorld, c.share);
    gm().PopStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

// ---- cover and tags -------------------------------------------------------------------------------

TEST_F(MakeWorldTest, ATileOrAGalleryPictureUnderTheLimitMakesTheCover) {
  UI::UI_Page_MakeWorld_Image* page = ToImageStep("표지 고르기");
  ASSERT_NE(page, nullptr);
  UI::UI_Contents_Writing_New_World* chooser = page->contents;
  ASSERT_TRUE(TilesLoaded(chooser));
  // This is the step's own record and not a copy, so the checks below see each change the state
  // makes to it.
  auto record = Current<StateMakeWorld_Image>()->Record();
  EXPECT_FALSE(page->IsNextActive()) << "both options start closed";

  TapNode(chooser->btnUnCheckCoverOffered);
  EXPECT_FALSE(page->IsNextActive()) << "the option open, no tile tapped";
  // The second tile and not the first, so a chooser that always took the first would be found out.
  UI::UI_ContentsUnit_World_Illust* tile = chooser->Tiles()[1];
  TapNode(tile->btnIllust);
  EXPECT_EQ(record->worldImageUrl, tile->URL());
  EXPECT_EQ(record->worldImageType, Cover::Offered);
  EXPECT_TRUE(page->IsNextActive());
  for (auto* t : chooser->Tiles()) EXPECT_EQ(t->IsSelected(), t == tile);
  // Reached through the parent state, whose parameter keeps the record alive while the raw pointer
  // is used.
  auto* nameRecord =
      std::dynamic_pointer_cast<WorldNewStateParam>(Current<StateMakeWorld_Image>()->Parent->StateParam).get();
  // Each step forward copies the record of the step it starts from. A choice kept only in the
  // later step would be lost by going back and forward again.
  EXPECT_EQ(nameRecord->worldImageUrl, tile->URL()) << "the name step keeps the choice too";

  // Rows around the limit, which is inclusive: a file of exactly MAX_IMG_SIZE bytes is taken, one
  // byte more is refused with the size popup, and a cancelled pick changes nothing and shows
  // nothing.
  struct Case {
    const char* name;
    std::uintmax_t bytes;  // 0: the pick is cancelled
    bool taken;
  } const cases[] = {
      {"at the limit", static_cast<std::uintmax_t>(Utilities::MAX_IMG_SIZE), true},
      {"one byte over", static_cast<std::uintmax_t>(Utilities::MAX_IMG_SIZE) + 1, false},
      {"cancelled", 0, false},
  };
  TapNode(chooser->btnUnCheckCoverMyImg);
  // The open option and the record's type are two things: opening the gallery option moves the
  // chooser at once, but the record changes only when a picture is taken.
  EXPECT_EQ(chooser->CurrentSelectCoverType(), Cover::MyImage);
  EXPECT_EQ(record->worldImageType, Cover::Offered) << "no picture yet: the illustration still counts";
  EXPECT_FALSE(page->IsNextActive());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the record back to a state without a picture. Otherwise the picture taken at the limit
    // would still be there in the two cases that must take none.
    record->worldImage = nullptr;
    record->worldImageType = Cover::Offered;
    TapNode(chooser->btnOpenGallery);
    if (c.bytes)
      gallery_->QueuePick(Write(std::string(c.name) + ".png", Png(64, 48), c.bytes));
    else
      gallery_->QueueCancel();
    host().RunFrames(3);
    EXPECT_EQ(record->worldImage != nullptr, c.taken);
    EXPECT_EQ(record->worldImageType, c.taken ? Cover::MyImage : Cover::Offered);
    EXPECT_EQ(page->IsNextActive(), c.taken);
    const bool sizePopup =
        ShownPopup<UI::UI_Popup_Common_A>() &&
        ShownPopup<UI::UI_Popup_Common_A>()->txtContents->text == TxtMgr::Get("Alert_Image_Select_Fail_Desc");
    // True only for the row one byte over: a cancelled pick has 0 bytes and the row at the limit
    // is equal, not greater.
    EXPECT_EQ(sizePopup, c.bytes > static_cast<std::uintmax_t>(Utilities::MAX_IMG_SIZE));
    Confirm();
  }
}

TEST_F(MakeWorldTest, TagsFillTheFirstFreeSlotAndAFourthIsRefused) {
  UI::UI_Page_MakeWorld_Image* image = ToImageStep("태그 고르기");
  ASSERT_NE(image, nullptr);
  ASSERT_TRUE(TilesLoaded(image->contents));
  TapNode(image->contents->btnUnCheckCoverOffered);
  TapNode(image->contents->Tiles().front()->btnIllust);
  ASSERT_TRUE(Next(image, "StateMakeWorld_HashTag"));
  UI::UI_Page_MakeWorld_HashTag* page = TagPage();
  auto* state = Current<StateMakeWorld_HashTag>();
  // Ten tags fill three rows of three and leave one for a fourth row.
  EXPECT_EQ(page->contents->rows.size(), 4u) << "ten tags in rows of three";
  EXPECT_FALSE(page->IsNextActive());

  // The slots expected after each tap. A tag goes to the first slot holding -1, and deselecting
  // one sets its slot back to -1 without moving the others: removing 7 from 5, 7, 9 leaves 5, -1,
  // 9.
  struct Tap {
    int key;
    std::array<int32_t, 3> slots;
    bool on;
  } const taps[] = {
      {5, {5, -1, -1}, true}, {7, {5, 7, -1}, true},
      {9, {5, 7, 9}, true},   {2, {5, 7, 9}, false},  // a fourth tag is refused
      {7, {5, -1, 9}, false},
  };
  for (const Tap& t : taps) {
    SCOPED_TRACE(t.key);
    TapNode(Chip(page, t.key));
    EXPECT_EQ(state->Record()->worldHashTag, t.slots);
    EXPECT_EQ(Chip(page, t.key)->IsOn(), t.on);
  }
  EXPECT_TRUE(page->IsNextActive());
  // From 5, -1, 9 the two taps clear both tags and leave three free slots, which must turn the
  // next button off.
  for (int key : {5, 9}) TapNode(Chip(page, key));
  EXPECT_FALSE(page->IsNextActive()) << "the last tag deselected";
  // Tapped again into empty slots, 5 takes the first and 9 the second. The slots are now 5, 9, -1,
  // which is what must come back after the way through all the steps.
  for (int key : {5, 9}) TapNode(Chip(page, key));

  // Back to the name step and forward again: the cover, the tags and the introduction are kept.
  ASSERT_TRUE(Next(page, "StateMakeWorld_Introduce"));
  IntroPage()->contents->inputIntro->SetText("돌아와도 남는 소개", true);
  host().RunFrames(2);
  // Kept as a copy of the text, since the step and its record go away on the way back.
  const std::string cover = Current<StateMakeWorld_Introduce>()->Record()->worldImageUrl;
  ASSERT_TRUE(Previous(IntroPage(), "StateMakeWorld_HashTag"));
  ASSERT_TRUE(Previous(TagPage(), "StateMakeWorld_Image"));
  ASSERT_TRUE(Previous(ImagePage(), "StateMakeWorld_Name"));
  auto* namePage = dynamic_cast<UI::UI_Page_MakeWorld_Name*>(Current<StateMakeWorld_Name>()->StepPage());
  // The name page is still passed without a new check, because its text was not touched.
  ASSERT_TRUE(Next(namePage, "StateMakeWorld_Image"));
  // The tiles are loaded anew on this visit, and the chosen one can be looked at only once they
  // are there.
  ASSERT_TRUE(TilesLoaded(ImagePage()->contents));
  host().RunFrames(2);
  EXPECT_EQ(ImagePage()->contents->CurrentSelectCoverType(), Cover::Offered);
  EXPECT_TRUE(ImagePage()->contents->Tiles().front()->IsSelected());
  ASSERT_TRUE(Next(ImagePage(), "StateMakeWorld_HashTag"));
  EXPECT_EQ(Current<StateMakeWorld_HashTag>()->Record()->worldHashTag, (std::array<int32_t, 3>{5, 9, -1}));
  EXPECT_TRUE(Chip(TagPage(), 5)->IsOn());
  EXPECT_TRUE(Chip(TagPage(), 9)->IsOn());
  EXPECT_FALSE(Chip(TagPage(), 7)->IsOn());
  ASSERT_TRUE(Next(TagPage(), "StateMakeWorld_Introduce"));
  EXPECT_EQ(IntroPage()->contents->Text(), "돌아와도 남는 소개");
  EXPECT_EQ(Current<StateMakeWorld_Introduce>()->Record()->worldImageUrl, cover);
}

TEST_F(MakeWorldTest, ARefusedTagListLeavesTheUserOnTheImageStep) {
  UI::UI_Page_MakeWorld_Image* image = ToImageStep("태그 없는 세계");
  ASSERT_NE(image, nullptr);
  ASSERT_TRUE(TilesLoaded(image->contents));
  TapNode(image->contents->btnUnCheckCoverOffered);
  TapNode(image->contents->Tiles().front()->btnIllust);
  // Set only now, so the steps before it run undisturbed. The image step asks for the tag list
  // before it moves on, so a refusal must stop it here.
  server().SetFault(kTagList, Replying(kRefused));
  // Tapped directly, because Next would wait for a state that must not come.
  TapNode(image->topBar->btnNext);
  ASSERT_TRUE(WaitForQuietWire("the tag list"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(CurrentStateName(), "StateMakeWorld_Image");
  EXPECT_EQ(gm().FindState<StateMakeWorld_HashTag>(true), nullptr);
}

// ---- creation -------------------------------------------------------------------------------------

TEST_F(MakeWorldTest, CreationSendsItsRequestsInOrderAndEndsOnTheNewHome) {
  UI::UI_Page_MakeWorld_Introduce* page = ToIntroduceStep("새로 만든 바다", {5, 9}, "파도가 이야기를 싣고 오는 곳");
  ASSERT_NE(page, nullptr);
  // Read before completing, as the step is gone once the new home is up.
  const std::string cover = Current<StateMakeWorld_Introduce>()->Record()->worldImageUrl;
  ASSERT_TRUE(CompleteAndClosePopup(page));
  ASSERT_TRUE(WaitForState("StateWorldHome"));
  ASSERT_TRUE(WaitForQuietWire("the new home"));

  // Keeps just the four kinds of creation request, in the order sent; lists and pictures fetched
  // meanwhile do not count.
  std::vector<std::string> creation;
  for (const std::string& path : PathsInOrder())
    if (path == kUpload || path == kWorldAdd || path == kCategoryAdd || path == kWorldOpen) creation.push_back(path);
  EXPECT_EQ(creation, (std::vector<std::string>{kWorldAdd, kCategoryAdd, kCategoryAdd, kCategoryAdd, kWorldOpen}))
      << "an illustration cover needs no upload";
  const backend::RecordedRequest add = RequestsTo(kWorldAdd).front();
  EXPECT_EQ(add.Field("title"), "새로 만든 바다");
  EXPECT_EQ(add.Field("content"), "파도가 이야기를 싣고 오는 곳");
  EXPECT_EQ(add.Field("img_url"), cover);
  // "0" is a shared world; the test with an alone world expects "1".
  EXPECT_EQ(add.Field("personal_type"), "0");
  EXPECT_EQ(add.Field("tag"), R"([{"c_world_tag_key":5,"tag_nm":"\uBBF8\uC2A4\uD130\uB9AC"},)"
                              R"({"c_world_tag_key":9,"tag_nm":"\uD68C\uADC0"}])");
  EXPECT_EQ(add.Field("property"), R"({"url": "", "tableKey": 0, "themeKey": 1000001, "isMultipleBg": false})");
  const auto categories = RequestsTo(kCategoryAdd);
  const char* titles[] = {"Category_Character", "Category_Place", "Category_Event"};
  for (size_t i = 0; i < categories.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(categories[i].Field("type"), "1");
    // The categories are numbered from 2: the characters are 2, the places 3 and the events 4.
    // Their order is part of what a retry builds on.
    EXPECT_EQ(categories[i].Field("catalog_key"), std::to_string(2 + i));
    EXPECT_EQ(categories[i].Field("title"), TxtMgr::Get(titles[i]));
    EXPECT_EQ(categories[i].Field("world_key"), RequestsTo(kWorldOpen).front().Field("world_key"));
    // The fields must be sent although empty: a missing field would not compare equal to "".
    for (const char* empty : {"list_title", "content", "intro", "img_url"}) EXPECT_EQ(categories[i].Field(empty), "");
  }

  // The new home over the main screen; the wizard is gone.
  auto* home = Current<GameState::StateWorldHome>();
  ASSERT_NE(home, nullptr);
  // The home's parent is the main screen, so the back way from the new world does not lead into
  // the finished wizard.
  EXPECT_NE(dynamic_cast<GameState::StateMain*>(home->Parent.get()), nullptr);
  EXPECT_EQ(gm().FindState<StateMakeWorld_Name>(true), nullptr);
  const int worldKey = std::stoi(*RequestsTo(kWorldOpen).front().Field("world_key"));
  EXPECT_EQ(std::dynamic_pointer_cast<WorldCommonStateParam>(home->StateParam)->worldKey, worldKey);
  EXPECT_EQ(CategoriesOf(worldKey).size(), 3u);
}

TEST_F(MakeWorldTest, AGalleryCoverIsUploadedFirstAndAnAloneWorldSaysSo) {
  UI::UI_Page_MakeWorld_Name* name = OpenWizard();
  ASSERT_NE(name, nullptr);
  // Chosen before the name is checked, so the check and the later steps must carry the choice
  // along.
  TapNode(name->contents->btnAlone);
  AnswerYesNo(true);
  CheckName(name, "혼자만의 정원");
  Confirm();
  ASSERT_TRUE(Next(name, "StateMakeWorld_Image"));
  UI::UI_Page_MakeWorld_Image* image = ImagePage();
  ASSERT_TRUE(TilesLoaded(image->contents));
  TapNode(image->contents->btnUnCheckCoverMyImg);
  TapNode(image->contents->btnOpenGallery);
  // Queued after the tap that opened the gallery; the frames that follow let the answer reach the
  // step.
  gallery_->QueuePick(Write("garden.png", Png(80, 60)));
  host().RunFrames(3);
  ASSERT_TRUE(Next(image, "StateMakeWorld_HashTag"));
  TapNode(Chip(TagPage(), 6));
  ASSERT_TRUE(Next(TagPage(), "StateMakeWorld_Introduce"));
  IntroPage()->contents->inputIntro->SetText("조용한 정원", true);
  host().RunFrames(2);
  ASSERT_TRUE(CompleteAndClosePopup(IntroPage()));
  ASSERT_TRUE(WaitForState("StateWorldHome"));
  const auto paths = PathsInOrder();
  const auto upload = std::find(paths.begin(), paths.end(), kUpload);
  ASSERT_NE(upload, paths.end());
  // Compares positions in the list of sent paths. The upload has to come first because the world
  // request carries the picture's address.
  EXPECT_LT(upload - paths.begin(), std::find(paths.begin(), paths.end(), kWorldAdd) - paths.begin());
  const backend::RecordedRequest add = RequestsTo(kWorldAdd).front();
  EXPECT_EQ(add.Field("personal_type"), "1");
  // A missing field counts as empty here, so both a missing and an empty address fail.
  EXPECT_NE(add.Field("img_url").value_or(""), "");
  EXPECT_EQ(add.Field("tag"), R"([{"c_world_tag_key":6,"tag_nm":"\uC77C\uC0C1"}])");
}

TEST_F(MakeWorldTest, ARetryResumesWhereTheFailedTryStopped) {
  UI::UI_Page_MakeWorld_Introduce* page = ToIntroduceStep("다시 여는 문", {1}, "한 번 막혀도 다시 열리는 문");
  ASSERT_NE(page, nullptr);
  // The last value is how often the fault strikes: once. The first opening is refused and the
  // retry reaches the real server.
  server().SetFault(kWorldOpen, backend::Fault{backend::Fault::Status, 200, kRefused, 0, 1});
  // Passes although the opening is refused, because the completion popup comes before the opening
  // is sent.
  ASSERT_TRUE(CompleteAndClosePopup(page));
  EXPECT_EQ(CurrentStateName(), "StateMakeWorld_Introduce") << "a refused opening stays on the step";
  // The step must no longer count as creating, or the next button could not start the retry.
  EXPECT_FALSE(Current<StateMakeWorld_Introduce>()->IsCreating());
  Confirm();
  // The counts of the first try, read before the retry forgets them.
  EXPECT_EQ(RequestsTo(kWorldAdd).size(), 1u);
  EXPECT_EQ(RequestsTo(kCategoryAdd).size(), 3u);

  // The retry makes no second world and adds no category again; it only opens the world.
  ASSERT_TRUE(CompleteAndClosePopup(page));
  EXPECT_TRUE(RequestsTo(kWorldAdd).empty());
  EXPECT_TRUE(RequestsTo(kCategoryAdd).empty());
  EXPECT_EQ(RequestsTo(kWorldOpen).size(), 1u);
  ASSERT_TRUE(WaitForState("StateWorldHome"));
  const int worldKey = std::stoi(*RequestsTo(kWorldOpen).front().Field("world_key"));
  const auto categories = CategoriesOf(worldKey);
  ASSERT_EQ(categories.size(), 3u) << "one world with its three categories";
  // Both the number and the order are checked: 2, 3 and 4, as if the first try had gone through.
  for (size_t i = 0; i < categories.size(); ++i) EXPECT_EQ(categories[i].catalog_key, static_cast<int>(2 + i));
  EXPECT_TRUE(Listed("다시 여는 문")) << "the world list shows the new world";
}

TEST_F(MakeWorldTest, AnAnswerLostAfterTheServerAppliedItIsHeardOnTheResendAndNothingIsMadeTwice) {
  const char* const paths[] = {kWorldAdd, kCategoryAdd, kWorldOpen};
  // Numbers the names. Worlds made in earlier rounds stay on the backend, and their names would
  // fail the duplicate check.
  int n = 0;
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    const std::string name = "답을 잃은 세계 " + std::to_string(++n);
    UI::UI_Page_MakeWorld_Introduce* page = ToIntroduceStep(name, {1}, "한 번만 생기는 곳");
    ASSERT_NE(page, nullptr);
    backend::Fault lost;
    // The server carries the request out but its answer is lost, so the client cannot tell this
    // from a request that never arrived. It has to send again, and the server must not make a
    // second thing of it.
    lost.kind = backend::Fault::Applied;
    lost.times = 1;
    server().SetFault(path, lost);
    ASSERT_TRUE(CompleteAndClosePopup(page)) << "no error shown, the completion popup comes";
    ASSERT_TRUE(WaitForState("StateWorldHome"));
    // One more than usual for the path at fault: three categories and one resend make 4, one world
    // or opening and one resend make 2.
    EXPECT_EQ(RequestsTo(path).size(), path == kCategoryAdd ? 4u : 2u) << "sent again once";
    ASSERT_EQ(RequestsTo(kWorldAdd).size(), path == kWorldAdd ? 2u : 1u);
    // The last opening, as there are two when the opening is the one sent again.
    const int worldKey = std::stoi(*RequestsTo(kWorldOpen).back().Field("world_key"));
    const auto categories = CategoriesOf(worldKey);
    ASSERT_EQ(categories.size(), 3u) << "one world with its three categories";
    for (size_t i = 0; i < categories.size(); ++i) EXPECT_EQ(categories[i].catalog_key, static_cast<int>(2 + i));
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

TEST_F(MakeWorldTest, ARefusedSecondCategoryIsTheFirstOneTheRetryAdds) {
  UI::UI_Page_MakeWorld_Introduce* page = ToIntroduceStep("두 번째 장소", {2}, "장소가 늦게 생기는 세계");
  ASSERT_NE(page, nullptr);
  // The test answers the category requests itself: the second one is refused once.
  auto calls = std::make_shared<int>(0);
  server().AddRoute("POST", kCategoryAdd, [calls](const backend::RecordedRequest&) {
    // The first call is accepted, the second refused, and the later ones, those of the retry, are
    // accepted again.
    const bool refuse = ++*calls == 2;
    return backend::Reply{200, refuse ? kRefused : R"({"result":{"err":0,"msg":"success"}})",
                          "application/json; charset=utf-8"};
  });
  ForgetRequests();
  TapNode(page->topBar->btnNext);
  // The back key does nothing while the creation runs.
  host().PressBack();
  ASSERT_TRUE(WaitForQuietWire("the refused category"));
  EXPECT_EQ(CurrentStateName(), "StateMakeWorld_Introduce");
  // Looks at the text and not just at the popup, because the refusal itself may be shown in a
  // popup of the same class.
  EXPECT_EQ(ShownPopup<UI::UI_Popup_Common_A>() != nullptr &&
                ShownPopup<UI::UI_Popup_Common_A>()->txtContents->text == TxtMgr::Get("Alert_MakeWorld_Complete_Desc"),
            false)
      << "no completion after a refusal";
  // The first category and the refused one. The third must not be tried after a refusal, or the
  // order would have a gap.
  EXPECT_EQ(RequestsTo(kCategoryAdd).size(), 2u);
  EXPECT_TRUE(RequestsTo(kWorldOpen).empty());
  Confirm();

  ASSERT_TRUE(CompleteAndClosePopup(page));
  EXPECT_TRUE(RequestsTo(kWorldAdd).empty());
  std::vector<std::string> kinds;
  // The categories are read from the requests, since the test's own route answers them and the
  // backend stores none.
  for (const auto& r : RequestsTo(kCategoryAdd)) kinds.push_back(r.Field("catalog_key").value_or("?"));
  EXPECT_EQ(kinds, (std::vector<std::string>{"3", "4"})) << "only the missing categories";
  EXPECT_EQ(RequestsTo(kWorldOpen).size(), 1u);
  EXPECT_TRUE(WaitForState("StateWorldHome"));
}

// ---- a kill while the world is made -----------------------------------------------------------------

// The client ended at once while the server works on one of the creation's requests, then started again over the
// same backend and preferences: the user walks the wizard again with the same name and completes it.
class MakeWorldKillTest : public MakeWorldTest {
 protected:
  void BootClient() override { BootRelaunchable(Who::SampleUser, WithPreference("Tutorial", 1)); }
  // Frames run until the server holds the nth request to path; the client is ended before it hears the answer,
  // and started again once the server has applied the request all the same.
  bool KillAtRequest(const std::string& path, size_t nth) {
    // Frames run without waiting for answers on the wire, so that the kill comes while the server holds it.
    if (!host().WaitFor([&] { return CountTo(path) >= nth; })) {
      ADD_FAILURE() << "request " << nth << " to " << path << " never went out";
      return false;
    }
    // If the answer had already gone out, the kill would come too late and the case would prove
    // nothing.
    EXPECT_FALSE(Answered(path, nth)) << "killed while the server holds the request";
    // The waiting runs between the end of the old client and the start of the new one. It polls
    // 500 times at 10 ms, five seconds at most, far longer than the 0.3 s by which the tests delay
    // the request. It sleeps in real time, as no client is there to run frames.
    KillAndBoot(Who::SampleUser, WithPreference("Tutorial", 1), [&] {
      for (int i = 0; i < 500 && !Answered(path, nth); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      EXPECT_TRUE(Answered(path, nth)) << "the server never applied it";
    });
    ServePictures();
    // Any failure recorded so far in the test makes this false, not just one from this helper.
    return !HasFailure();
  }
  size_t CountTo(const std::string& path) {
    size_t n = 0;
    for (const auto& r : server().Requests()) n += r.path == path;
    return n;
  }
  // Counts from 1. A reply status of 0 marks a request the server has recorded but not yet
  // answered. When fewer than nth requests went to the path, the answer is false.
  bool Answered(const std::string& path, size_t nth) {
    size_t n = 0;
    for (const auto& r : server().Requests())
      if (r.path == path && ++n == nth) return r.replyStatus != 0;
    return false;
  }
  // The keys of the user's own worlds of that name.
  std::vector<int> WorldsNamed(const std::string& name) {
    auto keys = std::make_shared<std::vector<int>>();
    const int userKey = server().FindAccount(kSampleNickname)->userKey;
    ShopRequests::ReqWorldViewList_UserKey(userKey, 0, true, 1, 200, [keys, name](const WorldViewList_Ack& ack) {
      for (const auto& w : ack.worldlist.data)
        if (w.title == name) keys->push_back(w.world_key);
    });
    EXPECT_TRUE(WaitForQuietWire("the user's worlds"));
    return *keys;
  }
};

// Each row kills the client at another point, and all must end alike: one world, three categories
// in order, one opening in the completing run, and nothing left in the preferences.
TEST_F(MakeWorldKillTest, AKillAtEachRequestEndsAfterTheRetryInOneWholeOpenedWorld) {
  struct Case {
    const char* name;
    const char* path;
    size_t nth;
  } const cases[] = {
      {"the world", kWorldAdd, 1},
      {"the first category", kCategoryAdd, 1},
      {"the second category", kCategoryAdd, 2},
      {"the third category", kCategoryAdd, 3},
      {"the opening", kWorldOpen, 1},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round needs a name of its own, since the worlds of the earlier rounds stay on the same
    // backend.
    const std::string name = "끊겼던 세계 " + std::to_string(++n);
    UI::UI_Page_MakeWorld_Introduce* page = ToIntroduceStep(name, {1}, "다시 켜도 이어지는 곳");
    ASSERT_NE(page, nullptr);
    // The nth request is counted from here, so that it means the nth of this creation.
    ForgetRequests();
    // Each request of this kind waits on the server, so that the kill comes while the server holds it.
    server().SetFault(c.path, backend::Fault{backend::Fault::Delay, 200, "", 0.3, -1});
    TapNode(page->topBar->btnNext);
    // The completion popup stands between the categories and the opening.
    if (std::string(c.path) == kWorldOpen) {
      // The opening is sent only after the popup is closed, so in this row it must be closed
      // before there is a request to kill at.
      ASSERT_TRUE(RunUntil([this] { return ShownPopup<UI::UI_Popup_Common_A>() != nullptr; }, "the popup"));
      Confirm();
    }
    ASSERT_TRUE(KillAtRequest(c.path, c.nth));
    // The delay would otherwise slow down the requests of the new client as well.
    server().ClearFaults();

    // Started again: the same name is the user's own to finish, and completing finishes that world.
    page = ToIntroduceStep(name, {1}, "다시 켜도 이어지는 곳");
    // The page is the new client's; the pointer from before the kill must not be used any more.
    ASSERT_NE(page, nullptr) << "the name of the world made is not refused";
    ASSERT_TRUE(CompleteAndClosePopup(page));
    ASSERT_TRUE(WaitForState("StateWorldHome"));
    // Holds even when the kill came at the world request, whose answer the client never heard: it
    // must find its world before completing, and not send the request again.
    EXPECT_TRUE(RequestsTo(kWorldAdd).empty()) << "no second world is made";
    const std::vector<int> worlds = WorldsNamed(name);
    ASSERT_EQ(worlds.size(), 1u) << "one world";
    const auto categories = CategoriesOf(worlds.front());
    ASSERT_EQ(categories.size(), 3u) << "with its three categories";
    for (size_t i = 0; i < categories.size(); ++i) EXPECT_EQ(categories[i].catalog_key, static_cast<int>(2 + i));
    const auto opened = RequestsTo(kWorldOpen);
    // Also in the row of the opening, where the server had already opened the world for the killed
    // client: the new one sends it again and is not refused.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().Field("world_key"), std::to_string(worlds.front()));
    EXPECT_EQ(
        std::dynamic_pointer_cast<WorldCommonStateParam>(Current<GameState::StateWorldHome>()->StateParam)->worldKey,
        worlds.front())
        << "opened on its home";
    // The client keeps a name under a key that ends in the user's key, to recognise its unfinished
    // world. Left behind, it could be taken for a world still to be finished.
    EXPECT_FALSE(platform::Runtime::Instance().prefs().HasKey(
        "MakeWorld_Made_Name_" + std::to_string(server().FindAccount(kSampleNickname)->userKey)))
        << "nothing kept once opened";
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

}  // namespace

namespace {

// A step left while its request is out: the late reply reaches nothing that is gone.
TEST_F(MakeWorldTest, AStepLeftWithARequestOutHearsNothingOfIt) {
  // One row a request that is still out when its step goes away: one from a tap, one the image
  // step sends as it opens.
  struct Case {
    const char* name;
    const char* path;
  } const cases[] = {
      {"the duplicate check", kTitleCheck},
      {"the illustration list", "/api/illustlist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI::UI_Page_MakeWorld_Name* page = OpenWizard();
    ASSERT_NE(page, nullptr);
    // Delays a single reply by 0.3 s, long enough to leave the step before it comes.
    server().SetFault(c.path, backend::Fault{backend::Fault::Delay, 200, "", 0.3, 1});
    if (std::string(c.path) == kTitleCheck) {
      TypeName(page, "늦게 오는 답");
      // Tapped here and not through CheckName, which would wait until the reply is in. For the
      // same reason the other row does not use Next.
      TapNode(page->contents->btnCheck);
    } else {
      // In this row the check itself is not delayed, so it can run to its end as usual.
      CheckName(page, "늦게 오는 목록");
      Confirm();
      TapNode(page->topBar->btnNext);
      ASSERT_TRUE(RunUntil([this] { return CurrentStateName() == "StateMakeWorld_Image" && !gm().IsChanging(); },
                           "the image step"));
    }
    // Leaves while the request is still out, which is the point of the test.
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
    ASSERT_TRUE(WaitForQuietWire("the late reply"));
    // Waiting for the wire brings the reply in; the frames give a callback that wrongly survived
    // the chance to show its popup.
    host().RunFrames(3);
    EXPECT_EQ(TitlePopupText(), "") << "no popup of a step that is gone";
    server().ClearFaults();
  }
}

TEST_F(MakeWorldTest, ANextButtonShownDisabledTakesNoAction) {
  UI::UI_Page_MakeWorld_Image* page = ToImageStep("눌리지 않는 다음");
  ASSERT_NE(page, nullptr);
  ASSERT_FALSE(page->IsNextActive());
  ForgetRequests();
  // The tap itself must succeed, or TapNode would fail the test: the button takes it even in its
  // disabled look, and it is the step that has to ignore it.
  TapNode(page->topBar->btnNext);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(CurrentStateName(), "StateMakeWorld_Image");
  // The tag list is the first thing the image step asks for on its way forward, so its absence
  // shows that nothing was started.
  EXPECT_TRUE(RequestsTo(kTagList).empty());
}

}  // namespace

namespace {

TEST_F(MakeWorldTest, TagNamesGoOutInPrintableAsciiWhateverTheyHold) {
  // The tag list answers names with a quote, a backslash, a control character and Hangul.
  server().AddRoute("POST", kTagList, [](const backend::RecordedRequest&) {
    // The raw strings leave the escapes for the JSON parser. Parsed, the first name holds two
    // quotes and the second one a backslash and a control character.
    return backend::Reply{200, R"({"result":{"err":0,"msg":""},"tag_list":[)"
                               R"({"c_world_tag_key":5,"tag_nm":"\"따옴표\""},)"
                               R"({"c_world_tag_key":9,"tag_nm":"역\\슬래시\u0001"}]})"};
  });
  UI::UI_Page_MakeWorld_Introduce* page = ToIntroduceStep("이름표의 세계", {9, 5}, "이상한 태그들");
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(CompleteAndClosePopup(page));
  EXPECT_EQ(RequestsTo(kWorldAdd).front().Field("tag"),
            R"([{"c_world_tag_key":9,"tag_nm":"\uC5ED\\\uC2AC\uB798\uC2DC\u0001"},)"
            R"({"c_world_tag_key":5,"tag_nm":"\"\uB530\uC634\uD45C\""}])")
      << "in slot order: 9 was chosen first";
}

TEST_F(MakeWorldTest, CancellingLeavesForTheOpenerFromTheFirstStepAndForTheMainScreenLater) {
  // One row for each answer and starting step. The wizard is opened from the main screen here, so
  // both rows with yes end there.
  struct Case {
    const char* name;
    bool fromLaterStep;
    bool yes;
    const char* after;
  } const cases[] = {
      {"step 1, no", false, false, "StateMakeWorld_Name"},
      {"step 1, yes", false, true, "StateMain"},
      {"step 2, yes", true, true, "StateMain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The two helpers return different page types, so one is cast to the common base to give the
    // conditional a single type.
    UI::UI_Page_MakeWorld_Step* page =
        c.fromLaterStep ? static_cast<UI::UI_Page_MakeWorld_Step*>(ToImageStep("그만두는 세계")) : OpenWizard();
    ASSERT_NE(page, nullptr);
    TapNode(page->topBar->btnBack);
    AnswerYesNo(c.yes);
    // For the answer no the expected state is already current, and waiting for it would pass at
    // once. Settling first lets a wrong departure show.
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(WaitForState(c.after));
    EXPECT_EQ(gm().FindState<StateMakeWorld_Name>(true) != nullptr, !c.yes);
    // Only after a no is the wizard still open, and it must be left before the next case opens it
    // again.
    if (!c.yes) {
      gm().PopStateAsync();
      ASSERT_TRUE(WaitForState("StateMain"));
    }
  }
}

}  // namespace
