/*
 * Drives the photo card screen against a test backend and a local gallery. SetUp boots the app
 * with the content tables, OpenCard pushes the state and returns its page, and the tests then call
 * the page's click handlers or tap popup buttons. Results are read from the cells and text boxes,
 * the recorded requests and the files in the album. Replies are swapped with SetFault, which has
 * to happen before the action that sends the request.
 */
#include "aiimage/state_ai_image_photo_card.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "aiimage/ai_image_photo_card_state_param.h"
#include "aiimage/ui_contents_overlay_text.h"
#include "aiimage/ui_contents_photo_card.h"
#include "aiimage/ui_contents_unit_photocard.h"
#include "aiimage/ui_page_ai_image_photocard.h"
#include "aiimage/ui_photo_card_input_text.h"
#include "app/controls/zr_input_field.h"
#include "app/host/game_manager.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_b.h"
#include "backend/server/backend.h"
#include "content/assets/asset_info.h"
#include "content/assets/asset_manager.h"
#include "content/config/contents_config.h"
#include "content/tables/data_manager.h"
#include "content/texts/txt_mgr.h"
#include "platform/ads/ads.h"
#include "platform/device/gallery.h"
#include "platform/image/image_decoder.h"
#include "platform/runtime/runtime.h"
#include "services/agents/google_mobile_ads_agent.h"
#include "services/utilities/utilities.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using GameState::StateAIimagePhotoCard;
using UI::UI_Contents_Overlay_Text;
using UI::UI_ContentsUnit_Photocard;
using UI::UI_Page_AIimage_Photocard;

// The designs of the fixture table: 1 free, 2 by an ad, 3 to 5 for coins; the sample user holds 3.
constexpr int32_t kAdsDesign = 2;
constexpr int32_t kBoughtDesign = 3;
constexpr int32_t kCoinDesign = 4;

// One flat value, 200 in each of the 64 * 64 * 3 = 12288 bytes, so that a pixel of the portrait in
// a saved card can be told from the white frame at 255.
std::shared_ptr<platform::Texture> Portrait() {
  auto t = std::make_shared<platform::Texture>();
  t->width = 64, t->height = 64, t->format = platform::Texture::Format::RGB24;
  t->pixels.assign(64 * 64 * 3, 200);
  return t;
}

class StateAIimagePhotoCardTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override { BootCard(); }
  // The gallery is set through a static call and would otherwise outlast the test that made it.
  void TearDown() override { Utilities::SetGallery(nullptr); }

  // Kept apart from SetUp so that a test can start over halfway, as the purchase test does for its
  // second case. Each call installs a new gallery object.
  void BootCard() {
    ASSERT_TRUE(BootWithContentTables(Who::SampleUser));
    gallery = std::make_shared<platform::LocalGallery>();
    gallery->albumsFolder = platform::Runtime::Instance().persistentDataPath() / "test-gallery";
    Utilities::SetGallery(gallery);
    gm().LoadToastMessage();
  }

  // Earlier requests are forgotten first, so request counts in a test cover this visit alone.
  // Returns null when the card did not become the current state, which is why callers assert on
  // the result before using it.
  UI_Page_AIimage_Photocard* OpenCard() {
    ForgetRequests();
    auto param = std::make_shared<AIimagePhotoCardStateParam>();
    param->task_id = 42;
    param->texture = Portrait();
    param->url = "http://127.0.0.1/ai/42_0.png";
    param->senderState = gm().CurrentState()->weak_from_this();
    gm().PushStateAsync<StateAIimagePhotoCard>(param);
    EXPECT_TRUE(WaitForState("StateAIimagePhotoCard"));
    Settle();
    auto* state = Current<StateAIimagePhotoCard>();
    return state ? state->uiPhotoCard() : nullptr;
  }
  // Cells without data are passed over; null means that no cell shows the design.
  UI_ContentsUnit_Photocard* Cell(UI_Page_AIimage_Photocard& page, int32_t id) {
    for (UI_ContentsUnit_Photocard* cell : page.Cells())
      if (cell->Data && cell->Data->id == id) return cell;
    return nullptr;
  }
  // A popup that was loaded once can still be found after it is hidden, so it counts as open only
  // while active in the hierarchy. A null result therefore means "not on screen".
  UI::UI_Popup_Common_B* YesNo() {
    auto* p = gm().GetUILoaded<UI::UI_Popup_Common_B>();
    return p && p->gameObject().activeInHierarchy() ? p : nullptr;
  }
  UI::UI_Popup_Common_AB* OnlyTitle() {
    auto* p = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    return p && p->gameObject().activeInHierarchy() ? p : nullptr;
  }
  // Settles after the tap, so whatever the button started has had time to finish on return. The
  // assertion ends this helper only; the calling test runs on.
  void Press(platform::Button* button) {
    ASSERT_TRUE(button);
    host().Tap(&button->gameObject());
    Settle();
  }
  // Counts the boxes the user added: a design brings texts of its own into the same list, and
  // those report IsPhotoCard.
  size_t UserBoxes(const UI_Page_AIimage_Photocard& page) {
    size_t n = 0;
    for (UI_Contents_Overlay_Text* box : page.OverayTextList()) n += box->IsPhotoCard() ? 0 : 1;
    return n;
  }
  // Takes the same way as a user: open the input, fill it, confirm. Blank text is passed on as it
  // is, so the page decides what becomes of it.
  void AddText(UI_Page_AIimage_Photocard& page, const std::string& text) {
    page.OnClickAddText();
    page.contentsTextInput->inputText->SetText(text);
    page.contentsTextInput->OnClickCompleteText();
    host().RunFrames(2);
  }
  // The folder may not exist before the first save, and iterating a missing directory would throw.
  // The order of the entries is unspecified, so callers must not take the first file for the
  // oldest.
  std::vector<std::filesystem::path> Files() {
    std::vector<std::filesystem::path> out;
    const auto album = gallery->AlbumFolder(UI_Page_AIimage_Photocard::kAlbum);
    if (std::filesystem::exists(album))
      for (const auto& e : std::filesystem::directory_iterator(album)) out.push_back(e.path());
    return out;
  }
  static std::string Bytes(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are on platforms that translate line ends, which would
    // damage a PNG.
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::shared_ptr<platform::LocalGallery> gallery;
};

TEST_F(StateAIimagePhotoCardTest, OpensWithTheBackendsUnlocksAndTheFirstDesignChosen) {
  UI_Page_AIimage_Photocard* page = OpenCard();
  ASSERT_NE(page, nullptr);
  const std::vector<backend::RecordedRequest> lists = RequestsTo("/api/item/buylist");
  // The order matters as well as the count: OnLoad awaits the ad list before it asks for the paid
  // one.
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0].fields, (backend::FormFields{{"item_type", "17"}}));
  EXPECT_EQ(lists[1].fields, (backend::FormFields{{"item_type", "18"}}));
  ASSERT_NE(page->SelectedUnit(), nullptr);
  EXPECT_EQ(page->SelectedUnit()->Data->id, 1);
  ASSERT_NE(page->PhotoCard(), nullptr);
  EXPECT_EQ(page->PhotoCard()->imgPhoto->texture->width, 64);
  EXPECT_FALSE(page->PhotoCard()->btnWatermark->gameObject().activeSelf());

  struct Case {
    int32_t id;
    bool ads, coin;
  };
  // The expected marks per cell. Design 3 costs coins, yet shows neither mark because the backend
  // lists it as bought; design 4 is not listed and keeps its coin mark.
  for (const Case& c : {Case{1, false, false}, Case{kAdsDesign, true, false}, Case{kBoughtDesign, false, false},
                        Case{kCoinDesign, false, true}}) {
    SCOPED_TRACE(c.id);
    UI_ContentsUnit_Photocard* cell = Cell(*page, c.id);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->objAds->activeSelf(), c.ads);
    EXPECT_EQ(cell->objCoin->activeSelf(), c.coin);
    EXPECT_EQ(cell->objSelected->activeSelf(), c.id == 1);
    EXPECT_EQ(cell->txtName->text, TxtMgr::Get("Photocard_Name_" + std::to_string(c.id)));
  }
}

