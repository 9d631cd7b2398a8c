/*
 * Drives the page form, built from its own template, through a booted test host with a fake owning
 * screen, a local gallery and canned server answers. One group of tests calls a set-up and
 * compares the visible texts with the text table. The other group picks pictures, submits and
 * checks the recorded requests. Form and bar are built anew in SetUp, while the loops inside a
 * test reuse one form, so each set-up must also replace what the last one left.
 */
#include "world/categories/ui_contents_writing_world_detail.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/zr_input_field.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/world_writing_detail_owner.h"
#include "platform/device/gallery.h"
#include "services/utilities/utilities.h"
#include "testing/feature_fixture.h"

namespace {

namespace fs = std::filesystem;

using UI::eWorldDetailAddType;
using UI::UI_Contents_Writing_World_Detail;

constexpr int kWorld = 101;
constexpr const char* kAdd = "/api/worldlistadd";
constexpr const char* kUpload = "/api/imgstore";

// A screen the form can work for: it counts the popups the form asks it to show.
class FakeOwner : public platform::Owner, public IWorldWritingDetailOwner {
 public:
  explicit FakeOwner(IGameUI* ui) : ui_(ui) {}
  IGameUI* IUI() override { return ui_; }
  void OpenNormalPopup(const std::string& title, const std::string& content) override {
    // Title and content are joined with a slash, so one string comparison checks both and the
    // vector's size gives the number of popups.
    popups.push_back(title + "/" + content);
  }
  std::vector<std::string> popups;

 private:
  IGameUI* ui_;
};

class WritingWorldDetailTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    // The host must be booted first, because the form and the bar are adopted into its scene
    // below.
    Boot(Who::SampleUser, WithPreference("Tutorial", 1));
    gallery_->permission = platform::GalleryPermission::Granted;
    Utilities::SetGallery(gallery_);
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    dir_ = fs::temp_directory_path() / ("lumendeck-writing-detail-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    form_ = host().runtime().scene().root().Adopt(UI_Contents_Writing_World_Detail::BuildTemplate());
    bar_ = host().runtime().scene().root().Adopt(UI::UI_Contents_MainMenuBar::BuildTemplate());
  }
  void TearDown() override {
    // The gallery is set through a static call and would otherwise stay in place after this test.
    Utilities::SetGallery(nullptr);
    fs::remove_all(dir_);
  }
  UI_Contents_Writing_World_Detail* Form() { return form_->GetComponent<UI_Contents_Writing_World_Detail>(); }
  UI::UI_Contents_MainMenuBar* Bar() { return bar_->GetComponent<UI::UI_Contents_MainMenuBar>(); }
  // Writes the bytes to a real file, queues it as the gallery's next pick and runs two frames so
  // that the form can take it in. Press the picture button first; this helper does not open the
  // gallery.
  void Pick(const std::string& bytes) {
    const fs::path file = dir_ / "page.png";
    std::ofstream(file, std::ios::binary) << bytes;
    gallery_->QueuePick(file);
    host().RunFrames(2);
  }
  // Calls the form's callback directly, past the button and its on or off state, then waits until
  // the requests have ended so that the checks after it see the whole exchange.
  void Submit() {
    Form()->onClickAddDetail();
    WaitForQuietWire("the form's requests");
  }

  // Shared with Utilities, so the test can queue picks and read the pick requests on the same
  // object the form reaches.
  std::shared_ptr<platform::LocalGallery> gallery_ = std::make_shared<platform::LocalGallery>();
  fs::path dir_;
  platform::GameObject* form_ = nullptr;
  platform::GameObject* bar_ = nullptr;
};

