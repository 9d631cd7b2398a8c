// Whole walks through the novel wizard over real HTTP, tap by tap from the main screen: the outside-link writer's
// novel from the write panel to its settings and a new cover, and a Normal writer's novel whose creation is cut off
// and whose client is restarted.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/texts/txt_mgr.h"
#include "home/main/state_main.h"
#include "home/main/ui_contents_main_bottom_bar.h"
#include "home/main/ui_page_main.h"
#include "kit/main/ui_contents_writing_button.h"
#include "kit/world/ui_contents_world_full_list.h"
#include "kit/writing/ui_contents_unit_make_novel_genre_item.h"
#include "net/reading_requests.h"
#include "net/service_requests.h"
#include "platform/device/gallery.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "reading/ui_page_novel.h"
#include "services/utilities/utilities.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "testing/writer_chapter.h"
#include "writing/novels/settings/state_edit_novel.h"
#include "writing/novels/settings/ui_contents_edit_novel_v2.h"
#include "writing/novels/settings/ui_page_novel_edit.h"
#include "writing/novels/wizard/character/state_make_novel_character.h"
#include "writing/novels/wizard/character/ui_page_make_novel_character.h"
#include "writing/novels/wizard/cover/state_edit_novel_image_with.h"
#include "writing/novels/wizard/cover/state_make_novel_image.h"
#include "writing/novels/wizard/cover/state_make_novel_image_with.h"
#include "writing/novels/wizard/cover/ui_contents_make_novel_image_with.h"
#include "writing/novels/wizard/cover/ui_contents_writing_new_novel.h"
#include "writing/novels/wizard/cover/ui_page_edit_novel_image_with.h"
#include "writing/novels/wizard/cover/ui_page_make_novel_image.h"
#include "writing/novels/wizard/cover/ui_page_make_novel_image_with.h"
#include "writing/novels/wizard/genre/state_make_novel_genre.h"
#include "writing/novels/wizard/genre/ui_contents_make_novel_genre.h"
#include "writing/novels/wizard/genre/ui_page_make_novel_genre.h"
#include "writing/novels/wizard/state_make_novel_notice.h"
#include "writing/novels/wizard/state_make_novel_world.h"
#include "writing/novels/wizard/ui_page_make_novel_notice.h"
#include "writing/novels/wizard/ui_page_make_novel_world.h"

namespace {

namespace fs = std::filesystem;

// Scene paths, each ending in a slash so that a node's name can be appended directly. The
// constants are initialised in the order they're declared, so kPages has to come before the three
// built from it.
const std::string kPages = "UICanvas/PagePanel/";
const std::string kWithPage = kPages + "UI_Page_MakeNovel_With/";
const std::string kTitlePage = kPages + "UI_Page_MakeNovel_Title/";
const std::string kIntroPage = kPages + "UI_Page_MakeNovel_Introduce/";

constexpr const char* kUpload = "/api/imgstore";
// The second walk also places its fault on this path.
constexpr const char* kInsert = "/api/bookinsert";
constexpr const char* kLink = "/api/studio/plot/bookinsert";
constexpr const char* kNameCheck = "/api/booknmcheck";

class MakeNovelWalkTest : public testhost::FeatureFixture {
 protected:
  // The picture folder's name holds the process id and the test's name, so tests running side by
  // side don't overwrite each other's files. The gallery has its permission before a walk first
  // taps it.
  void SetUp() override {
    gallery_->permission = platform::GalleryPermission::Granted;
    Utilities::SetGallery(gallery_);
    dir_ = fs::temp_directory_path() / ("lumendeck-novel-walk-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  // Utilities keeps the gallery beyond this fixture's life, so it's withdrawn here; otherwise the
  // next test would find this one's gallery still set.
  void TearDown() override {
    server().Stop();
    Utilities::SetGallery(nullptr);
    fs::remove_all(dir_);
  }

  // The main screen for a newly seeded outside-link writer, the first-use guide already seen.
  void BootWithWriter() {
    Start(Who::Guest, WithPreference("Tutorial", 1));
    backend::Account account;
    account.nickname = "잇는고래";
    // OpenWizard sends a writer of this kind to the With step, because it isn't Normal.
    account.writerType = 2;
    server().SeedAccount(account);
    // The sign-in answers through a callback, so the result stays empty until RunUntil has let the
    // client run long enough. An empty value means no answer yet, while 0 is success.
    std::optional<int> result;
    world().Login(account.nickname, [&result](int r) { result = r; });
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, "the sign-in"));
    ASSERT_EQ(*result, 0);
    ASSERT_TRUE(GoToMain());
    host().RunFor(0.5);
    // Drops the requests of the sign-in and the main screen, so that a later wait can't be met by
    // one of them.
    ForgetRequests();
  }

