/*
 * Drives EditorMedia inside a booted app against a test backend and compares what the page, the
 * server and the owner's callbacks each received. The fixture begins a chapter, lends the editor's
 * callbacks as recorders and puts a scripted gallery in place of the device's. Tests then give a
 * command, run host frames until the running flags fall, and read the recorded scripts, reports,
 * requests and stored media. Helpers that store or list media directly use the same backend, so
 * their requests are recorded too. Tests therefore clear the records after preparing media and
 * before the action they judge.
 */
#include "writing/editor/editor_media.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/host/game_manager.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_media_upload.h"
#include "content/config/contents_config.h"
#include "content/texts/txt_mgr.h"
#include "net/book_requests.h"
#include "net/http_connector.h"
#include "platform/device/gallery.h"
#include "platform/image/image_encoder.h"
#include "services/utilities/utilities.h"
#include "testing/feature_fixture.h"
#include "testing/sample_chapter.h"

namespace {

namespace fs = std::filesystem;
using platform::Texture;

// Lies between the heights used below: the ordinary pictures are 100 and 200 high, the size-limit
// ones 8, so uploads run on both sides of the configured height.
constexpr int kImgHeightMax = 64;

// A failed request as the editor was told of it.
struct Report {
  int code = 0;
  std::string exception;
  std::string text;
  bool withPopup = false;
  // Lets a whole list of reports be compared in one EXPECT_EQ, as the pruning test does; all four
  // fields must match.
  bool operator==(const Report&) const = default;
};

// Fills every channel, alpha included, with 120. A 4 by 4 RGB24 picture thus takes 4 * 4 * 3 = 48
// bytes before encoding.
std::string Picture(int width, int height, Texture::Format format) {
  Texture t;
  t.width = width;
  t.height = height;
  t.format = format;
  t.pixels.assign(static_cast<size_t>(width) * height * t.Channels(), 120);
  return *platform::EncodeToPNG(t);
}

// Looks at the eight signature bytes only, so it tells the format and not whether the rest
// decodes; the junk file of the first test would pass it.
bool IsPng(const std::string& bytes) { return bytes.starts_with("\x89PNG\r\n\x1a\n"); }
bool IsJpeg(const std::string& bytes) { return bytes.starts_with("\xFF\xD8\xFF"); }

// The media part as the editor holds it, over the main screen, on a chapter the sample writer has begun; the
// page is a recorder of the scripts it is called with, answering reads from a list the test sets.
class EditorMediaTest : public testhost::FeatureFixture {
 protected:
  // The order matters: the app must be booted before its config and the backend are used, and the
  // chapter must exist before MakeMedia, which hands its keys to the editor part. Requests are
  // forgotten last, so those made while booting and beginning the chapter are not counted in a
  // test. A failed ASSERT here makes the framework skip the test body.
  void SetUp() override {
    Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
    gm().GetContentsConfig()->config.editorImgHeightMax = kImgHeightMax;
    platform::Result<testhost::SampleChapter> sample = testhost::SampleChapter::Begin(host());
    ASSERT_TRUE(sample.ok()) << sample.error();
    chapter_ = {sample->book.book_key, sample->chapter.chapter_key, sample->chapter.chapter_no};
    // Granted is the default for the tests; the permission test changes it afterwards on this same
    // gallery object.
    gallery_->permission = platform::GalleryPermission::Granted;
    Utilities::SetGallery(gallery_);
    // The process id and the test's name keep test processes running side by side from writing
    // into or removing each other's pictures.
    dir_ = fs::temp_directory_path() / ("lumendeck-editor-media-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    MakeMedia();
    ForgetRequests();
  }
  // The media part goes first, while the gallery and the fixture its callbacks point to are still
  // there. The gallery is then unset so that the next test does not meet this one's queued picks.
  void TearDown() override {
    media_.reset();
    Utilities::SetGallery(nullptr);
    fs::remove_all(dir_);
  }

  void MakeMedia() {
    EditorMedia::Owner owner;
    // The owner keeps only a weak pointer to the state, so the fixture holds a strong one for the
    // length of the test.
    state_ = gm().CurrentState()->shared_from_this();
    owner.state = state_;
    owner.game = &gm();
    owner.callPage = [this](const std::string& script) { scripts_.push_back(script); };
    // The task is already finished when it is returned, and pageUrls_ is read at the moment of the
    // call. A test must therefore set its answer before the pruning starts.
    owner.readPage = [this](const std::string& script) {
      reads_.push_back(script);
      platform::TaskSource<std::optional<std::string>> answered;
      answered.SetResult(pageUrls_);
      return answered.GetTask();
    };
    owner.isKeyboardShown = [this] { return keyboardShown_; };
    owner.showStill = [this] { ++stills_; };
    owner.showLive = [this] { ++lives_; };
    owner.openCloseFaq = [this](const std::string& title, const std::string& text) {
      // Title and text are joined with a bar, the same form in which the expected popups are
      // written.
      closeFaq_.push_back(title + "|" + text);
    };
    owner.reportNetworkException = [this](int code, const std::string& exception, const std::string& text,
                                          bool withPopup) {
      reports_.push_back({code, exception, text, withPopup});
    };
    media_ = std::make_unique<EditorMedia>(std::move(owner), chapter_);
  }

  std::string Write(const std::string& name, std::string bytes, size_t padTo = 0) {
    // Bytes after the picture's end are read past by the decoder, so the file can be of any size.
    if (bytes.size() < padTo) bytes.resize(padTo, '\0');
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before its path is returned.
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return (dir_ / name).string();
  }

  // Searches the popup panel first and the canvas itself second. An inactive sheet counts as none,
  // so the tests need not know whether closing destroys it or only hides it.
  UI::UI_Popup_Media_Upload* Sheet() {
    platform::GameObject* go = host().Find("UICanvas/PopupPanel/UI_Popup_Media_Upload");
    if (!go) go = host().Find("UICanvas/UI_Popup_Media_Upload");
    return go && go->activeInHierarchy() ? go->GetComponent<UI::UI_Popup_Media_Upload>() : nullptr;
  }
  UI::UI_Popup_Common_AB* PermissionPopup() {
    platform::GameObject* go = host().Find("UICanvas/PopupPanel/UI_Popup_Common_AB");
    return go && go->activeInHierarchy() ? go->GetComponent<UI::UI_Popup_Common_AB>() : nullptr;
  }

  // Uploads a picture straight to the backend, as an earlier opening of the editor did; its address.
  std::string Stored(const std::string& bytes) {
    // This goes past the media part, so its filesSize and the page's scripts stay untouched, but
    // the request is recorded. Callers run Reset before counting uploads or deletions.
    ChapterMediaUpload_Ack ack = Call(&BookRequests::ReqChapterMediaUpload, chapter_.book_key, chapter_.chapter_key,
                                      chapter_.chapter_no, 0, bytes);
    // EXPECT and not ASSERT, because a fatal assertion can only return from a function without a
    // result.
    EXPECT_EQ(ack.result.err, 0);
    return ack.imgsrv;
  }
  // Asks the backend itself and so gives what is really stored, in the order of its list. It adds
  // a request to the record; tests that count list requests do so before calling it.
  std::vector<std::string> StoredUrls() {
    ChapterMediae_Ack ack = Call(&BookRequests::ReqChapterMediae_Req, chapter_.chapter_key);
    std::vector<std::string> urls;
    for (const ChapterMedia& m : ack.mediae) urls.push_back(m.upload_url);
    return urls;
  }

  // Clears the records and the server's faults only. The stored media, the page's answer, the
  // keyboard flag and the media part's own fields carry over, so each test sets those it depends
  // on.
  void Reset() {
    scripts_.clear();
    reads_.clear();
    closeFaq_.clear();
    reports_.clear();
    stills_ = lives_ = 0;
    server().ClearFaults();
    ForgetRequests();
  }

  std::shared_ptr<GameState::AbstractGameState> state_;
  EditorMedia::Chapter chapter_;
  std::shared_ptr<platform::LocalGallery> gallery_ = std::make_shared<platform::LocalGallery>();
  fs::path dir_;
  std::unique_ptr<EditorMedia> media_;
  std::vector<std::string> scripts_;
  std::vector<std::string> reads_;
  std::vector<std::string> closeFaq_;
  std::vector<Report> reports_;
  // Nothing and an empty string are different answers: without a value the page did not reply and
  // nothing may be pruned, while an empty string says that it shows no media, so all stored media
  // go.
  std::optional<std::string> pageUrls_;
  bool keyboardShown_ = false;
  int stills_ = 0;
  int lives_ = 0;
};

// All cases run in turn on one media part, so a case that left the running flag, the sheet or the
// loading cover behind would make a later one fail as well.
TEST_F(EditorMediaTest, EachChoiceOfTheSheetAndEachPickEndsAsTheWriterSees) {
  enum class Choose { Background, Address, File };
  enum class Sent { None, Png, Jpeg };
  // The two ordinary pictures differ in the alpha channel, which decides the upload's format: with
  // alpha it must arrive as PNG, without it as JPEG.
  const std::string rgba = Write("rgba.png", Picture(200, 100, Texture::Format::RGBA32));
  const std::string rgb = Write("rgb.png", Picture(100, 200, Texture::Format::RGB24));
  // This file and the next hold the same kind of small, decodable picture and differ by a single
  // byte of padding, so only the file's size can decide between upload and refusal.
  const std::string atLimit = Write("limit.png", Picture(8, 8, Texture::Format::RGB24), Utilities::MAX_IMG_SIZE);
  const std::string overLimit = Write("over.png", Picture(8, 8, Texture::Format::RGB24), Utilities::MAX_IMG_SIZE + 1);
  // Begins with a valid PNG signature followed by text, so a check of the first bytes would accept
  // it and only decoding finds out. The expected end is that of a cancelled pick, with no popup
  // and no report.
  const std::string junk = Write("junk.png", "\x89PNG\r\n\x1a\n 그림이 아님");
  const std::string tooLargeFaq =
      TxtMgr::Get("Alert_Image_Select_Fail") + "|" + TxtMgr::Get("Alert_Image_Select_Fail_Desc");
  struct Case {
    const char* name;
    Choose choose;
    std::string typedOrFile;
    std::function<void()> arrange;
    Sent sent;
    // The scripts the page gets; "<upload>" stands for the two after a stored picture.
    std::vector<std::string> scripts;
    std::vector<std::string> closeFaq;
    std::vector<Report> reports;
    // How often the live page is asked for. It is 0 where a popup is left open at the end, since
    // the routine then leaves the return to that popup.
    int lives;
  };
  const Case cases[] = {
      {"cancelled", Choose::Background, "", nullptr, Sent::None, {}, {}, {}, 1},
      {"empty address", Choose::Address, "", nullptr, Sent::None, {}, {}, {}, 1},
      {"http address",
       Choose::Address,
       "http://pics.invalid/a.png",
       nullptr,
       Sent::None,
       {"insertUrl('http://pics.invalid/a.png')", "setMediaCount()"},
       {},
       {},
       1},
      // A quote in an address stays inside the literal.
      {"https address with a quote",
       Choose::Address,
       "HTTPS://pics.invalid/a');alert(1);('",
       nullptr,
       Sent::None,
       {R"(insertUrl('HTTPS://pics.invalid/a\');alert(1);(\''))", "setMediaCount()"},
       {},
       {},
       1},
      {"javascript: address", Choose::Address, "javascript:alert(1)", nullptr, Sent::None, {}, {}, {}, 1},
      {"scheme alone", Choose::Address, "https://", nullptr, Sent::None, {}, {}, {}, 1},
      {"picture with alpha", Choose::File, rgba, nullptr, Sent::Png, {"<upload>"}, {}, {}, 1},
      {"picture without alpha", Choose::File, rgb, nullptr, Sent::Jpeg, {"<upload>"}, {}, {}, 1},
      {"3 MiB exactly", Choose::File, atLimit, nullptr, Sent::Jpeg, {"<upload>"}, {}, {}, 1},
      // The popup shows the live page when it closes.
      {"one byte over 3 MiB", Choose::File, overLimit, nullptr, Sent::None, {}, {tooLargeFaq}, {}, 0},
      {"picker cancelled", Choose::File, "", nullptr, Sent::None, {}, {}, {}, 1},
      {"not a picture", Choose::File, junk, nullptr, Sent::None, {}, {}, {}, 1},
      {"upload refused",
       Choose::File,
       rgb,
       [this] {
         // A readable reply that carries an error: the code and the exception text come from its
         // body, and the text shown is built from \"(45)\".
         server().SetFault("/api/uploadMedia",
                           testhost::Replying(R"({"result": {"err": 45, "msg": ""}, "exception": "용량 초과"})"));
       },
       Sent::Jpeg,
       {},
       {},
       {{45, "용량 초과", TxtMgr::Get("Editor_Save_Failed", "(45)"), true}},
       0},
      {"upload answered 413",
       Choose::File,
       rgb,
       [this] {
         // Here the HTTP status itself is the failure and the body has no result block, so the
         // reported code must be 413, the status.
         backend::Fault fault;
         fault.status = 413;
         fault.body = R"({"message": "Payload Too Large"})";
         server().SetFault("/api/uploadMedia", fault);
       },
       Sent::Jpeg,
       {},
       {},
       {{413, "", "", true}},  // the text is the failure's message and status, checked below
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    if (c.arrange) c.arrange();
    // Starts each case from 7, a value that is neither the default nor left by the case before, so
    // both a changed and an unchanged capacity can be told below.
    const int32_t sizeBefore = media_->filesSize = 7;
    media_->ProcMedia();
    // Gives the routine a few frames to lay the still picture and open the sheet; the running flag
    // must already be up while the writer is choosing.
    host().RunFrames(3);
    EXPECT_TRUE(media_->isRunningUpload);
    UI::UI_Popup_Media_Upload* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(stills_, 1) << "the still picture lies under the sheet";
    switch (c.choose) {
      case Choose::Background:
        ASSERT_EQ(host().Tap(&sheet->btnBg->gameObject()), platform::TapResult::Clicked);
        break;
      case Choose::Address:
        sheet->inputUrl->nativeInput->Type(c.typedOrFile);
        // One frame lies between typing and tapping, so that the field has the text before the
        // button reads it.
        host().RunFrames(1);
        ASSERT_EQ(host().Tap(&sheet->btnUrl->gameObject()), platform::TapResult::Clicked);
        break;
      case Choose::File:
        ASSERT_EQ(host().Tap(&sheet->btnFile->gameObject()), platform::TapResult::Clicked);
        // An empty name in a file case means that the writer closes the picker without choosing.
        if (c.typedOrFile.empty())
          gallery_->QueueCancel();
        else
          gallery_->QueuePick(c.typedOrFile);
        break;
    }
    // Waits for the routine's end and then for a quiet wire, so that the counts below are taken
    // when no upload is still to be sent or answered.
    ASSERT_TRUE(RunUntil([&] { return !media_->isRunningUpload; }, "the media routine"));
    ASSERT_TRUE(WaitForQuietWire("the upload"));
    host().RunFrames(2);
    EXPECT_EQ(Sheet(), nullptr) << "the sheet is gone";
    // The cover must be down after every ending, the two failed uploads included, or the writer
    // could no longer touch the editor.
    EXPECT_FALSE(gm().IsLoadingBlockingTouch());

    std::vector<backend::RecordedRequest> uploads = RequestsTo("/api/uploadMedia");
    ASSERT_EQ(uploads.size(), c.sent == Sent::None ? 0u : 1u);
    if (!uploads.empty()) {
      const backend::RecordedRequest& upload = uploads[0];
      EXPECT_EQ(upload.Field("book_key"), std::to_string(chapter_.book_key));
      EXPECT_EQ(upload.Field("chapter_key"), std::to_string(chapter_.chapter_key));
      EXPECT_EQ(upload.Field("chapter_no"), std::to_string(chapter_.chapter_no));
      EXPECT_EQ(upload.Field("type"), "0");
      const backend::FilePart* image = upload.File("image");
      ASSERT_NE(image, nullptr);
      // Both formats are checked for each upload, so a picture sent in the wrong one fails twice:
      // a Png case needs the PNG signature and also no JPEG one.
      EXPECT_EQ(IsPng(image->bytes), c.sent == Sent::Png);
      EXPECT_EQ(IsJpeg(image->bytes), c.sent == Sent::Jpeg);
    }
    // The address is given by the backend during the upload and cannot stand in the table, so it
    // is looked up here as the last stored one. The picture must reach the page before the new
    // capacity does.
    if (c.scripts == std::vector<std::string>{"<upload>"}) {
      ASSERT_EQ(scripts_.size(), 2u);
      const std::vector<std::string> stored = StoredUrls();
      ASSERT_FALSE(stored.empty());
      EXPECT_EQ(scripts_[0], "insertUrl('" + stored.back() + "')");
      EXPECT_NE(media_->filesSize, sizeBefore);
      EXPECT_EQ(scripts_[1], "setMediaCapacity('" + std::to_string(media_->filesSize) + "')");
    } else {
      EXPECT_EQ(scripts_, c.scripts);
      EXPECT_EQ(media_->filesSize, sizeBefore) << "the capacity in use is unchanged";
    }
    EXPECT_EQ(closeFaq_, c.closeFaq);
    ASSERT_EQ(reports_.size(), c.reports.size());
    for (size_t i = 0; i < reports_.size(); ++i) {
      EXPECT_EQ(reports_[i].code, c.reports[i].code);
      EXPECT_EQ(reports_[i].withPopup, c.reports[i].withPopup);
      // For a status from 400 to 499 the table leaves the texts empty, as the wording comes from
      // the HTTP layer. Only the relation is checked: a message M with 413 must be shown as
      // M(413). Other codes, such as 45, are compared whole.
      if (c.reports[i].code >= 400 && c.reports[i].code <= 499) {
        EXPECT_FALSE(reports_[i].exception.empty());
        EXPECT_EQ(reports_[i].text, reports_[i].exception + "(" + std::to_string(c.reports[i].code) + ")");
      } else {
        EXPECT_EQ(reports_[i], c.reports[i]);
      }
    }
    EXPECT_EQ(lives_, c.lives);
  }
  // Reset does not clear the gallery's record, so this is the sum over the whole table, which has
  // eight File cases.
  EXPECT_EQ(gallery_->pickRequests.size(), 8u) << "one pick for each file choice";
}

TEST_F(EditorMediaTest, TheSheetWaitsForTheKeyboardToGoDown) {
  keyboardShown_ = true;
  media_->ProcMedia();
  // More frames than the three after which the sheet is up in the other tests, so its absence here
  // is due to the keyboard and not to a short wait.
  host().RunFrames(5);
  EXPECT_TRUE(media_->isRunningUpload);
  EXPECT_EQ(Sheet(), nullptr);
  EXPECT_EQ(stills_, 0);
  keyboardShown_ = false;
  host().RunFrames(3);
  UI::UI_Popup_Media_Upload* sheet = Sheet();
  ASSERT_NE(sheet, nullptr);
  // Dismisses the sheet so that the routine ends within the test and does not outlive it.
  ASSERT_EQ(host().Tap(&sheet->btnBg->gameObject()), platform::TapResult::Clicked);
  ASSERT_TRUE(RunUntil([&] { return !media_->isRunningUpload; }, "the media routine"));
}

TEST_F(EditorMediaTest, WithoutPermissionTheGalleryPopupEndsThePickAndTheLivePageReturns) {
  // Replaces the grant made in SetUp; the picker must then never be asked, which the empty
  // pickRequests below confirms.
  gallery_->permission = platform::GalleryPermission::Denied;
  media_->ProcMedia();
  host().RunFrames(3);
  UI::UI_Popup_Media_Upload* sheet = Sheet();
  ASSERT_NE(sheet, nullptr);
  ASSERT_EQ(host().Tap(&sheet->btnFile->gameObject()), platform::TapResult::Clicked);
  ASSERT_TRUE(RunUntil([&] { return PermissionPopup() != nullptr; }, "the permission popup"));
  EXPECT_TRUE(media_->isRunningUpload) << "the pick is under way while its popup is open";
  EXPECT_EQ(lives_, 0);
  ASSERT_EQ(host().Tap(&PermissionPopup()->btnConfirm->gameObject()), platform::TapResult::Clicked);
  // Unlike the popup for a file over the limit, this one is waited for by the routine itself, so
  // the live page returns once and only after the writer has confirmed.
  ASSERT_TRUE(RunUntil([&] { return !media_->isRunningUpload; }, "the media routine"));
  EXPECT_EQ(lives_, 1);
  EXPECT_TRUE(gallery_->pickRequests.empty());
  EXPECT_TRUE(scripts_.empty());
  EXPECT_TRUE(RequestsTo("/api/uploadMedia").empty());
}

TEST_F(EditorMediaTest, APageDeletionTakesOnlyTheChaptersOwnAddressesCutToTheirChapterPart) {
  const std::string kept = Stored(Picture(4, 4, Texture::Format::RGB24));
  const std::string gone = Stored(Picture(5, 5, Texture::Format::RGB24));
  const std::string goneCut = EditorMedia::CutToChapter(gone);
  ASSERT_FALSE(goneCut.empty());
  Reset();

  // Nothing of the chapter's own: no request and no cover.
  media_->DeleteMediae(";https://elsewhere.invalid/a.png;;");
  host().RunFrames(3);
  EXPECT_EQ(stills_, 0);
  EXPECT_FALSE(media_->isRunningDelete);
  // No ticket may be taken for a list without an address to delete, so the counter stays at its
  // idle value.
  EXPECT_EQ(media_->priority, 0);

  // Shown through another host, the stored picture is still the one meant.
  media_->DeleteMediae("https://cdn.invalid/img/" + goneCut + ";https://elsewhere.invalid/a.png");
  // Checked before any frame has run: the still picture is laid within the call itself and not
  // later by the routine.
  EXPECT_EQ(stills_, 1);
  // The flag alone is not enough, since it is also down before the routine has begun; the live
  // page's return marks the end.
  ASSERT_TRUE(RunUntil([&] { return !media_->isRunningDelete && lives_ == 1; }, "the deletion"));
  std::vector<backend::RecordedRequest> deletions = RequestsTo("/api/removeMediae");
  ASSERT_EQ(deletions.size(), 1u);
  EXPECT_EQ(deletions[0].Field("mediaUrl"), goneCut);
  EXPECT_EQ(deletions[0].Field("book_key"), std::to_string(chapter_.book_key));
  EXPECT_EQ(deletions[0].Field("chapter_no"), std::to_string(chapter_.chapter_no));
  EXPECT_EQ(StoredUrls(), std::vector<std::string>{kept});
  EXPECT_EQ(scripts_, std::vector<std::string>{"setMediaCapacity('" + std::to_string(media_->filesSize) + "')"});
  // The other picture is still stored, so the capacity in use cannot have dropped to zero.
  EXPECT_GT(media_->filesSize, 0);
  EXPECT_EQ(media_->priority, 0);
  EXPECT_FALSE(gm().IsLoadingBlockingTouch());
}

TEST_F(EditorMediaTest, ARefusedDeletionIsReportedWithItsCodeAndLeavesTheCapacity) {
  const std::string stored = Stored(Picture(4, 4, Texture::Format::RGB24));
  Reset();
  server().SetFault("/api/removeMediae", testhost::Replying(R"({"result": {"err": 5, "msg": ""}, "files_size": 0})"));
  // The refused reply carries files_size 0, so a capacity wrongly taken from it would show as 0
  // instead of 321.
  media_->filesSize = 321;
  media_->DeleteMediae(stored);
  ASSERT_TRUE(RunUntil([&] { return !media_->isRunningDelete && lives_ == 1; }, "the deletion"));
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0].code, 5);
  EXPECT_EQ(reports_[0].text, TxtMgr::Get("Editor_Save_Failed", "(Media:5)"));
  EXPECT_TRUE(reports_[0].withPopup);
  EXPECT_EQ(media_->filesSize, 321);
  EXPECT_TRUE(scripts_.empty());
  // The queue must be idle after a failure too, or a later deletion would wait for a ticket that
  // has already ended.
  EXPECT_EQ(media_->priority, 0);
}

TEST_F(EditorMediaTest, PruningDeletesTheStoredMediaThePageNoLongerShows) {
  struct Case {
    const char* name;
    // The page's answer to "getUrls()", built from the stored addresses; nothing: no answer in time.
    std::function<std::optional<std::string>(const std::vector<std::string>& stored)> page;
    std::function<void()> arrange;
    // Must be in ascending order: the expected request joins them in this order, and the loop that
    // removes them from the expected rest runs from the back.
    std::vector<int> deleted;  // indexes of the stored addresses
    std::vector<Report> reports;
  };
  const Case cases[] = {
      {"the page shows all", [](auto& s) { return s[0] + ";" + s[1]; }, nullptr, {}, {}},
      {"an empty page list", [](auto&) { return std::string(); }, nullptr, {0, 1}, {}},
      {"one left out", [](auto& s) { return s[1] + ";https://elsewhere.invalid/x.png"; }, nullptr, {0}, {}},
      // The page shows stored pictures through another host; they are still in use.
      {"shown through another host",
       [](auto& s) { return "https://cdn.invalid/img/" + EditorMedia::CutToChapter(s[0]); },
       nullptr,
       {1},
       {}},
      {"no answer from the page", [](auto&) { return std::nullopt; }, nullptr, {}, {}},
      {"the list is refused",
       [](auto&) { return std::string(); },
       [this] {
         server().SetFault("/api/getMediae",
                           testhost::Replying(R"({"result": {"err": 7, "msg": ""}, "exception": "x"})"));
       },
       {},
       {{7, "x", TxtMgr::Get("Editor_Save_Failed", "(Media:7)"), false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one chapter, so what the previous one left is deleted first; otherwise the
    // expected lists would not hold.
    for (const std::string& url : StoredUrls())
      Call(&BookRequests::ReqChapterMediaeDelete, chapter_.book_key, chapter_.chapter_key, chapter_.chapter_no, url);
    // Elements of a braced list are evaluated from left to right, so index 0 is the first upload
    // and index 1 the second.
    const std::vector<std::string> stored = {Stored(Picture(4, 4, Texture::Format::RGB24)),
                                             Stored(Picture(6, 6, Texture::Format::RGB24))};
    Reset();
    pageUrls_ = c.page(stored);
    if (c.arrange) c.arrange();
    std::shared_ptr<const bool> done = host().StartOnHost(media_->JobValidateMediae());
    ASSERT_TRUE(RunUntil([&] { return *done; }, "the pruning"));
    EXPECT_EQ(reads_, std::vector<std::string>{"getUrls()"});
    // Without an answer from the page the stored list is not even asked for. This count must come
    // before StoredUrls, which asks the backend for the media as well.
    EXPECT_EQ(RequestsTo("/api/getMediae").size(), pageUrls_ ? 1u : 0u);
    std::vector<backend::RecordedRequest> deletions = RequestsTo("/api/removeMediae");
    ASSERT_EQ(deletions.size(), c.deleted.empty() ? 0u : 1u);
    std::vector<std::string> left = stored;
    if (!c.deleted.empty()) {
      std::string sent;
      // The pruning sends the addresses as the backend stored them, not cut to the chapter part as
      // a page deletion does. For indexes 0 and 1 the expected field is the first address, a
      // semicolon and the second.
      for (int i : c.deleted) sent += (sent.empty() ? "" : ";") + stored[i];
      EXPECT_EQ(deletions[0].Field("mediaUrl"), sent);
      // Erasing from the highest index down keeps the lower ones pointing at the right elements.
      for (auto it = c.deleted.rbegin(); it != c.deleted.rend(); ++it) left.erase(left.begin() + *it);
      EXPECT_EQ(scripts_, std::vector<std::string>{"setMediaCapacity('" + std::to_string(media_->filesSize) + "')"});
    } else {
      EXPECT_TRUE(scripts_.empty());
    }
    // Lifts the fault on the media list before the check below asks for that list.
    server().ClearFaults();
    EXPECT_EQ(StoredUrls(), left);
    EXPECT_EQ(reports_, c.reports);
    EXPECT_EQ(media_->priority, 0);
    EXPECT_FALSE(media_->isRunningDelete);
  }
}

TEST_F(EditorMediaTest, APageDeletionAndAPruningRunOneAfterTheOtherInRequestOrder) {
  const std::vector<std::string> stored = {Stored(Picture(4, 4, Texture::Format::RGB24)),
                                           Stored(Picture(5, 5, Texture::Format::RGB24)),
                                           Stored(Picture(6, 6, Texture::Format::RGB24))};
  Reset();
  // Holds the first deletion only, so the pruning's own request passes freely once its turn comes.
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  hold.times = 1;
  server().SetFault("/api/removeMediae", hold);

  media_->DeleteMediae(stored[0]);
  ASSERT_TRUE(RunUntil([&] { return server().HeldCount("/api/removeMediae") == 1; }, "the held deletion"));
  EXPECT_TRUE(media_->isRunningDelete);
  // The page shows only the second picture: the pruning deletes the third once the page's deletion is done.
  pageUrls_ = stored[1];
  std::shared_ptr<const bool> done = host().StartOnHost(media_->JobValidateMediae());
  // Enough frames for a pruning that ignored the queue to send its deletion; the count of one
  // request shows that it has not.
  host().RunFrames(20);
  EXPECT_FALSE(*done);
  EXPECT_EQ(media_->priority, 1) << "the pruning's deletion waits for its ticket";
  EXPECT_EQ(RequestsTo("/api/removeMediae").size(), 1u);

  server().ReleaseHeld("/api/removeMediae");
  ASSERT_TRUE(RunUntil([&] { return *done; }, "the pruning"));
  std::vector<std::string> order;
  for (const std::string& path : PathsInOrder())
    if (path == "/api/removeMediae" || path == "/api/getMediae") order.push_back(path);
  std::vector<backend::RecordedRequest> deletions = RequestsTo("/api/removeMediae");
  ASSERT_EQ(deletions.size(), 2u);
  EXPECT_EQ(deletions[0].Field("mediaUrl"), EditorMedia::CutToChapter(stored[0]));
  // The pruning may have listed the media while the first picture was still stored, so its request
  // may name that one too. Only two things are therefore required: the third picture is in it and
  // the second is not.
  const std::optional<std::string> second = deletions[1].Field("mediaUrl");
  ASSERT_TRUE(second);
  EXPECT_NE(second->find(EditorMedia::CutToChapter(stored[2])), std::string::npos);
  EXPECT_EQ(second->find(EditorMedia::CutToChapter(stored[1])), std::string::npos);
  EXPECT_EQ(order.back(), "/api/removeMediae");
  EXPECT_EQ(StoredUrls(), std::vector<std::string>{stored[1]});
  EXPECT_EQ(media_->priority, 0);
  EXPECT_TRUE(media_->priorities.empty());
  EXPECT_FALSE(media_->isRunningDelete);
  ASSERT_EQ(scripts_.size(), 2u) << "each deletion reports the capacity in use";
  EXPECT_EQ(scripts_[1], "setMediaCapacity('" + std::to_string(media_->filesSize) + "')");
}

}  // namespace
