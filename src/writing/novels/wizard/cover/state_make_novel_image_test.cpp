// The wizard's cover and genre steps over the loopback backend: the two cover choosers, the gallery's limits, the
// genre list they ask for, the genre slots, and going back and forth with every choice kept.
#include "writing/novels/wizard/cover/state_make_novel_image.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/popups/ui_popup_common_a.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/ui_contents_unit_world_illust.h"
#include "kit/writing/ui_contents_make_novel_head.h"
#include "kit/writing/ui_contents_unit_make_novel_genre_row.h"
#include "net/reading_requests.h"
#include "platform/device/gallery.h"
#include "platform/image/image_encoder.h"
#include "services/utilities/utilities.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"
#include "writing/novels/wizard/cover/state_make_novel_image_with.h"
#include "writing/novels/wizard/cover/ui_contents_make_novel_image_with.h"
#include "writing/novels/wizard/cover/ui_contents_writing_new_novel.h"
#include "writing/novels/wizard/cover/ui_page_make_novel_image.h"
#include "writing/novels/wizard/cover/ui_page_make_novel_image_with.h"
#include "writing/novels/wizard/genre/novel_genre_slots.h"
#include "writing/novels/wizard/genre/state_make_novel_genre.h"
#include "writing/novels/wizard/genre/ui_contents_make_novel_genre.h"
#include "writing/novels/wizard/genre/ui_page_make_novel_genre.h"

namespace {

namespace fs = std::filesystem;
using GameState::StateMakeNovel_Genre;
using GameState::StateMakeNovel_Image;
using GameState::StateMakeNovel_Image_With;

constexpr const char* kGenreList = "/api/genrelist";
constexpr const char* kImageBase = "http://img.test/";
// Here err is not zero, so the step treats the reply as a refused list; one case also sends it
// with status 500.
constexpr const char* kRefused = R"({"result":{"err":9,"msg":"잠시 후 다시 시도해 주세요."}})";

std::string Png(int width, int height) {
  platform::Texture t;
  t.width = width;
  t.height = height;
  t.format = platform::Texture::Format::RGB24;
  // Three bytes for each RGB24 pixel: 64 by 48 gives 9216. Widening the width first keeps the
  // product out of int.
  t.pixels.assign(static_cast<size_t>(width) * height * 3, 90);
  return *platform::EncodeToPNG(t);
}

// Boots as a writer with the offered illustrations at hand, then pushes wizard steps directly with
// a record made here instead of walking through the title step. Tests tap the nodes and check the
// step's record, its next button and the requests sent.
class MakeNovelCoverTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    gallery_->permission = platform::GalleryPermission::Granted;
    Utilities::SetGallery(gallery_);
    // One directory for each process and test, so picks of parallel runs do not overwrite each
    // other.
    dir_ = fs::temp_directory_path() / ("lumendeck-novel-cover-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
    imageUrl_.Set(kImageBase);
    IllustList_Ack offered = Call(&ReadingRequests::ReqIllustList, int32_t{1}, int32_t{0});
    ASSERT_EQ(offered.result.err, 0);
    for (const IllustUrlStructure& illust : offered.illustlist) {
      illusts_.push_back(std::make_shared<IllustUrlStructure>(illust));
      // The answers stand ready before a chooser opens, so its tiles can be downloaded.
      host().content().Answer(std::string(kImageBase) + illust.img_url, 200, Png(32, 48));
    }
    // An empty list would leave the tile tests nothing to tap.
    ASSERT_FALSE(illusts_.empty());
  }
  void TearDown() override {
    Utilities::SetGallery(nullptr);
    fs::remove_all(dir_);
  }