  // A null component or a missed tap is recorded as a failure that doesn't stop the test, and
  // false is returned so that callers can give up. The null test comes first because the tap needs
  // the component's object. The two frames after a hit let the click take effect before the caller
  // looks at the screen.
  bool TapNode(platform::Component* c) {
    if (!c || host().Tap(&c->gameObject()) != platform::TapResult::Clicked) {
      ADD_FAILURE() << "the tap reached nothing on " << CurrentStateName();
      return false;
    }
    host().RunFrames(2);
    return true;
  }
  // Waits for the screen, notes it, and lets its first requests end.
  bool Reached(const std::string& name) {
    if (!WaitForState(name) || !Settle() || !WaitForQuietWire(name)) return false;
    // Noted only after all three waits have succeeded, so seen_ lists the screens that were
    // reached and had settled, in order. A screen visited twice appears twice.
    seen_.push_back(name);
    return true;
  }
  // Taps the gallery button and picks a fresh picture.
  void Pick(platform::Button* gallery, const std::string& name) {
    // The gallery is opened first and the picture is queued after it; the three frames at the end
    // let the pick reach the step.
    TapNode(gallery);
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // on disk before QueuePick names it.
    std::ofstream(dir_ / name, std::ios::binary) << testhost::PngBytes(64, 48);
    gallery_->QueuePick(dir_ / name);
    host().RunFrames(3);
  }
  template <class T>
  T* ShownPopup() {
    // A popup can be loaded yet hidden, so being loaded isn't enough. Null means that it isn't on
    // the screen now.
    auto* p = gm().GetUILoaded<T>();
    return p && p->gameObject().activeInHierarchy() ? p : nullptr;
  }

