// The cover and genre edits of a novel over the loopback backend: each edit saved, refused or cancelled, and the
// settings screen's record showing what the backend holds.
#include "writing/novels/wizard/cover/state_edit_novel_image.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_b.h"
#include "kit/world/ui_contents_unit_world_illust.h"
#include "kit/writing/ui_contents_unit_make_novel_genre_row.h"
#include "net/book_requests.h"
#include "net/reading_requests.h"
#include "platform/device/gallery.h"
#include "platform/image/image_encoder.h"
#include "services/utilities/utilities.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"
#include "writing/novels/wizard/cover/state_edit_novel_image_with.h"
#include "writing/novels/wizard/cover/ui_contents_make_novel_image_with.h"
#include "writing/novels/wizard/cover/ui_contents_writing_new_novel.h"
#include "writing/novels/wizard/cover/ui_page_edit_novel_image.h"
#include "writing/novels/wizard/cover/ui_page_edit_novel_image_with.h"
#include "writing/novels/wizard/genre/novel_genre_slots.h"
#include "writing/novels/wizard/genre/state_edit_novel_genre.h"
#include "writing/novels/wizard/genre/ui_contents_make_novel_genre.h"
#include "writing/novels/wizard/genre/ui_page_edit_novel_genre.h"

namespace {

namespace fs = std::filesystem;
using GameState::StateEditNovel_Genre;
using GameState::StateEditNovel_Image;
using GameState::StateEditNovel_Image_With;

constexpr const char* kUpload = "/api/imgstore";
constexpr const char* kImageEdit = "/api/bookimgedit";
constexpr const char* kTagEdit = "/api/booktagedit";
constexpr const char* kImageBase = "http://img.test/";
// The checks below expect the popup to show msg followed by err in parentheses, so for this reply
// the text ends in (9).
constexpr const char* kRefused = R"({"result":{"err":9,"msg":"잠시 후 다시 시도해 주세요."}})";

std::string Png(int width, int height) {
  platform::Texture t;
  t.width = width;
  t.height = height;
  t.format = platform::Texture::Format::RGB24;
  // RGB24 takes three bytes a pixel, so a 32 by 48 tile needs 4608 bytes; the cast comes first so
  // that the product is computed as size_t, not int.
  t.pixels.assign(static_cast<size_t>(width) * height * 3, 90);
  return *platform::EncodeToPNG(t);
}

// Boots the app as a writer with a granted gallery, offered illustrations and a genre list.
// Helpers make a book, open its settings screen and lay an edit step over it; tests then compare
// the settings record, the requests sent and a fresh read of the book.
class EditNovelCoverTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    gallery_->permission = platform::GalleryPermission::Granted;
    Utilities::SetGallery(gallery_);
    // The process id and the test name keep the picture files of tests running at once apart.
    dir_ = fs::temp_directory_path() / ("lumendeck-edit-cover-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
    imageUrl_.Set(kImageBase);
    IllustList_Ack offered = Call(&ReadingRequests::ReqIllustList, int32_t{1}, int32_t{0});
    for (const IllustUrlStructure& illust : offered.illustlist) {
      illusts_.push_back(std::make_shared<IllustUrlStructure>(illust));
      // Each tile's picture is answered under the base address set above, so the chooser's
      // downloads have something to fetch.
      host().content().Answer(std::string(kImageBase) + illust.img_url, 200, Png(32, 48));
    }
    // Tests below tap the tile at index 2, so at least three are needed; a failure here skips the
    // test body, but TearDown still runs.
    ASSERT_GE(illusts_.size(), 3u);
    genres_ = Call(&BookRequests::ReqGenreList).genrelist;
    // The genre test uses indices 1 to 3.
    ASSERT_GE(genres_.size(), 4u);
  }
  void TearDown() override {
    // The gallery was set through a static call and would otherwise stay set for the next test.
    Utilities::SetGallery(nullptr);
    fs::remove_all(dir_);
  }