  // A record as the title step hands it on.
  std::shared_ptr<MakeNovelStateParam> Record(bool withIllustrations = true) {
    auto record = std::make_shared<MakeNovelStateParam>();
    record->worldKey = 7;
    record->worldName = "달빛 서고";
    record->novelTitle = "안개 숲의 계약";
    // Without illustrations the chooser has no tiles to wait for, which suits the tests of the
    // earlier choice and the outside link.
    if (withIllustrations) record->illustUrls = illusts_;
    return record;
  }
  // Pushes a step with a record, as the step beneath would.
  bool Push(const std::string& className, std::shared_ptr<MakeNovelStateParam> record) {
    // The sender link lets a step write choices into the records beneath it, so a choice survives
    // when the step is popped. It is weak, so the pushed record does not keep the step beneath
    // alive.
    if (GameState::AbstractGameState* current = gm().CurrentState()) record->senderState = current->weak_from_this();
    gm().PushStateAsync(className, record, nullptr);
    return WaitForState(className) && WaitForQuietWire(className) && Settle();
  }
  // Looks up the current step on each call; a page pointer kept across a pop would belong to the
  // old step.
  UI::UI_Page_MakeNovel_Image* CoverPage() { return Current<StateMakeNovel_Image>()->Page(); }
  UI::UI_Page_MakeNovel_Genre* GenrePage() { return Current<StateMakeNovel_Genre>()->Page(); }
  bool TilesLoaded(UI::UI_Contents_Writing_New_Novel* chooser) {
    return RunUntil([chooser] { return chooser->DownloadTextureCount() == static_cast<int>(chooser->Tiles().size()); },
                    "the illustration tiles");
  }
  bool TapNode(platform::Component* c) {
    // A tap that does not click is reported here, at the cause, rather than at a later check.
    if (!c || host().Tap(&c->gameObject()) != platform::TapResult::Clicked) {
      ADD_FAILURE() << "the tap reached nothing";
      return false;
    }
    // OnFrame sets next during a frame, so the button is up to date when this returns.
    host().RunFrames(2);
    return true;
  }
  // Size 0 leaves the picture at its encoded length. Growing the file adds zero bytes behind the
  // image, so a file can reach the size limit while the picture at its start stays whole.
  std::string Write(const std::string& name, std::uintmax_t size = 0) {
    std::ofstream(dir_ / name, std::ios::binary) << Png(64, 48);
    if (size) fs::resize_file(dir_ / name, size);
    return (dir_ / name).string();
  }
  // Taps the gallery button and picks a file of that size; 0 cancels the pick.
  void Pick(platform::Button* gallery, const std::string& name, std::uintmax_t size) {
    // The button is tapped first, so the request is out when the pick or the cancel is queued.
    TapNode(gallery);
    if (size)
      gallery_->QueuePick(Write(name, size));
    else
      gallery_->QueueCancel();
    host().RunFrames(3);
  }
  bool SizePopupShown() {
    auto* p = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    // The text is compared too, as the same one-button popup can carry other messages.
    return p && p->gameObject().activeInHierarchy() &&
           p->txtContents->text == TxtMgr::Get("Alert_Image_Select_Fail_Desc");
  }
  // Does nothing when no such popup is open, so cases with and without one can share the call.
  void ClosePopup() {
    if (auto* p = gm().GetUILoaded<UI::UI_Popup_Common_A>(); p && p->gameObject().activeInHierarchy())
      TapNode(p->btnConfirm);
  }
  UI::UI_ContentsUnit_MakeNovel_GenreItem* Item(int key) { return GenrePage()->contents->ItemOf(key); }

  std::shared_ptr<platform::LocalGallery> gallery_ = std::make_shared<platform::LocalGallery>();
  fs::path dir_;
  testhost::ScopedImageUrl imageUrl_;
  std::vector<std::shared_ptr<IllustUrlStructure>> illusts_;
};

using Cover = SelectCoverType;

// ---- the two-option chooser -----------------------------------------------------------------------