TEST_F(StateAIimagePhotoCardTest, ARefusedListLeavesItsDesignsLockedAndTheScreenStillOpens) {
  // The call itself succeeds with status 200 and the refusal sits in the body as err 1, so
  // MarkBought passes the ok() test and stops at the err test. The fault covers the path, and thus
  // both item kinds.
  server().SetFault("/api/item/buylist", {backend::Fault::Status, 200, R"({"result":{"err":1,"msg":""}})"});
  UI_Page_AIimage_Photocard* page = OpenCard();
  ASSERT_NE(page, nullptr);
  server().ClearFaults();
  UI_ContentsUnit_Photocard* bought = Cell(*page, kBoughtDesign);
  ASSERT_NE(bought, nullptr);
  // Design 3 is one the sample user holds, so a false flag here comes from the refused list and
  // not from the table's normal state.
  EXPECT_FALSE(bought->Data->isPaid);
  EXPECT_TRUE(bought->objCoin->activeSelf());
  // Held by the backend, it is unlocked again on the next visit.
  if (OnlyTitle()) OnlyTitle()->Hide();
  if (auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>()) popup->Hide();
  page->OnClickUnit(*bought);
  EXPECT_TRUE(page->PhotoCard()->btnWatermark->gameObject().activeSelf());
}

TEST_F(StateAIimagePhotoCardTest, ALockedDesignPreviewsButTextSaveAndWatermarkAskForTheUnlock) {
  UI_Page_AIimage_Photocard* page = OpenCard();
  ASSERT_NE(page, nullptr);
  UI_ContentsUnit_Photocard* coin = Cell(*page, kCoinDesign);
  ASSERT_NE(coin, nullptr);
  page->OnClickUnit(*coin);
  // The locked design is selected all the same; what shows the lock on the card is the watermark
  // button, not a refused selection.
  EXPECT_EQ(page->SelectedUnit(), coin);
  ASSERT_TRUE(page->PhotoCard()->btnWatermark->gameObject().activeSelf());
  using Action = void (UI_Page_AIimage_Photocard::*)();
  // Three entry points with the same signature, run in turn on one page. Each must raise the price
  // popup anew, so answering No may not leave anything behind that lets the next action through.
  for (Action act : {&UI_Page_AIimage_Photocard::OnClickAddText, &UI_Page_AIimage_Photocard::OnClickSave,
                     &UI_Page_AIimage_Photocard::OnClickPhotoCard}) {
    (page->*act)();
    host().RunFrames(2);
    ASSERT_NE(YesNo(), nullptr);
    EXPECT_EQ(YesNo()->Title()->text, TxtMgr::Get("Popup_buy_Photocard_1", 50));
    Press(YesNo()->btnNo);
    // The text input must stay closed after the refusal, which matters above all for
    // OnClickAddText, the action that would open it.
    EXPECT_FALSE(page->contentsTextInput->gameObject().activeSelf());
  }
  // The save stopped before it asked for the gallery, and No sent no purchase.
  EXPECT_EQ(gallery->writePermissionRequests, 0);
  EXPECT_TRUE(RequestsTo("/api/item/buy").empty());

  // The same action on an ad design leads to a different popup, so the question depends on the
  // kind of the selected design.
  page->OnClickUnit(*Cell(*page, kAdsDesign));
  page->OnClickAddText();
  host().RunFrames(2);
  ASSERT_NE(YesNo(), nullptr);
  EXPECT_EQ(YesNo()->Title()->text, TxtMgr::Get("Popup_Ads_Photocard_1"));
}