  // A novel of the writer's, made on the backend with that cover and those genres.
  int NewBook(const std::string& cover, const std::vector<GenreInfo>& genres, const std::string& link = "") {
    // The cast gives Call one exact function type to work with.
    BookInsert_Ack made =
        Call(static_cast<void (*)(int32_t, int32_t, const std::string&, const std::string&, const std::string&,
                                  const std::string&, const std::string&, const std::string&, bool,
                                  std::function<void(const BookInsert_Ack&)>, HttpConnector::ErrorHandler,
                                  HttpConnector::Receiver)>(&BookRequests::ReqBookInsert),
             int32_t{0}, int32_t{1}, link, std::string("안개 숲의 계약"), std::string("한 줄 소개"),
             std::string("줄거리"), cover, GenreTagJson(genres), false);
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns int.
    EXPECT_EQ(made.result.err, 0);
    return made.book_key;
  }
  // Asks the backend on each call, so a result does not come from a screen's own record.
  BookPage_Ack Page(int book) { return Call(&ReadingRequests::ReqBookPage, int32_t{book}); }
  // The genre names a second read of the book shows.
  std::vector<std::string> BackendGenres(int book) { return Page(book).tag; }
  // The settings screen opened on the book, as its opener fills its record.
  std::shared_ptr<NovelEditStateParam> OpenSettings(int book, const std::vector<GenreInfo>& genres) {
    auto param = std::make_shared<NovelEditStateParam>();
    param->novelInfo = Page(book);
    param->illustUrls = illusts_;
    param->genreInfos = genres_;
    param->genreList = genres;
    // Padded to the fixed slot count, so a book with two genres still has a third, empty entry.
    param->genreList.resize(MakeNovelStateParam::kGenreSlots);
    EXPECT_TRUE(Open("StateEditNovel", param));
    EXPECT_TRUE(WaitForQuietWire("the settings screen"));
    // The record returned is the one the open state holds, so the effect of a later save can be
    // seen through it.
    return std::dynamic_pointer_cast<NovelEditStateParam>(gm().CurrentState()->StateParam);
  }
  bool Edit(const std::string& className, const std::shared_ptr<NovelEditStateParam>& settings) {
    // The step gets its own deep copy, so a change to settings before a save would show that the
    // step wrote outside its own record.
    auto copy = std::dynamic_pointer_cast<LoadStateParam>(settings->DeepCopy(-1));
    return Open(className, copy) && WaitForQuietWire(className) && Settle();
  }
  // Anything but a click on the component is recorded as a failure without ending the test. The
  // two frames afterwards let OnFrame update the forward button before it is checked.
  bool TapNode(platform::Component* c) {
    if (!c || host().Tap(&c->gameObject()) != platform::TapResult::Clicked) {
      ADD_FAILURE() << "the tap reached nothing";
      return false;
    }
    host().RunFrames(2);
    return true;
  }
  void Pick(platform::Button* gallery, const std::string& name) {
    TapNode(gallery);
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the gallery is given its path.
    std::ofstream(dir_ / name, std::ios::binary) << Png(64, 48);
    gallery_->QueuePick((dir_ / name).string());
    host().RunFrames(3);
  }
  // A popup may stay loaded while hidden, so it counts only when it is active too.
  template <class Popup>
  Popup* ShownPopup() {
    auto* popup = gm().GetUILoaded<Popup>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
  std::string ErrorPopupText() {
    auto* popup = ShownPopup<UI::UI_Popup_Common_AB>();
    // With no popup the result is empty, so a comparison with a message fails rather than crashes.
    return popup ? popup->TxtContents()->text : "";
  }
  void CloseErrorPopup() {
    if (auto* popup = ShownPopup<UI::UI_Popup_Common_AB>()) TapNode(popup->btnYes);
  }
  void AnswerCancel(bool yes) {
    auto* popup = ShownPopup<UI::UI_Popup_Common_B>();
    // The assertion leaves only this helper, so the caller goes on to its next wait even when the
    // popup is missing.
    ASSERT_NE(popup, nullptr) << "the cancel popup";
    TapNode(yes ? popup->btnYes : popup->btnNo);
  }
  bool TilesLoaded(UI::UI_Contents_Writing_New_Novel* chooser) {
    return RunUntil([chooser] { return chooser->DownloadTextureCount() == static_cast<int>(chooser->Tiles().size()); },
                    "the illustration tiles");
  }
  void BackToMain() {
    // Faults go first, so that none set by one case reaches the next.
    server().ClearFaults();
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }

  std::shared_ptr<platform::LocalGallery> gallery_ = std::make_shared<platform::LocalGallery>();
  fs::path dir_;
  testhost::ScopedImageUrl imageUrl_;
  std::vector<std::shared_ptr<IllustUrlStructure>> illusts_;
  std::vector<GenreInfo> genres_;
};

using Cover = SelectCoverType;

// ---- the cover ------------------------------------------------------------------------------------

TEST_F(EditNovelCoverTest, EachCoverEditSavedRefusedOrCancelledLeavesTheSettingsAsTheBackendHasThem) {
  enum class Choice { Tile, Picture };
  // A refused upload is paired with a picture, since a tile goes out as an address and sends no
  // upload.
  enum class End { Saved, UploadRefused, EditRefused, Cancelled };
  struct Case {
    const char* name;
    Choice choice;
    End end;
  } const cases[] = {
      {"a tile saved", Choice::Tile, End::Saved},
      {"a picture saved", Choice::Picture, End::Saved},
      {"the upload refused", Choice::Picture, End::UploadRefused},
      {"the edit refused", Choice::Tile, End::EditRefused},
      {"a picture cancelled", Choice::Picture, End::Cancelled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string opened = illusts_[0]->img_url;
    // A new book for each case keeps a cover saved by one from becoming the starting cover of the
    // next.
    const int book = NewBook(opened, {});
    std::shared_ptr<NovelEditStateParam> settings = OpenSettings(book, {});
    ASSERT_TRUE(Edit("StateEditNovel_Image", settings));
    auto* step = Current<StateEditNovel_Image>();
    UI::UI_Page_EditNovel_Image* page = step->Page();
    ASSERT_TRUE(TilesLoaded(page->contents));
    // Two more frames give the chooser time to mark the current cover before it is read.
    host().RunFrames(2);
    EXPECT_EQ(page->contents->CurrentSelectCoverType(), Cover::Offered) << "an offered cover opens its option";
    EXPECT_TRUE(page->contents->Tiles()[0]->IsSelected());
    EXPECT_FALSE(page->IsForwardActive()) << "nothing changed yet";

    if (c.choice == Choice::Tile) {
      TapNode(page->contents->Tiles()[2]->btnIllust);
    } else {
      TapNode(page->contents->btnUnCheckCoverMyImg);
      Pick(page->contents->btnOpenGallery, "mine.png");
    }
    EXPECT_TRUE(page->IsForwardActive());
    EXPECT_EQ(settings->novelInfo.book.illust_img_url, opened) << "the settings screen's record waits for the save";
    // Clearing the log after loading leaves just the traffic of the edit to count; the faults have
    // to be in place before complete is tapped.
    ForgetRequests();
    if (c.end == End::UploadRefused) server().SetFault(kUpload, testhost::Replying(kRefused));
    if (c.end == End::EditRefused) server().SetFault(kImageEdit, testhost::Replying(kRefused));
    if (c.end == End::Cancelled) {
      TapNode(page->topBar->btnBack);
      AnswerCancel(true);
    } else {
      TapNode(page->topBar->btnComplete);
      // A second tap while the edit is out; a refusal's popup may already cover the bar.
      host().Tap(&page->topBar->btnComplete->gameObject());
      host().RunFrames(2);
    }
    ASSERT_TRUE(WaitForQuietWire("the edit"));
    Settle();

    // Read again from the backend, so the checks do not rest on what the step holds as saved.
    const std::string stored = Page(book).book.illust_img_url;
    if (c.end == End::Saved) {
      EXPECT_EQ(CurrentStateName(), "StateEditNovel");
      EXPECT_EQ(RequestsTo(kImageEdit).size(), 1u) << "two taps, one edit";
      EXPECT_EQ(RequestsTo(kUpload).size(), c.choice == Choice::Picture ? 1u : 0u);
      EXPECT_NE(stored, opened);
      // Only a tile's address is known beforehand: the one at index 2 must be stored as it was
      // offered. For a picture the check is that the address has changed.
      EXPECT_TRUE(c.choice != Choice::Tile || stored == illusts_[2]->img_url) << stored;
    } else {
      EXPECT_EQ(stored, opened);
    }
    if (c.end == End::UploadRefused || c.end == End::EditRefused) {
      EXPECT_EQ(CurrentStateName(), "StateEditNovel_Image") << "the step and its choice stay";
      EXPECT_EQ(ErrorPopupText(), "잠시 후 다시 시도해 주세요.(9)");
      EXPECT_TRUE(page->IsForwardActive());
      // After a refused upload no edit may go out, as there is no new address to put in it.
      EXPECT_TRUE(RequestsTo(c.end == End::UploadRefused ? kImageEdit : "/api/none").empty());
      CloseErrorPopup();
    }
    if (c.end == End::Cancelled) {
      EXPECT_EQ(CurrentStateName(), "StateEditNovel");
      EXPECT_TRUE(RequestsTo(kUpload).empty() && RequestsTo(kImageEdit).empty()) << "a cancel sends nothing";
    }
    // Holds for all five cases: a save brings the new cover into the record, while a refusal or a
    // cancel leaves the opened one, as on the backend.
    EXPECT_EQ(settings->novelInfo.book.illust_img_url, stored) << "the settings screen shows the backend's cover";
    BackToMain();
  }
}

// The first address belongs to the tile at index 1, which must be marked. The second is in
// capitals and is not that tile's address: it still counts as offered and opens that option, but
// the tile stays unmarked.
TEST_F(EditNovelCoverTest, AnOfferedCoverInAnyCaseOpensItsOptionAndItsOwnTileCanBeSentAgain) {
  const int book = NewBook(illusts_[1]->img_url, {});
  std::shared_ptr<NovelEditStateParam> settings = OpenSettings(book, {});
  struct Case {
    std::string address;
    bool marked;
  } const cases[] = {{illusts_[1]->img_url, true}, {"ILLUST/COVER/ELSEWHERE.PNG", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // The address is changed in a copy only; the book on the backend and the settings record keep
    // the first one.
    auto opened = std::dynamic_pointer_cast<NovelEditStateParam>(settings->DeepCopy(-1));
    opened->novelInfo.book.illust_img_url = c.address;
    ASSERT_TRUE(Open("StateEditNovel_Image", opened) && WaitForQuietWire("the step") && Settle());
    UI::UI_Page_EditNovel_Image* page = Current<StateEditNovel_Image>()->Page();
    ASSERT_TRUE(TilesLoaded(page->contents));
    host().RunFrames(2);
    EXPECT_EQ(page->contents->CurrentSelectCoverType(), Cover::Offered);
    EXPECT_EQ(page->contents->Tiles()[1]->IsSelected(), c.marked);
    EXPECT_FALSE(page->IsForwardActive());
    if (!c.marked) {
      TapNode(page->topBar->btnBack);
      AnswerCancel(true);
      ASSERT_TRUE(WaitForState("StateEditNovel"));
      continue;
    }
    // The cover's own tile tapped again is a change, sent as it is.
    TapNode(page->contents->Tiles()[1]->btnIllust);
    // ChooseOfferedCover marks a change without comparing addresses, so the same tile enables
    // complete.
    EXPECT_TRUE(page->IsForwardActive());
    ForgetRequests();
    TapNode(page->topBar->btnComplete);
    ASSERT_TRUE(WaitForState("StateEditNovel") && WaitForQuietWire("the edit"));
    ASSERT_EQ(RequestsTo(kImageEdit).size(), 1u);
    EXPECT_EQ(RequestsTo(kImageEdit)[0].Field("img_url"), illusts_[1]->img_url);
  }
}

// The cover's address is not an offered one, so OnLoad treats it as the writer's own, and without
// a pick complete stays off. The same book is then opened in the outside-link step.
TEST_F(EditNovelCoverTest, AnOwnCoverLeftUnchangedSendsNothingAndAnOutsideLinkCoverWaitsForANewPicture) {
  const int book = NewBook("upload/book/own.png", {}, "https://blog.naver.com/moon");
  std::shared_ptr<NovelEditStateParam> settings = OpenSettings(book, {});
  ASSERT_TRUE(Edit("StateEditNovel_Image", settings));
  UI::UI_Page_EditNovel_Image* page = Current<StateEditNovel_Image>()->Page();
  ASSERT_TRUE(TilesLoaded(page->contents));
  EXPECT_EQ(Current<StateEditNovel_Image>()->EditTempParam().coverImageType, Cover::MyImage);
  EXPECT_FALSE(page->IsForwardActive());
  TapNode(page->topBar->btnBack);
  AnswerCancel(true);
  ASSERT_TRUE(WaitForState("StateEditNovel"));

  ASSERT_TRUE(Edit("StateEditNovel_Image_With", settings));
  auto* with = Current<StateEditNovel_Image_With>();
  EXPECT_FALSE(with->Page()->IsForwardActive()) << "no new picture yet";
  ForgetRequests();
  Pick(with->Page()->contents->btnOpenGallery, "linked.png");
  EXPECT_TRUE(with->Page()->IsForwardActive());
  // A refused edit, then the same picture again: it is uploaded once.
  server().SetFault(kImageEdit, testhost::Replying(kRefused));
  TapNode(with->Page()->topBar->btnComplete);
  ASSERT_TRUE(WaitForQuietWire("the refused edit"));
  EXPECT_EQ(ErrorPopupText(), "잠시 후 다시 시도해 주세요.(9)");
  CloseErrorPopup();
  server().ClearFaults();
  TapNode(with->Page()->topBar->btnComplete);
  ASSERT_TRUE(WaitForState("StateEditNovel") && WaitForQuietWire("the edit"));
  // Counted over both taps on complete: one upload and two edits, the first refused and the second
  // accepted.
  EXPECT_EQ(RequestsTo(kUpload).size(), 1u);
  EXPECT_EQ(RequestsTo(kImageEdit).size(), 2u);
  EXPECT_EQ(settings->novelInfo.book.illust_img_url, Page(book).book.illust_img_url);
  EXPECT_NE(settings->novelInfo.book.illust_img_url, "upload/book/own.png");
}

// ---- the genres -----------------------------------------------------------------------------------

TEST_F(EditNovelCoverTest, EachGenreEditSavedRefusedOrCancelledLeavesTheSettingsAsTheBackendHasThem) {
  enum class End { Saved, Refused, Cancelled };
  struct Case {
    const char* name;
    End end;
  } const cases[] = {{"saved", End::Saved}, {"refused", End::Refused}, {"cancelled", End::Cancelled}};
  // Each book starts with a and b, and the edit swaps a for d.
  const GenreInfo a = genres_[1], b = genres_[2], d = genres_[3];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int book = NewBook(illusts_[0]->img_url, {a, b});
    std::shared_ptr<NovelEditStateParam> settings = OpenSettings(book, {a, b});
    ASSERT_TRUE(Edit("StateEditNovel_Genre", settings));
    auto* step = Current<StateEditNovel_Genre>();
    UI::UI_Page_EditNovel_Genre* page = step->Page();
    UI::UI_Contents_MakeNovel_Genre* grid = page->contents;
    EXPECT_TRUE(grid->ItemOf(a.tag_genre_key)->IsOn());
    EXPECT_TRUE(grid->ItemOf(b.tag_genre_key)->IsOn());
    EXPECT_FALSE(page->IsForwardActive()) << "complete waits for a change";
    // Taking a off empties the first slot and d fills it, so b stays second and the keys read d,
    // b, -1, where -1 is the free third slot.
    TapNode(grid->ItemOf(a.tag_genre_key)->btn);
    TapNode(grid->ItemOf(d.tag_genre_key)->btn);
    EXPECT_TRUE(page->IsForwardActive());
    EXPECT_EQ(novel_genre_slots::Keys(step->Slots()), (std::vector<int32_t>{d.tag_genre_key, b.tag_genre_key, -1}));
    EXPECT_EQ(settings->genreList[0].tag_genre_key, a.tag_genre_key) << "the settings screen's slots are not touched";
    ForgetRequests();
    if (c.end == End::Refused) server().SetFault(kTagEdit, testhost::Replying(kRefused));
    if (c.end == End::Cancelled) {
      TapNode(page->topBar->btnBack);
      AnswerCancel(true);
    } else {
      TapNode(page->topBar->btnComplete);
      // A second tap while the edit is out; a refusal's popup may already cover the bar.
      host().Tap(&page->topBar->btnComplete->gameObject());
      host().RunFrames(2);
    }
    ASSERT_TRUE(WaitForQuietWire("the edit"));
    Settle();
    const std::vector<std::string> stored = BackendGenres(book);
    if (c.end == End::Saved) {
      EXPECT_EQ(CurrentStateName(), "StateEditNovel");
      ASSERT_EQ(RequestsTo(kTagEdit).size(), 1u) << "two taps, one edit";
      // The slot order is sent too, so d comes before b, and the free slot is left out.
      EXPECT_EQ(RequestsTo(kTagEdit)[0].Field("tag"), GenreTagJson({d, b}));
      EXPECT_EQ(stored, (std::vector<std::string>{d.genre_nm, b.genre_nm}));
    } else {
      EXPECT_EQ(stored, (std::vector<std::string>{a.genre_nm, b.genre_nm}));
    }
    if (c.end == End::Refused) {
      EXPECT_EQ(CurrentStateName(), "StateEditNovel_Genre");
      EXPECT_EQ(ErrorPopupText(), "잠시 후 다시 시도해 주세요.(9)");
      EXPECT_TRUE(grid->ItemOf(d.tag_genre_key)->IsOn()) << "the choice stays";
      CloseErrorPopup();
    }
    std::vector<std::string> shown;
    // Free slots carry no positive key and are skipped, as the backend's list holds only the names
    // of chosen genres.
    for (const GenreInfo& g : settings->genreList)
      if (g.tag_genre_key > 0) shown.push_back(g.genre_nm);
    EXPECT_EQ(shown, stored) << "the settings screen shows the backend's genres";
    BackToMain();
  }
}

TEST_F(EditNovelCoverTest, AnEmptyGenreListShowsNoGridAndKeepsCompleteDisabled) {
  const int book = NewBook(illusts_[0]->img_url, {});
  std::shared_ptr<NovelEditStateParam> settings = OpenSettings(book, {});
  // Emptied before Edit, which copies the record; after that the step would not see the change.
  settings->genreInfos.clear();
  ASSERT_TRUE(Edit("StateEditNovel_Genre", settings));
  UI::UI_Page_EditNovel_Genre* page = Current<StateEditNovel_Genre>()->Page();
  EXPECT_TRUE(page->contents->rows.empty());
  // The frames give a late update the chance to show; with no genre to pick, complete must remain
  // off.
  host().RunFrames(3);
  EXPECT_FALSE(page->IsForwardActive());
}

}  // namespace