TEST_F(MakeNovelCoverTest, TheSourcesStayApartAndTheOpenOptionDecidesNext) {
  ASSERT_TRUE(Push("StateMakeNovel_Image", Record()));
  UI::UI_Page_MakeNovel_Image* page = CoverPage();
  UI::UI_Contents_Writing_New_Novel* chooser = page->contents;
  ASSERT_TRUE(TilesLoaded(chooser));
  ASSERT_EQ(chooser->Tiles().size(), illusts_.size());
  // This is the step's live record, not a copy, so the checks below see each choice as it is
  // written.
  auto record = Current<StateMakeNovel_Image>()->Record();
  EXPECT_EQ(chooser->CurrentSelectCoverType(), Cover::None) << "both options start closed";
  EXPECT_FALSE(page->IsForwardActive());
  EXPECT_EQ(page->header->txtWorld->text, "달빛 서고");

  // A tile, then an own picture: the picture is the cover, the illustration's address stays.
  TapNode(chooser->btnUnCheckCoverOffered);
  EXPECT_FALSE(page->IsForwardActive()) << "the option open, no tile tapped";
  // Index 1 is used so that a choice falling to the first tile by mistake would be noticed.
  UI::UI_ContentsUnit_World_Illust* tile = chooser->Tiles()[1];
  TapNode(tile->btnIllust);
  EXPECT_EQ(record->strCoverImageUrl, illusts_[1]->img_url);
  EXPECT_EQ(record->coverImageType, Cover::Offered);
  EXPECT_TRUE(page->IsForwardActive());
  for (auto* t : chooser->Tiles()) EXPECT_EQ(t->IsSelected(), t == tile);
  TapNode(tile->btnIllust);
  EXPECT_TRUE(tile->IsSelected()) << "a tap on the marked tile keeps it marked";

  // OpenCoverOption finds no picture held, so the cover remains Offered, yet OnFrame follows the
  // open option and turns next off.
  TapNode(chooser->btnUnCheckCoverMyImg);
  EXPECT_FALSE(page->IsForwardActive()) << "the own option open without a picture";
  EXPECT_EQ(record->coverImageType, Cover::Offered);
  // Order matters: the two picks that bring no picture run first, while the record has none, and
  // the accepted one comes last. The limit itself is allowed: MAX_IMG_SIZE passes and one byte
  // more does not.
  struct Case {
    const char* name;
    std::uintmax_t bytes;  // 0: the pick is cancelled
    bool taken;
  } const cases[] = {
      {"cancelled", 0, false},
      {"one byte over", static_cast<std::uintmax_t>(Utilities::MAX_IMG_SIZE) + 1, false},
      {"at the limit", static_cast<std::uintmax_t>(Utilities::MAX_IMG_SIZE), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pick(chooser->btnOpenGallery, std::string(c.name) + ".png", c.bytes);
    EXPECT_EQ(record->coverImage != nullptr, c.taken);
    EXPECT_EQ(record->coverImageType, c.taken ? Cover::MyImage : Cover::Offered);
    EXPECT_EQ(page->IsForwardActive(), c.taken);
    // A cancelled pick also leaves no picture, but it must not raise the popup.
    EXPECT_EQ(SizePopupShown(), c.bytes > static_cast<std::uintmax_t>(Utilities::MAX_IMG_SIZE));
    ClosePopup();
  }
  EXPECT_EQ(record->strCoverImageUrl, illusts_[1]->img_url) << "the illustration's address is kept";
  EXPECT_EQ(chooser->textImage->text, TxtMgr::Get("Change_Photo"));

  // Closing the open option leaves the last choice standing.
  TapNode(chooser->btnCheckCoverMyImg);
  EXPECT_EQ(chooser->CurrentSelectCoverType(), Cover::None);
  EXPECT_TRUE(page->IsForwardActive());
  EXPECT_EQ(record->coverImageType, Cover::MyImage);
  // Opening the offered option with an illustration chosen makes it the cover again.
  TapNode(chooser->btnUnCheckCoverOffered);
  EXPECT_EQ(record->coverImageType, Cover::Offered);
}

TEST_F(MakeNovelCoverTest, WithoutIllustrationsTheEarlierChoiceComesBackAtOnce) {
  auto record = Record(false);
  // The texture is compared by pointer, so it gets a size but no pixels.
  auto before = std::make_shared<platform::Texture>();
  before->width = before->height = 8;
  record->coverImage = before;
  record->coverImageType = Cover::MyImage;
  // With no downloads to wait for, the restored choice must be there as soon as the step settles.
  ASSERT_TRUE(Push("StateMakeNovel_Image", record));
  UI::UI_Contents_Writing_New_Novel* chooser = CoverPage()->contents;
  EXPECT_TRUE(chooser->Tiles().empty());
  EXPECT_EQ(chooser->CurrentSelectCoverType(), Cover::MyImage);
  EXPECT_EQ(chooser->texMyTexture->texture, before);
  EXPECT_TRUE(CoverPage()->IsForwardActive());
  Pick(chooser->btnOpenGallery, "new.png", 1000);
  EXPECT_NE(Current<StateMakeNovel_Image>()->Record()->coverImage, before) << "a new picture is taken";
}

// ---- the outside-link chooser ---------------------------------------------------------------------

TEST_F(MakeNovelCoverTest, TheOutsideLinkStepTakesOnlyAPictureUnderTheLimit) {
  ASSERT_TRUE(Push("StateMakeNovel_Image_With", Record(false)));
  auto* step = Current<StateMakeNovel_Image_With>();
  UI::UI_Page_MakeNovel_Image_With* page = step->Page();
  EXPECT_FALSE(page->IsForwardActive());
  // One byte over the limit must leave the record without a picture, while a file right at the
  // limit is accepted afterwards on the same step.
  Pick(page->contents->btnOpenGallery, "big.png", static_cast<std::uintmax_t>(Utilities::MAX_IMG_SIZE) + 1);
  EXPECT_TRUE(SizePopupShown());
  ClosePopup();
  EXPECT_EQ(step->Record()->coverImage, nullptr);
  EXPECT_FALSE(page->IsForwardActive());
  Pick(page->contents->btnOpenGallery, "fits.png", static_cast<std::uintmax_t>(Utilities::MAX_IMG_SIZE));
  EXPECT_NE(step->Record()->coverImage, nullptr);
  EXPECT_EQ(step->Record()->coverImageType, Cover::MyImage);
  // The preview and the record must share one texture, or the writer would see a picture other
  // than the one handed on.
  EXPECT_EQ(page->contents->texMyTexture->texture, step->Record()->coverImage);
  EXPECT_TRUE(page->IsForwardActive());
}

// ---- leaving: the genre list ----------------------------------------------------------------------

TEST_F(MakeNovelCoverTest, ARefusedOrEmptyGenreListKeepsTheStepAndItsChoice) {
  // Each of these answers ends RequestGenres at the check after the wait, before the record is
  // touched or the genre step is pushed.
  struct Case {
    const char* name;
    backend::Fault fault;
  } const cases[] = {
      {"refused", testhost::Replying(kRefused)},
      {"empty", testhost::Replying(R"({"result":{"err":0,"msg":""},"genrelist":[]})")},
      {"unreadable", backend::Fault{backend::Fault::Garbage, 200, "", 0, -1}},
      {"a server error", backend::Fault{backend::Fault::Status, 500, kRefused, 0, -1}},
  };
  // One step serves all the cases, so a latch left held by one answer would make the wait below
  // fail.
  ASSERT_TRUE(Push("StateMakeNovel_Image", Record()));
  UI::UI_Page_MakeNovel_Image* page = CoverPage();
  ASSERT_TRUE(TilesLoaded(page->contents));
  TapNode(page->contents->btnUnCheckCoverOffered);
  TapNode(page->contents->Tiles()[0]->btnIllust);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server().SetFault(kGenreList, c.fault);
    ForgetRequests();
    TapNode(page->topBar->btnNext);
    ASSERT_TRUE(RunUntil([this] { return !Current<StateMakeNovel_Image>()->IsAskingGenres(); }, "the answer"));
    ASSERT_TRUE(WaitForQuietWire("the genre list"));
    // A popup left open could cover the bar, so it is closed before the next case taps next.
    ClosePopup();
    EXPECT_EQ(CurrentStateName(), "StateMakeNovel_Image");
    EXPECT_EQ(Current<StateMakeNovel_Image>()->Record()->strCoverImageUrl, illusts_[0]->img_url);
    EXPECT_TRUE(page->contents->Tiles()[0]->IsSelected());
  }
  server().ClearFaults();
  // Two taps while the list is out send it once.
  server().SetFault(kGenreList, backend::Fault{backend::Fault::Delay, 200, "", 0.3, 1});
  ForgetRequests();
  TapNode(page->topBar->btnNext);
  TapNode(page->topBar->btnNext);
  ASSERT_TRUE(WaitForState("StateMakeNovel_Genre"));
  ASSERT_TRUE(WaitForQuietWire("the genre step"));
  EXPECT_EQ(RequestsTo(kGenreList).size(), 1u);
}