// A purchase unlocks the design only on the server's word; too few coins leave it locked.
TEST_F(StateAIimagePhotoCardTest, BuyingUnlocksOnlyWhatTheServerSold) {
  struct Case {
    const char* name;
    std::string reply;
    bool unlocked;
  };
  const Case cases[] = {
      {"too few coins", R"({"result":{"err":72,"msg":""}})", false},
      {"sold", R"({"result":{"err":0,"msg":""},"coin":77,"energy":3})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp has already booted for the first case. The second one boots again so that it does not
    // start from the page, popups and requests of the first.
    if (&c != &cases[0]) BootCard();
    UI_Page_AIimage_Photocard* page = OpenCard();
    ASSERT_NE(page, nullptr);
    UI_ContentsUnit_Photocard* coin = Cell(*page, kCoinDesign);
    page->OnClickUnit(*coin);
    server().SetFault("/api/item/buy", {backend::Fault::Status, 200, c.reply});
    // Read before the purchase: a refused one must leave exactly this amount, while a sold one
    // takes the 77 from the reply and not a sum computed on the client.
    const int coinsBefore = world().Coin();
    page->OnClickPhotoCard();
    host().RunFrames(2);
    ASSERT_NE(YesNo(), nullptr);
    // Tapped directly instead of through Press, which would settle and let the purchase finish.
    // The second call below has to come while the first is still out.
    host().Tap(&YesNo()->btnYes->gameObject());
    // A second purchase while the first is out sends nothing.
    page->BuyPhotocard(coin->Data, nullptr);
    ASSERT_TRUE(WaitForRequest("/api/item/buy"));
    // Waiting for the first request is not enough: a wrongly sent second one needs time to be
    // recorded before the count of 1 means anything.
    ASSERT_TRUE(WaitForQuietWire("the purchase"));
    Settle();
    server().ClearFaults();
    EXPECT_EQ(RequestsTo("/api/item/buy").size(), 1u);
    EXPECT_EQ(Field("/api/item/buy", "item_key"), "5004");
    EXPECT_EQ(coin->Data->isPaid, c.unlocked);
    EXPECT_EQ(coin->objCoin->activeSelf(), !c.unlocked);
    EXPECT_EQ(page->PhotoCard()->btnWatermark->gameObject().activeSelf(), !c.unlocked);
    EXPECT_EQ(world().Coin(), c.unlocked ? 77 : coinsBefore);
  }
}

TEST_F(StateAIimagePhotoCardTest, TenTextsOfTheUsersOwnAtMostTheDesignsNotCounted) {
  UI_Page_AIimage_Photocard* page = OpenCard();
  ASSERT_NE(page, nullptr);
  // Taken before any text is added, as the limit concerns the user's texts alone. With one design
  // text, the list may grow to 1 + 10 = 11 boxes.
  const size_t designBoxes = page->OverayTextList().size();
  ASSERT_GE(designBoxes, 1u) << "the first design places a text of its own";
  for (int i = 0; i < 10; ++i) AddText(*page, "글 " + std::to_string(i));
  EXPECT_EQ(UserBoxes(*page), 10u);
  // The tenth text must still pass without the notice; the limit shows at the next attempt, below.
  EXPECT_EQ(OnlyTitle(), nullptr);
  // The eleventh attempt is turned down when the button is pressed, so the notice appears and the
  // input never opens.
  page->OnClickAddText();
  host().RunFrames(2);
  ASSERT_NE(OnlyTitle(), nullptr);
  EXPECT_EQ(OnlyTitle()->TxtContents()->text, TxtMgr::Get("Popup_TextBox_Count"));
  EXPECT_FALSE(page->contentsTextInput->gameObject().activeSelf());
  EXPECT_EQ(page->OverayTextList().size(), designBoxes + 10);
}

TEST_F(StateAIimagePhotoCardTest, ABlankEntryDeletesTheSelectedTextOrAddsNothing) {
  UI_Page_AIimage_Photocard* page = OpenCard();
  ASSERT_NE(page, nullptr);
  // Spaces alone count as blank. No box is selected here, so confirming has nothing to delete and
  // adds nothing.
  AddText(*page, "   ");
  EXPECT_EQ(UserBoxes(*page), 0u);
  AddText(*page, "안녕 🌙");
  ASSERT_EQ(UserBoxes(*page), 1u);
  UI_Contents_Overlay_Text* box = page->OverayTextList().back();
  EXPECT_EQ(box->text, "안녕 🌙");
  EXPECT_EQ(box->TextMesh()->alignment, platform::Text::kAlignCenter);
  page->OnClick_OverayText(*box);
  EXPECT_EQ(page->SelectedOverayText(), box);
  EXPECT_TRUE(box->ObjOutline()->activeSelf());
  // Modifying loads the box's text into the same input that adding uses, and confirming then
  // applies to this box. The emoji has to survive the trip through the input unchanged.
  page->OnClickModify_OverayText(*box);
  EXPECT_EQ(page->contentsTextInput->inputText->Text(), "안녕 🌙");
  // A line break between spaces is still blank. Confirming removes the box, so the pointer must
  // not be followed after this; the checks below ask the page instead.
  page->contentsTextInput->inputText->SetText(" \n ");
  page->contentsTextInput->OnClickCompleteText();
  host().RunFrames(2);
  EXPECT_EQ(UserBoxes(*page), 0u);
  EXPECT_EQ(page->SelectedOverayText(), nullptr);
}

TEST_F(StateAIimagePhotoCardTest, SwitchingDesignsKeepsTheUsersTextsAndReplacesTheDesignsOwn) {
  UI_Page_AIimage_Photocard* page = OpenCard();
  ASSERT_NE(page, nullptr);
  AddText(*page, "내 글");
  // A new text goes to the end of the list, so back() is the one just added.
  UI_Contents_Overlay_Text* mine = page->OverayTextList().back();
  // A copy, because switching designs changes the page's own list. The later "after" is a
  // reference to that list in its new state.
  const std::vector<UI_Contents_Overlay_Text*> before = page->OverayTextList();
  page->OnClickUnit(*Cell(*page, kBoughtDesign));
  host().RunFrames(2);
  const std::vector<UI_Contents_Overlay_Text*>& after = page->OverayTextList();
  EXPECT_EQ(std::count(after.begin(), after.end(), mine), 1);
  // The old design boxes may be destroyed by now, so they are compared as addresses and not
  // dereferenced.
  for (UI_Contents_Overlay_Text* old : before)
    if (old != mine) {
      EXPECT_EQ(std::count(after.begin(), after.end(), old), 0);
    }
  size_t own = 0;
  for (UI_Contents_Overlay_Text* box : after) own += box->IsPhotoCard() ? 1 : 0;
  // The design texts in the list are exactly as many as the new card brought, so none is left over
  // and none was added twice.
  EXPECT_EQ(own, page->PhotoCard()->OverayText().size());
  // The new card has to take the first place among its siblings, ahead of the text the user kept;
  // appended at the end, it would follow that text.
  EXPECT_EQ(page->PhotoCard()->gameObject().GetSiblingIndex(), 0);
  EXPECT_FALSE(page->PhotoCard()->btnWatermark->gameObject().activeSelf()) << "design 3 is held";
}

TEST_F(StateAIimagePhotoCardTest, TheSavedCardIs900By1200WithAlphaAndNoSelectionOutline) {
  UI_Page_AIimage_Photocard* page = OpenCard();
  ASSERT_NE(page, nullptr);
  AddText(*page, "저장");
  UI_Contents_Overlay_Text* box = page->OverayTextList().back();
  std::vector<std::string> pictures;
  size_t saved = 0;
  // Two saves of the same card, first without and then with the text selected. The selection
  // outline is the intended difference on screen, and the files must not show it.
  for (bool selected : {false, true}) {
    if (selected) page->OnClick_OverayText(*box);
    ASSERT_EQ(box->ObjOutline()->activeSelf(), selected);
    page->OnClickSave();
    ASSERT_TRUE(RunUntil([page] { return !page->IsSaving(); }, "the save's end"));
    EXPECT_EQ(testhost::ToastsShown(host(), 120), (std::vector<std::string>{TxtMgr::Get("Complete_Download_Image")}));
    // Each save has to add a file of its own: 1 after the first round, 2 after the second. A save
    // that overwrote the earlier one would fail here.
    ASSERT_EQ(Files().size(), ++saved);
  }
  for (const auto& f : Files()) pictures.push_back(Bytes(f));
  // One request for each of the two saves.
  EXPECT_EQ(RequestsTo("/api/ardeo/promptlist").size(), 2u);
  for (const std::string& png : pictures) {
    ASSERT_GT(png.size(), 26u);
    // In a PNG the signature takes 8 bytes, the header chunk's length and type 8 more, width and
    // height another 8, and the bit depth one. That puts the colour type at index 25, where 6
    // means RGB with alpha.
    EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(png[25])), 6) << "a PNG with an alpha channel";
    std::optional<platform::Texture> decoded = platform::DecodeImage(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 900);
    EXPECT_EQ(decoded->height, 1200);
    // The portrait fills the card inside the design's frame; the frame of the first design is white.
    const size_t channels = static_cast<size_t>(decoded->Channels());
    // Reads the first channel of a pixel, with rows stored one after another: at(200, 300) starts
    // at (300 * 900 + 200) * channels, that is 270200 * channels.
    auto at = [&](size_t x, size_t y) { return decoded->pixels[(y * 900 + x) * channels]; };
    EXPECT_EQ(at(200, 300), 200) << "the portrait";
    EXPECT_EQ(at(10, 10), 255) << "the frame";
  }
  // Decoded pixels are compared, not file bytes, so the result does not hang on how the files were
  // encoded. Swapping the two files changes nothing either, which suits the unspecified order of
  // Files().
  EXPECT_EQ(platform::DecodeImage(pictures[0])->pixels, platform::DecodeImage(pictures[1])->pixels)
      << "the outline of the selected text is not drawn";
  // The capture canvas is shared through the game manager, so a save has to switch it off and
  // clear away what it placed there, or the next capture would start with leftovers.
  EXPECT_FALSE(gm().ObjCanvasForCapture()->activeSelf());
  EXPECT_EQ(gm().ObjCanvasForCapture()->childCount(), 1u) << "only its camera stays";
}