  // The write panel's create-book button on the main screen's bottom bar.
  bool OpenFromPanel() {
    UI::UI_Contents_MainBottomBar* bar = Current<GameState::StateMain>()->uiPageMain->bottomBar;
    // The tap has to come first in this condition, since it is what opens the panel that IsOpen
    // then asks about.
    if (!TapNode(bar->btnWrite) || !bar->buttons->IsOpen()) return false;
    host().RunFor(0.3);
    return TapNode(bar->buttons->btnCreateBook);
  }
  // The world step: the first world listed, then Next.
  bool ChooseFirstWorld() {
    auto* step = Current<GameState::StateMakeNovel_World>();
    auto* page = gm().GetUILoaded<UI::UI_Page_MakeNovel_World>();
    // The list must be known to hold something before front() is called on it below.
    if (!step || !page || page->uiWorldList->ScrollData().empty()) return false;
    const std::shared_ptr<WorldViewStructure> first =
        page->uiWorldList->ScrollData().front()->Data<WorldViewStructure>();
    if (!first) return false;
    // The choice goes straight to the step's handler with the listed key and title, not through a
    // tap on the cell; only Next is tapped.
    step->OnClickWorldItem(first->world_key, first->title);
    host().RunFrames(1);
    return TapNode(page->uiTopBar->btnNext);
  }
  // The title step: types the title, has it checked, and goes on.
  bool NameTheNovel(const std::string& title) {
    if (!Type(kTitlePage + "Content/TitleRow/InputTitle", title) || !Tap(kTitlePage + "Content/TitleRow/BtnCheckDup"))
      return false;
    // The popup depends on the server's answer, so the request must have been sent and the wire
    // gone quiet before the popup is looked for.
    if (!WaitForRequest(kNameCheck) || !WaitForQuietWire("the name check")) return false;
    auto* popup = ShownPopup<UI::UI_Popup_Common_AB>();
    EXPECT_NE(popup, nullptr);
    if (!popup) return false;
    // A refused title would fail here by its text, but the walk still goes on to close the popup.
    EXPECT_EQ(popup->txtContents->text, TxtMgr::Get("Alert_Check_Novel_Title_Success"));
    // This popup type has a confirm button and a yes button. The confirm button is tapped if it's
    // there and visible, otherwise yes.
    TapNode(popup->btnConfirm && popup->btnConfirm->gameObject().activeInHierarchy() ? popup->btnConfirm
                                                                                     : popup->btnYes);
    host().RunFor(0.5);
    return Tap(kTitlePage + "TopBar/BtnNext");
  }
  // The genre step: the first genre, then Next.
  bool ChooseFirstGenre() {
    auto* step = Current<GameState::StateMakeNovel_Genre>();
    if (!step || step->Record()->genreInfos.empty()) return false;
    const int32_t key = step->Record()->genreInfos.front()->tag_genre_key;
    // The cell is found by the genre's key, so the test doesn't depend on the order in which the
    // cells are laid out.
    if (!TapNode(step->Page()->contents->ItemOf(key)->btn)) return false;
    // The first genre chosen goes into slot 0, the first of the three.
    EXPECT_EQ(step->Record()->genre[0]->tag_genre_key, key);
    return TapNode(step->Page()->topBar->btnNext);
  }
  bool Introduce(const std::string& text) {
    return Type(kIntroPage + "Contents/InputField", text) && Tap(kIntroPage + "TopBar/BtnNext");
  }
  // Looked up again at each call, so that a polling loop sees the state that is current at that
  // moment. It's null once another state has taken over.
  GameState::StateMakeNovel_Notice* Notice() { return Current<GameState::StateMakeNovel_Notice>(); }
  // True means only that the attempt has ended, not that a novel was made: a failed creation
  // clears isRunningNetwork too. Callers read createdNovelKey to learn the outcome.
  bool Register() {
    auto* page = gm().GetUILoaded<UI::UI_Page_MakeNovel_Notice>();
    return page && TapNode(page->uiTopBar->btnAddNovel) &&
           RunUntil([&] { return Notice() && !Notice()->isRunningNetwork; }, "the creation's end") &&
           WaitForQuietWire("the creation's requests");
  }

  // The writer's books of that name, every page of the library.
  std::vector<BookStructure> BooksNamed(const std::string& name) {
    std::vector<BookStructure> found;
    // Reads at most five pages of 20, thus 100 books. A page with fewer than 20 is the last: with
    // 23 books the loop reads 20, then 3, and stops. A book whose book_nm and title both match is
    // still added once.
    for (int page = 1; page <= 5; ++page) {
      const MyBookList_Ack books = Call(&ServiceRequests::ReqMyMainBookList, true, page, 20);
      for (const BookStructure& book : books.booklist.data)
        if (book.book_nm == name || book.title == name) found.push_back(book);
      if (books.booklist.data.size() < 20) break;
    }
    return found;
  }