// ---- the genre step -------------------------------------------------------------------------------

TEST_F(MakeNovelCoverTest, GenresFillFreeSlotsInPlaceAndTheCoverStepKeepsThem) {
  ASSERT_TRUE(Push("StateMakeNovel_Image_With", Record(false)));
  // Next stays off until there is a picture.
  Pick(Current<StateMakeNovel_Image_With>()->Page()->contents->btnOpenGallery, "cover.png", 2000);
  // Held across the steps, so write-backs from the genre step can be seen in the cover step's
  // record.
  auto coverRecord = Current<StateMakeNovel_Image_With>()->Record();
  TapNode(Current<StateMakeNovel_Image_With>()->Page()->topBar->btnNext);
  ASSERT_TRUE(WaitForState("StateMakeNovel_Genre") && WaitForQuietWire("the genre step") && Settle());
  auto* step = Current<StateMakeNovel_Genre>();
  // A copy: the step and its record are gone once it is popped below.
  const auto infos = step->Record()->genreInfos;
  ASSERT_EQ(infos.size(), 9u) << "the backend's genres";
  std::vector<int> perRow;
  // A row can hold items that are switched off, so only active ones are counted: nine genres in
  // rows of four give 4, 4 and 1.
  for (auto* row : GenrePage()->contents->rows) {
    int shown = 0;
    for (auto* item : row->items) shown += item->gameObject().activeSelf() ? 1 : 0;
    perRow.push_back(shown);
  }
  EXPECT_EQ(perRow, (std::vector<int>{4, 4, 1}));
  EXPECT_FALSE(GenrePage()->IsForwardActive());

  const int a = infos[0]->tag_genre_key, b = infos[1]->tag_genre_key, c = infos[2]->tag_genre_key,
            d = infos[3]->tag_genre_key;
  // Three slots fill as a, b, c, and the tap on d finds none free. Taking b off frees the middle
  // slot, d goes there, and the order becomes a, d, c.
  for (int key : {a, b, c, d}) TapNode(Item(key)->btn);
  EXPECT_FALSE(Item(d)->IsOn()) << "a fourth is refused";
  TapNode(Item(b)->btn);
  TapNode(Item(d)->btn);
  EXPECT_EQ(novel_genre_slots::Keys(step->Record()->genre), (std::vector<int32_t>{a, d, c}));
  EXPECT_EQ(novel_genre_slots::Keys(coverRecord->genre), (std::vector<int32_t>{a, d, c})) << "written back";
  EXPECT_TRUE(GenrePage()->IsForwardActive());
  for (int key : {a, d, c}) TapNode(Item(key)->btn);
  EXPECT_FALSE(GenrePage()->IsForwardActive()) << "none left";
  // With all slots free, c takes the first and a the second, so c, a, -1 is expected after the
  // return trip.
  TapNode(Item(c)->btn);
  TapNode(Item(a)->btn);

  // Back to the cover step and forward again: the picture and the genres come back.
  TapNode(GenrePage()->topBar->btnPrev);
  ASSERT_TRUE(WaitForState("StateMakeNovel_Image_With") && Settle());
  EXPECT_EQ(Current<StateMakeNovel_Image_With>()->Page()->contents->texMyTexture->texture, coverRecord->coverImage);
  EXPECT_TRUE(Current<StateMakeNovel_Image_With>()->Page()->IsForwardActive());
  TapNode(Current<StateMakeNovel_Image_With>()->Page()->topBar->btnNext);
  ASSERT_TRUE(WaitForState("StateMakeNovel_Genre") && WaitForQuietWire("the genre step") && Settle());
  EXPECT_EQ(novel_genre_slots::Keys(Current<StateMakeNovel_Genre>()->Record()->genre),
            (std::vector<int32_t>{c, a, -1}));
  // The grid is marked from the restored slots, so exactly c and a are on.
  for (const auto& genre : infos)
    EXPECT_EQ(Item(genre->tag_genre_key)->IsOn(), genre->tag_genre_key == a || genre->tag_genre_key == c);
  EXPECT_TRUE(GenrePage()->IsForwardActive());
}