TEST_F(StateAIimagePhotoCardTest, LeavingAsksFirstAndYesReturnsToTheOpener) {
  // Noted before the card is pushed; afterwards the current state is the card itself.
  const std::string opener = CurrentStateName();
  UI_Page_AIimage_Photocard* page = OpenCard();
  ASSERT_NE(page, nullptr);
  auto* state = Current<StateAIimagePhotoCard>();
  state->Back();
  ASSERT_NE(YesNo(), nullptr);
  EXPECT_EQ(YesNo()->Title()->text, TxtMgr::Get("Popup_Quit_Photocard"));
  // No closes the popup and keeps the state, and the second Back below must be able to ask again.
  Press(YesNo()->btnNo);
  EXPECT_EQ(CurrentStateName(), "StateAIimagePhotoCard");
  state->Back();
  Press(YesNo()->btnYes);
  EXPECT_TRUE(WaitForState(opener));
}

}  // namespace

namespace {

// Without the write permission nothing is captured or written; the popup offers the settings page, or tells that
// it cannot be opened.
TEST_F(StateAIimagePhotoCardTest, ARefusedPermissionWritesNothingAndOffersTheSettings) {
  struct Case {
    bool canOpenSettings;
    int settingsOpened;
    std::vector<std::string> toasts;
  };
  // With the settings page available it opens once and no toast appears; without it the count
  // stays 0 and the toast reports the failure.
  const Case cases[] = {{true, 1, {}}, {false, 0, {TxtMgr::Get("Toast_Error_Device_Settings")}}};
  UI_Page_AIimage_Photocard* page = OpenCard();
  ASSERT_NE(page, nullptr);
  gallery->writeAnswerWhenAsked = platform::GalleryPermission::Denied;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.canOpenSettings);
    gallery->canOpenSettings = c.canOpenSettings;
    // Both cases share one gallery and one page, so the counter starts from zero in each round.
    gallery->settingsOpened = 0;
    page->OnClickSave();
    ASSERT_TRUE(RunUntil([page] { return !page->IsSaving(); }, "the save's end"));
    ASSERT_NE(OnlyTitle(), nullptr);
    EXPECT_EQ(OnlyTitle()->TxtContents()->text, TxtMgr::Get("Desc_Gallery_Permission_Denied"));
    Press(OnlyTitle()->btnYes);
    EXPECT_EQ(gallery->settingsOpened, c.settingsOpened);
    EXPECT_EQ(testhost::ToastsShown(host(), 120), c.toasts);
  }
  EXPECT_TRUE(gallery->saved.empty());
  // The prompt list request belongs to a save that goes ahead; a refused permission ends the save
  // before it is sent.
  EXPECT_TRUE(RequestsTo("/api/ardeo/promptlist").empty());
}

}  // namespace