  // Shared with Utilities, so pictures queued here are the ones that the client's gallery button
  // receives.
  std::shared_ptr<platform::LocalGallery> gallery_ = std::make_shared<platform::LocalGallery>();
  fs::path dir_;
  // The screens passed through Reached, compared with the whole expected route at the end of each
  // walk.
  std::vector<std::string> seen_;
};

// One walk covers creation and editing because the second half needs the book made in the first:
// its key, and the address of its first cover to compare with the new one.
TEST_F(MakeNovelWalkTest, TheOutsideLinkWritersNovelIsMadeOpenedInItsSettingsAndGivenANewCover) {
  BootWithWriter();
  testhost::AnswerAsEditorPage(host());
  const std::string title = "달빛 고래의 노래";
  const std::string listed = "https://blog.naver.com/whale/223";

  ASSERT_TRUE(OpenFromPanel());
  ASSERT_TRUE(Reached("StateMakeNovel_World"));
  ASSERT_TRUE(ChooseFirstWorld());
  ASSERT_TRUE(Reached("StateMakeNovel_With"));

  // An address off the approved sites is told, and the step stays with what was typed.
  ASSERT_TRUE(Tap(kWithPage + "Content/Choices/BtnWith"));
  ASSERT_TRUE(Type(kWithPage + "Content/AddressRow/InputField", "https://cafe.example.com/whale"));
  ASSERT_TRUE(Tap(kWithPage + "TopBar/BtnNext"));
  host().RunFrames(3);
  auto* refused = ShownPopup<UI::UI_Popup_Common_A>();
  ASSERT_NE(refused, nullptr);
  EXPECT_EQ(refused->txtContents->text, TxtMgr::Get("Alert_MakeNovel_With_Url_Error_Desc"));
  ASSERT_TRUE(TapNode(refused->btnConfirm));
  // The refusal must not have moved the wizard on; the second address is typed into the same
  // field.
  EXPECT_EQ(CurrentStateName(), "StateMakeNovel_With");
  ASSERT_TRUE(Type(kWithPage + "Content/AddressRow/InputField", listed));
  ASSERT_TRUE(Tap(kWithPage + "TopBar/BtnNext"));
  ASSERT_TRUE(Reached("StateMakeNovel_Title"));

  ASSERT_TRUE(NameTheNovel(title));
  ASSERT_TRUE(Reached("StateMakeNovel_Image_With"));
  auto* cover = Current<GameState::StateMakeNovel_Image_With>();
  Pick(cover->Page()->contents->btnOpenGallery, "cover.png");
  // A texture in the record shows that the picked file was read; nothing has been sent to the
  // server yet at this point.
  ASSERT_NE(cover->Record()->coverImage, nullptr);
  ASSERT_TRUE(TapNode(cover->Page()->topBar->btnNext));
  ASSERT_TRUE(Reached("StateMakeNovel_Genre"));
  ASSERT_TRUE(ChooseFirstGenre());
  ASSERT_TRUE(Reached("StateMakeNovel_Character"));
  // Next is tapped without linking a character, so this walk also shows that the step can be
  // passed with an empty list.
  ASSERT_TRUE(TapNode(Current<GameState::StateMakeNovel_Character>()->stateUI()->uiTopBar->btnNext));
  ASSERT_TRUE(Reached("StateMakeNovel_Introduce"));
  ASSERT_TRUE(Introduce("고래가 부르는 노래를 따라가는 이야기"));
  ASSERT_TRUE(Reached("StateMakeNovel_Notice"));

  // Cleared just before registering, so the single upload counted below belongs to the creation
  // alone.
  ForgetRequests();
  ASSERT_TRUE(Register());
  const std::optional<backend::RecordedRequest> insert = WaitForRequest(kInsert);
  ASSERT_TRUE(insert);
  ASSERT_EQ(RequestsTo(kUpload).size(), 1u);
  // Read after the creation has ended, because the upload is what puts this address in the record.
  const std::string uploaded = Notice()->Record()->strCoverImageUrl;
  EXPECT_FALSE(uploaded.empty());
  EXPECT_EQ(insert->Field("book_nm"), title);
  EXPECT_EQ(insert->Field("link_url"), listed);
  EXPECT_EQ(insert->Field("illust_img_url"), uploaded) << "the uploaded picture's address, not a local one";
  const int bookKey = Notice()->createdNovelKey;
  // The key is above 0 only when the server has made the book, so this is the real test of success
  // after Register.
  ASSERT_GT(bookKey, 0);

  // The outside-link novel's completion has one button, which opens the book's page.
  auto* done = ShownPopup<UI::UI_Popup_Common_AB>();
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->txtContents->text, TxtMgr::Get("Alert_Book_With_Insert_Completed"));
  ASSERT_TRUE(done->btnConfirm && done->btnConfirm->gameObject().activeInHierarchy());
  ASSERT_TRUE(TapNode(done->btnConfirm));
  ASSERT_TRUE(Reached("StateNovel"));