TEST_F(MakeNovelCoverTest, TheOfferedChoiceSurvivesGoingBackAndForth) {
  // The outside-link cover step stands for the steps before: a choice is written into its record too.
  ASSERT_TRUE(Push("StateMakeNovel_Image_With", Record()));
  auto earlier = Current<StateMakeNovel_Image_With>()->Record();
  // Copy gives the pushed step a record of its own, so a change seen in earlier comes from the
  // write-back and not from a shared object.
  ASSERT_TRUE(Push("StateMakeNovel_Image", earlier->Copy()));
  UI::UI_Contents_Writing_New_Novel* chooser = CoverPage()->contents;
  ASSERT_TRUE(TilesLoaded(chooser));
  TapNode(chooser->btnUnCheckCoverOffered);
  TapNode(chooser->Tiles()[2]->btnIllust);
  EXPECT_EQ(earlier->strCoverImageUrl, illusts_[2]->img_url);
  EXPECT_EQ(earlier->coverImageType, Cover::Offered);
  TapNode(CoverPage()->topBar->btnPrev);
  ASSERT_TRUE(WaitForState("StateMakeNovel_Image_With") && Settle());
  ASSERT_TRUE(Push("StateMakeNovel_Image", earlier->Copy()));
  // The old chooser belonged to the popped step, so the pointer is taken anew.
  chooser = CoverPage()->contents;
  ASSERT_TRUE(TilesLoaded(chooser));
  host().RunFrames(2);
  EXPECT_EQ(chooser->CurrentSelectCoverType(), Cover::Offered);
  // The chosen tile has to be found again by its address, as the choice was recorded by address
  // and not by index.
  for (size_t i = 0; i < chooser->Tiles().size(); ++i) EXPECT_EQ(chooser->Tiles()[i]->IsSelected(), i == 2) << i;
  EXPECT_TRUE(CoverPage()->IsForwardActive());
}