namespace {

// The ad design unlocks at once when the ad flow obtained it, and stays locked when the ad paid nothing.
TEST_F(StateAIimagePhotoCardTest, AnAdDesignUnlocksOnlyWhenTheAdFlowObtainsIt) {
  struct Case {
    platform::AdOutcome outcome;
    bool unlocked;
  };
  // Stands in for the ad service and lets each round choose how the ad ends. It is installed
  // through a static call and taken out again at the end of the test.
  auto ads = std::make_shared<platform::LocalMobileAds>();
  GoogleMobileAdsAgent::SetMobileAds(ads);
  AssetManager::Instance().AddEmbeddedBytes(
      AdUnitSettings::kAssetName,
      R"({"AOS_App_Reward_Unit": "aos-reward", "Second_AOS_Reward_Unit": "Rewarded_Android"})");
  AssetInfo::Instance().LoadResourceList();
  gm().GetContentsConfig()->config.isShowAdsGoogleReward = true;
  // The replies fit together as one view: the count stands at 2 of 3 before the ad, and the watch
  // reply reports 3.
  server().SetFault("/api/ads/watchcount",
                    {backend::Fault::Status, 200, R"({"result":{"err":0},"status":0,"view_cnt":2,"ad_count":3})"});
  server().SetFault("/api/ads/watch", {backend::Fault::Status, 200, R"({"result":{"err":0},"view_cnt":3})"});
  server().SetFault("/api/item/buy", {backend::Fault::Status, 200, R"({"result":{"err":0},"coin":0,"energy":0})"});
  UI_Page_AIimage_Photocard* page = OpenCard();
  ASSERT_NE(page, nullptr);
  UI_ContentsUnit_Photocard* cell = Cell(*page, kAdsDesign);
  ASSERT_NE(cell, nullptr);
  page->OnClickUnit(*cell);
  // The order is needed: both rounds use the same page and cell, so the unrewarded ad must come
  // first, while the design is still locked. After the rewarded one no unlock popup would be
  // expected.
  for (const Case& c :
       {Case{platform::AdOutcome::ClosedWithoutReward, false}, Case{platform::AdOutcome::Reward, true}}) {
    SCOPED_TRACE(c.unlocked);
    // An agent left by the earlier round is disposed before the new outcome is set. HasInstance is
    // asked first so that Create is not called merely to dispose of the result.
    if (GoogleMobileAdsAgent::HasInstance()) GoogleMobileAdsAgent::Create()->Dispose();
    ads->rewardedOutcome = c.outcome;
    page->OnClickPhotoCard();
    host().RunFrames(2);
    ASSERT_NE(YesNo(), nullptr);
    Press(YesNo()->btnYes);
    AdvanceSeconds(5);
    ASSERT_TRUE(RunUntil([&] { return !gm().OnLoading(); }, "the ad flow's end"));
    // The purchase after the reward is a request of its own: the cover can come down between the two.
    if (c.unlocked) {
      ASSERT_TRUE(RunUntil([&] { return cell->Data->isPaid; }, "the ad design bought"));
    }
    Settle();
    EXPECT_EQ(cell->Data->isPaid, c.unlocked);
    EXPECT_EQ(cell->objAds->activeSelf(), !c.unlocked);
    EXPECT_EQ(page->PhotoCard()->btnWatermark->gameObject().activeSelf(), !c.unlocked);
  }
  server().ClearFaults();
  GoogleMobileAdsAgent::SetMobileAds(nullptr);
}

}  // namespace