  auto* novel = gm().GetUILoaded<UI::UI_Page_Novel>();
  ASSERT_NE(novel, nullptr);
  // The writer's menu: its first row is the settings.
  ASSERT_TRUE(RunUntil(
      [&] { return novel->TopBar()->btnMenu->gameObject().activeInHierarchy() && !gm().IsLoadingBlockingTouch(); },
      "the menu"));
  ASSERT_TRUE(TapNode(novel->TopBar()->btnMenu));
  platform::Button* settingsRow = novel->modalMenu->units[0]->btnAction;
  // The menu takes some frames to appear, and a tap on a row that isn't active yet would miss.
  ASSERT_TRUE(RunUntil([&] { return settingsRow->gameObject().activeInHierarchy(); }, "the settings row"));
  ASSERT_TRUE(TapNode(settingsRow));
  ASSERT_TRUE(Reached("StateEditNovel"));
  auto* settings = Current<GameState::StateEditNovel>();
  // Ties the settings screen to the book just made, not merely to some book.
  EXPECT_EQ(settings->Param()->novelInfo.book.book_key, bookKey);

  ASSERT_TRUE(TapNode(settings->uiPage()->editNovel->btnEditImage));
  ASSERT_TRUE(Reached("StateEditNovel_Image_With"));
  auto* edit = Current<GameState::StateEditNovel_Image_With>();
  Pick(edit->Page()->contents->btnOpenGallery, "second.png");
  // Comes after the pick and before Complete, so the count below holds only what Complete sends.
  ForgetRequests();
  ASSERT_TRUE(TapNode(edit->Page()->topBar->btnComplete));
  ASSERT_TRUE(Reached("StateEditNovel"));
  EXPECT_EQ(RequestsTo(kUpload).size(), 1u) << "the new picture, once";

  // Asks the server directly instead of trusting the client's own record. The settings screen's
  // address is then compared with this answer, so server and client must agree on the new cover.
  const BookPage_Ack reread = Call(&ReadingRequests::ReqBookPage, bookKey);
  EXPECT_FALSE(reread.book.illust_img_url.empty());
  EXPECT_NE(reread.book.illust_img_url, uploaded) << "the second read shows the new cover";
  EXPECT_EQ(Current<GameState::StateEditNovel>()->Param()->novelInfo.book.illust_img_url, reread.book.illust_img_url);

  // StateEditNovel stands here twice: once when opened from the menu and once on the return from
  // the cover edit.
  EXPECT_EQ(seen_,
            (std::vector<std::string>{"StateMakeNovel_World", "StateMakeNovel_With", "StateMakeNovel_Title",
                                      "StateMakeNovel_Image_With", "StateMakeNovel_Genre", "StateMakeNovel_Character",
                                      "StateMakeNovel_Introduce", "StateMakeNovel_Notice", "StateNovel",
                                      "StateEditNovel", "StateEditNovel_Image_With", "StateEditNovel"}));
}