// ---- the driver's paths ---------------------------------------------------------------------------

TEST_F(MakeNovelCoverTest, TheDriverReachesATileNextAndAGenreByTheirPaths) {
  ASSERT_TRUE(Push("StateMakeNovel_Image", Record()));
  ASSERT_TRUE(TilesLoaded(CoverPage()->contents));
  const std::string cover = "UICanvas/PagePanel/UI_Page_MakeNovel_Image/";
  ASSERT_TRUE(Tap(cover + "ScrollRect/Content/Contents/HeaderOffered/BtnUnCheck"));
  // Names in the paths count from 1 and the vectors from 0, so Illust2 is illusts_[1], and
  // GenreItem2 in the first row below is genreInfos[1].
  ASSERT_TRUE(Tap(cover + "ScrollRect/Content/Contents/ObjCoverOffered/CoverOfferedGrid/Illust2"));
  host().RunFrames(2);
  EXPECT_EQ(Current<StateMakeNovel_Image>()->Record()->strCoverImageUrl, illusts_[1]->img_url);
  ASSERT_TRUE(Tap(cover + "TopBar/BtnNext"));
  ASSERT_TRUE(WaitForState("StateMakeNovel_Genre") && WaitForQuietWire("the genre step") && Settle());
  ASSERT_TRUE(
      Tap("UICanvas/PagePanel/UI_Page_MakeNovel_Genre/ScrollRect/Content/Contents/RowRoot/GenreRow1/GenreItem2"));
  host().RunFrames(2);
  // The first genre tapped goes to slot 0, the first free one.
  EXPECT_EQ(Current<StateMakeNovel_Genre>()->Record()->genre[0]->tag_genre_key,
            Current<StateMakeNovel_Genre>()->Record()->genreInfos[1]->tag_genre_key);
}

}  // namespace