TEST_F(WritingWorldDetailTest, EachKindHasItsGuidesAndNextLabel) {
  struct Case {
    eWorldDetailCategory kind;
    const char* prefix;
    const char* next;
  } cases[] = {
      {eWorldDetailCategory::Concept, "WC_Concept", "Complete"},
      {eWorldDetailCategory::Character, "WC_Char", "Next"},
      {eWorldDetailCategory::Place, "WC_Place", "Next"},
      {eWorldDetailCategory::SocialSystem, "WC_Social", "Next"},
      {eWorldDetailCategory::ScienceTech, "WC_Tech", "Next"},
      {eWorldDetailCategory::Transportation, "WC_Trans", "Next"},
      {eWorldDetailCategory::Monster, "WC_Monster", "Next"},
  };
  // Declared outside the loop, since the form holds on to its owner between the calls.
  FakeOwner owner(&gm());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    Form()->InitUI(c.kind, Bar(), &owner);
    const std::string p = c.prefix;
    EXPECT_EQ(Form()->textCategoryTitle->text, TxtMgr::Get(p + "_Title"));
    EXPECT_EQ(Form()->textCategoryTitleDesc->text, TxtMgr::Get(p + "_Desc"));
    EXPECT_EQ(Form()->textCategoryContent->text, TxtMgr::Get(p + "_Content"));
    EXPECT_EQ(Form()->textCategoryContentDesc->text, TxtMgr::Get(p + "_Content_Desc"));
    EXPECT_EQ(Form()->textCategoryImage->text, TxtMgr::Get(p + "_Img"));
    EXPECT_EQ(Form()->textCategoryImageDesc->text, TxtMgr::Get(p + "_Img_Desc"));
    EXPECT_EQ(Form()->textNext->text, TxtMgr::Get(c.next));
    // The form stands at step 2 of 5 for each of these kinds.
    EXPECT_EQ(Bar()->txtTitle->text, TxtMgr::Get("Page_World_Writing_Detail_Title", 2, 5));
    EXPECT_EQ(Form()->textImage->text, TxtMgr::Get("Upload_Photo"));
  }
  // The form still shows the Monster guides from the last case here, so empty texts prove that a
  // kind without guides clears them.
  Form()->InitUI(eWorldDetailCategory::Max, Bar(), &owner);
  EXPECT_EQ(Form()->textCategoryTitle->text, "");
  EXPECT_EQ(Form()->textCategoryImageDesc->text, "");
}

TEST_F(WritingWorldDetailTest, ACustomCategoryShowsItsNameInItsGuides) {
  Form()->InitUIAddDetail(eWorldDetailCategory::Custom, eWorldDetailAddType::Create, eWorldRole::Owner, Bar(), kWorld,
                          "별의 지도", 0);
  EXPECT_EQ(Form()->textCategoryTitle->text, TxtMgr::Get("World_Category_Add_Title", "별의 지도"));
  EXPECT_EQ(Form()->textCategoryContent->text, TxtMgr::Get("World_Category_Add_Content", "별의 지도"));
  // A custom category has no description under its title, yet its picture guide comes from a fixed
  // text that doesn't take the name.
  EXPECT_EQ(Form()->textCategoryTitleDesc->text, "");
  EXPECT_EQ(Form()->textCategoryImage->text, TxtMgr::Get("WC_Custom_Img"));
}