// The danger tested is a duplicate: the server holds the book while the client believes that the
// creation failed, and registering again must not add a second book, link or upload.
TEST_F(MakeNovelWalkTest, ACreationCutOffAfterTheBookWasSavedLeavesOneNovelAfterARestart) {
  // Booted so that the client can be restarted later with the backend and its data kept.
  BootRelaunchable(Who::SampleWriter, WithPreference("Tutorial", 1));
  const std::string title = "끊긴 밤의 편지";

  ASSERT_TRUE(OpenFromPanel());
  ASSERT_TRUE(Reached("StateMakeNovel_World"));
  ASSERT_TRUE(ChooseFirstWorld());
  // This account is a Normal writer, so OpenWizard goes to the title step and no With step appears
  // in the route.
  ASSERT_TRUE(Reached("StateMakeNovel_Title"));
  ASSERT_TRUE(NameTheNovel(title));
  ASSERT_TRUE(Reached("StateMakeNovel_Image"));
  auto* cover = Current<GameState::StateMakeNovel_Image>();
  // Switches the cover step to the writer's own picture before the gallery button is used.
  ASSERT_TRUE(TapNode(cover->Page()->contents->btnUnCheckCoverMyImg));
  Pick(cover->Page()->contents->btnOpenGallery, "own.png");
  ASSERT_NE(cover->Record()->coverImage, nullptr);
  ASSERT_TRUE(TapNode(cover->Page()->topBar->btnNext));
  ASSERT_TRUE(Reached("StateMakeNovel_Genre"));
  ASSERT_TRUE(ChooseFirstGenre());
  ASSERT_TRUE(Reached("StateMakeNovel_Character"));
  // The picker is a screen of its own; its answer is what lands in the shared list.
  auto* characters = Current<GameState::StateMakeNovel_Character>();
  auto linked = std::make_shared<StudioWorldBuildingData>();
  // The character is given the same world as the record, as one picked for this novel would have.
  linked->world_key = characters->Record()->worldKey;
  linked->catalog_key = 2;
  linked->world_list_detail_key = 9201;
  linked->title = "서하";
  // Later steps work on copies of the record, but these copies keep the same list pointer, so the
  // notice step finds this character when it links it.
  characters->Record()->characters->push_back(linked);
  ASSERT_TRUE(TapNode(characters->stateUI()->uiTopBar->btnNext));
  ASSERT_TRUE(Reached("StateMakeNovel_Introduce"));
  ASSERT_TRUE(Introduce("끊겼다 이어지는 편지의 이야기"));
  ASSERT_TRUE(Reached("StateMakeNovel_Notice"));

  // The book is saved, but its answer never comes back.
  backend::Fault lost;
  lost.kind = backend::Fault::Applied;
  // One loss only, so that a second send of the same insert can get its answer.
  lost.times = 1;
  server().SetFault(kInsert, lost);
  ForgetRequests();
  ASSERT_TRUE(Register());
  // Removed before a possible second tap, so the retry can't meet a fault that is still waiting.
  server().ClearFaults();
  // Unless the request layer's quiet resend carried it through, the writer taps register again.
  if (!ShownPopup<UI::UI_Popup_Common_AB>() || Notice()->createdNovelKey <= 0) {
    if (auto* popup = ShownPopup<UI::UI_Popup_Common_AB>())
      TapNode(popup->btnConfirm && popup->btnConfirm->gameObject().activeInHierarchy() ? popup->btnConfirm
                                                                                       : popup->btnYes);
    host().RunFor(0.5);
    // The earlier popup has been closed and had half a second to go, so this tap reaches the
    // register button.
    ASSERT_TRUE(Register());
  }
  ASSERT_GT(Notice()->createdNovelKey, 0);
  EXPECT_NE(ShownPopup<UI::UI_Popup_Common_AB>(), nullptr) << "the completion popup";
  // Taken before the restart and since the last ForgetRequests, so it covers both attempts. A
  // retry that sent the picture again would make it 2.
  const size_t uploads = RequestsTo(kUpload).size();

  // A new client on the same backend and data folder shows what the backend holds.
  KillAndBoot(Who::SampleWriter, WithPreference("Tutorial", 1));
  // A failed ASSERT inside a helper leaves only that helper, so the test stops here by itself if
  // the restart, or anything before it, has failed.
  ASSERT_FALSE(HasFailure());
  const std::vector<BookStructure> books = BooksNamed(title);
  // Also guards front() below, which needs at least one book.
  ASSERT_EQ(books.size(), 1u) << "the novel, once";
  EXPECT_EQ(Call(&ReadingRequests::ReqStudioBookWorldBuildingCount, books.front().book_key, 2).book_plot_cnt, 1)
      << "linked once";
  EXPECT_EQ(uploads, 1u) << "one upload";
  // Nothing after the restart goes through Reached, so the route ends at the notice step.
  EXPECT_EQ(seen_, (std::vector<std::string>{"StateMakeNovel_World", "StateMakeNovel_Title", "StateMakeNovel_Image",
                                             "StateMakeNovel_Genre", "StateMakeNovel_Character",
                                             "StateMakeNovel_Introduce", "StateMakeNovel_Notice"}));
}

}  // namespace