// For Create the role changes only the button: Owner gets Add, Creator gets Add_Request. For Add
// it changes the bar's title as well, from Title_Add_C_Detail to Title_Req_C_Detail.
TEST_F(WritingWorldDetailTest, TheTitleAndButtonFollowTheAddTypeAndRole) {
  struct Case {
    eWorldDetailAddType type;
    eWorldRole role;
    const char* title;
    const char* next;
  } cases[] = {
      {eWorldDetailAddType::Create, eWorldRole::Owner, "Title_Regist_C_Detail", "Add"},
      {eWorldDetailAddType::Create, eWorldRole::Creator, "Title_Regist_C_Detail", "Add_Request"},
      {eWorldDetailAddType::Add, eWorldRole::Owner, "Title_Add_C_Detail", "Add"},
      {eWorldDetailAddType::Add, eWorldRole::Manager, "Title_Req_C_Detail", "Add_Request"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Form()->InitUIAddDetail(eWorldDetailCategory::Place, c.type, c.role, Bar(), kWorld, "장소", 0);
    EXPECT_EQ(Bar()->txtTitle->text, TxtMgr::Get(c.title));
    EXPECT_EQ(Form()->textNext->text, TxtMgr::Get(c.next));
  }
}

TEST_F(WritingWorldDetailTest, CreatingSendsTheFormAndRunsTheCompletionOnlyOnSuccess) {
  struct Case {
    const char* name;
    bool picture;
    bool refuse;
    bool completes;
  } cases[] = {
      {"no picture", false, false, true},
      {"with a picture", true, false, true},
      {"refused", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form()->InitUIAddDetail(eWorldDetailCategory::Place, eWorldDetailAddType::Create, eWorldRole::Owner, Bar(), kWorld,
                            "장소", 0);
    FakeOwner owner(&gm());
    if (c.picture) {
      // The stand-alone set-up takes no owner, and the picture button needs one, so the
      // world-creation set-up runs on top. The add callback and the category title from the first
      // set-up must survive this, as the request checked below shows.
      Form()->InitUI(eWorldDetailCategory::Place, nullptr, &owner);
      Form()->btnImage->onClick().OnNext();
      Pick(testhost::PngBytes(30, 20));
      EXPECT_EQ(Form()->textImage->text, TxtMgr::Get("Change_Photo"));
    }
    Form()->inputListTitle->SetText("안개 항구", true);
    // An empty content must not stop the submission; the field is still sent.
    Form()->inputContents->SetText("", true);
    int completed = 0;
    // The counter is captured by reference, which holds because Submit waits for the answer within
    // this iteration.
    Form()->onCompleteAddDetail = [&] { ++completed; };
    // The backend adds categories to the worlds it made; here it answers as it would for the owner's world.
    server().AddRoute("POST", kAdd, [refuse = c.refuse](const backend::RecordedRequest&) {
      // A refusal also travels with status 200; only the err value in the body, 3 against 0, tells
      // the two apart.
      return backend::Reply{200,
                            refuse ? R"({"result":{"err":3,"msg":"거절"}})" : R"({"result":{"err":0,"msg":"ok"}})"};
    });
    // Drops what was recorded so far, so the counts below cover this submission alone.
    ForgetRequests();
    Submit();
    EXPECT_EQ(RequestsTo(kUpload).size(), c.picture ? 1u : 0u);
    const auto sent = RequestsTo(kAdd);
    // Stops the test here when the count is off, because the lines below index the first request.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("type"), "2");
    EXPECT_EQ(sent[0].Field("world_key"), std::to_string(kWorld));
    EXPECT_EQ(sent[0].Field("catalog_key"), "3");
    EXPECT_EQ(sent[0].Field("title"), "장소");
    EXPECT_EQ(sent[0].Field("list_title"), "안개 항구");
    // A missing field would turn into "?" and fail, so this asks for a field that is present and
    // empty.
    EXPECT_EQ(sent[0].Field("content").value_or("?"), "");
    // Without a picture the address must be sent as an empty string; with one it must hold
    // something.
    EXPECT_EQ(sent[0].Field("img_url").value_or("?").empty(), !c.picture);
    EXPECT_EQ(completed, c.completes ? 1 : 0);
    EXPECT_EQ(Form()->inputListTitle->Text(), "안개 항구") << "the form keeps what was typed";
    server().ClearFaults();
  }
}

TEST_F(WritingWorldDetailTest, AddingAPageOnlyUploadsItsPicture) {
  FakeOwner owner(&gm());
  // Reverse order to the creating test: the owner given here must outlast the stand-alone set-up
  // that follows, or the picture button would do nothing.
  Form()->InitUI(eWorldDetailCategory::Event, nullptr, &owner);
  Form()->InitUIAddDetail(eWorldDetailCategory::Event, eWorldDetailAddType::Add, eWorldRole::Owner, Bar(), kWorld,
                          "사건", 0);
  Form()->btnImage->onClick().OnNext();
  Pick(testhost::PngBytes(20, 20));
  ForgetRequests();
  Submit();
  // With the Add type the form stores the picture and stops there; no category request may go out.
  EXPECT_EQ(RequestsTo(kUpload).size(), 1u);
  EXPECT_TRUE(RequestsTo(kAdd).empty());
}

TEST_F(WritingWorldDetailTest, ThePictureButtonNeedsAnOwnerAndRefusesATooLargeFile) {
  Form()->btnImage->onClick().OnNext();
  EXPECT_TRUE(gallery_->pickRequests.empty()) << "no owner, no gallery";
  FakeOwner owner(&gm());
  Form()->InitUI(eWorldDetailCategory::Place, Bar(), &owner);
  Form()->btnImage->onClick().OnNext();
  ASSERT_EQ(gallery_->pickRequests.size(), 1u);
  // One byte over the limit, the smallest size that must be refused.
  Pick(std::string(static_cast<size_t>(Utilities::MAX_IMG_SIZE) + 1, 'x'));
  ASSERT_EQ(owner.popups.size(), 1u);
  EXPECT_EQ(owner.popups[0],
            TxtMgr::Get("Alert_Image_Select_Fail") + "/" + TxtMgr::Get("Alert_Image_Select_Fail_Desc"));
  // After the refusal the form is as before the pick: no path kept, and the button still offers an
  // upload, not a change.
  EXPECT_EQ(Form()->ImagePath(), "");
  EXPECT_EQ(Form()->textImage->text, TxtMgr::Get("Upload_Photo"));
}

}  // namespace
