/*
 * Opens the media upload sheet through the game manager, types into its input, taps objects by
 * scene path and compares what the sheet reported. Open gives the sheet a callback that appends to
 * choices_, so the tests read the reports from there. Type runs one frame after typing, so that
 * the sheet has reacted before anything is checked. The paths use the object names of the sheet's
 * template, so a renamed object has to be renamed here too.
 */
#include "app/popups/ui_popup_media_upload.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/host/game_manager.h"
#include "client/client_root.h"
#include "testing/test_host.h"

namespace {

using testhost::TestHost;
using CmdType = UI::UI_Popup_Media_Upload::CmdType;
using Choice = std::pair<CmdType, std::string>;

const std::string kSheet = "UICanvas/PopupPanel/UI_Popup_Media_Upload/";
const std::string kContent = kSheet + "Scroll/Content/";
constexpr const char* kAddress = "https://video.test/clip.mp4";

TestHost::Options WithClientPages() {
  TestHost::Options o;
  o.registerTemplates = RegisterClientPages;
  return o;
}

class MediaUploadTest : public ::testing::Test {
 protected:
  GameManager& gm() { return host_.host(); }
  UI::UI_Popup_Media_Upload* Open() {
    auto* sheet = gm().ShowUI<UI::UI_Popup_Media_Upload>();
    // The callback captures the fixture, so choices_ gathers the reports of each sheet opened this
    // way and a test with several sheets has to clear it in between. A null sheet is passed on for
    // the caller's assertion.
    if (sheet) sheet->Set([this](CmdType cmd, const std::string& text) { choices_.emplace_back(cmd, text); });
    return sheet;
  }
  void Type(UI::UI_Popup_Media_Upload& sheet, const std::string& text) {
    sheet.inputUrl->nativeInput->Type(text);
    host_.RunFrames(1);
  }
  bool Shown(const std::string& path) {
    // A missing object counts as not shown, the same as a hidden one.
    platform::GameObject* go = host_.Find(kContent + path);
    return go && go->activeInHierarchy();
  }
  std::string TextOf(const std::string& path) {
    platform::GameObject* go = host_.Find(kContent + path);
    auto* text = go ? go->GetComponent<platform::Text>() : nullptr;
    // The marker names the path, so a failed comparison tells which label was not found.
    return text ? text->text : "<missing " + path + ">";
  }

  TestHost host_{WithClientPages()};
  std::vector<Choice> choices_;
};

TEST_F(MediaUploadTest, TheFileChoiceIsOfferedWhileTheAddressIsEmptyAndTheAddressChoiceOnceOneIsTyped) {
  auto* sheet = Open();
  ASSERT_NE(sheet, nullptr);
  // A null typed means the step types nothing. The empty string of the third step does type: it
  // clears the address left by the second step, so the choice has to switch back on the same
  // sheet.
  struct Step {
    const char* typed;
    bool fileEnabled;
  };
  // The first step is the sheet as the view manager made it.
  for (const Step s : {Step{nullptr, true}, Step{kAddress, false}, Step{"", true}, Step{"h", false}}) {
    SCOPED_TRACE(s.typed ? s.typed : "(created)");
    if (s.typed) Type(*sheet, s.typed);
    EXPECT_EQ(sheet->IsFileEnabled(), s.fileEnabled);
    EXPECT_EQ(Shown("BtnFile/ObjFileDisabled"), !s.fileEnabled);
    EXPECT_EQ(Shown("BtnUrl/ObjUrlDisabled"), s.fileEnabled);
  }
}

TEST_F(MediaUploadTest, EachButtonReportsItsChoiceWithTheAddressAsTyped) {
  struct Case {
    const char* name;
    std::string typed;
    std::string tapped;
    std::vector<Choice> reported;
  };
  // Tapping the file button while an address is typed still counts as Clicked, yet nothing is
  // reported. The address button has no such gate: with nothing typed it reports UploadUrl with an
  // empty string. The background drops the typed address and sends Cancel with an empty text.
  const Case cases[] = {
      {"file, nothing typed", "", kContent + "BtnFile", {{CmdType::UploadFile, ""}}},
      {"file while an address is typed", kAddress, kContent + "BtnFile", {}},
      {"address, nothing typed", "", kContent + "BtnUrl", {{CmdType::UploadUrl, ""}}},
      {"address typed", kAddress, kContent + "BtnUrl", {{CmdType::UploadUrl, kAddress}}},
      {"address with spaces kept", " a b ", kContent + "BtnUrl", {{CmdType::UploadUrl, " a b "}}},
      {"background", kAddress, kSheet + "BtnBg", {{CmdType::Cancel, ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    choices_.clear();
    auto* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    Type(*sheet, c.typed);
    EXPECT_EQ(host_.Tap(c.tapped), platform::TapResult::Clicked);
    EXPECT_EQ(choices_, c.reported);
    EXPECT_TRUE(sheet->gameObject().activeInHierarchy()) << "the sheet never closes itself";
    // The sheet stays open after a choice, so the test plays the owner here, and the next case
    // starts from a new sheet.
    gm().DestroyUI<UI::UI_Popup_Media_Upload>();
    host_.RunFrames(1);
  }
}

TEST_F(MediaUploadTest, OnceSetTheSheetRefreshesItsContentSizeAndKeepsVerticalScrollingOffEveryFrame) {
  auto* sheet = gm().ShowUI<UI::UI_Popup_Media_Upload>();
  ASSERT_NE(sheet, nullptr);
  host_.RunFrames(1);
  EXPECT_TRUE(sheet->scrollRect->vertical) << "before Set the sheet is left as its template made it";

  // A null callback still counts as Set: the sheet starts following without anyone listening.
  sheet->Set(nullptr);
  for (int frame = 0; frame < 3; ++frame) {
    // Switched back on before each frame, so the test fails if the sheet turns scrolling off just
    // once, in Set.
    sheet->scrollRect->vertical = true;
    host_.RunFrames(1);
    EXPECT_FALSE(sheet->scrollRect->vertical) << "frame " << frame;
  }
  const float before = sheet->contentSizeFitter->transform().rect().height;
  sheet->txtGuide->transform().sizeDelta.y += 200;
  host_.RunFrames(1);
  // The guide text grew by 200, so the content has to grow by the same 200 within one frame.
  EXPECT_FLOAT_EQ(sheet->contentSizeFitter->transform().rect().height, before + 200);
}

TEST_F(MediaUploadTest, TextsComeFromTheTextTable) {
  auto* sheet = Open();
  ASSERT_NE(sheet, nullptr);
  // The test table is empty, so every text shows its key.
  const std::pair<const char*, const char*> texts[] = {
      {"TxtTitle", "MediaUpload_1"},
      {"BtnFile/Text", "MediaUpload_2"},
      {"BtnFile/ObjFileDisabled/Text", "MediaUpload_2"},
      {"TxtGuide", "MediaUpload_3"},
      {"TxtUrlTitle", "MediaUpload_4"},
      {"BtnUrl/Text", "MediaUpload_5"},
      {"BtnUrl/ObjUrlDisabled/Text", "MediaUpload_5"},
  };
  for (const auto& [path, key] : texts) EXPECT_EQ(TextOf(path), key) << path;
  EXPECT_EQ(sheet->inputUrl->PlaceHolderText(), "MediaUpload_6");
}

TEST_F(MediaUploadTest, DisposingTwiceGivesTheSheetBackOnceAndLeavesALaterSheetAlone) {
  auto* sheet = gm().ShowUI<UI::UI_Popup_Media_Upload>();
  ASSERT_NE(sheet, nullptr);
  UI::UI_Popup_Media_Upload* next = nullptr;
  // The owner destroys the sheet from its choice and opens the next one at once; a stray second
  // disposal of the old sheet must not take the new one with it.
  sheet->Set([&](CmdType, const std::string&) {
    // This runs inside the old sheet's own callback, and the pointer is used again two lines
    // below, so the sheet object has to outlast its first disposal.
    sheet->Dispose();
    next = Open();
    sheet->Dispose();
  });
  ASSERT_EQ(host_.Tap(kContent + "BtnFile"), platform::TapResult::Clicked);
  host_.RunFrames(1);
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, sheet);
  EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_Media_Upload>(), next);
  EXPECT_TRUE(next->IsFileEnabled());
  EXPECT_EQ(host_.Tap(kContent + "BtnFile"), platform::TapResult::Clicked);
  // The first tap went to the lambda above, which records nothing. Only the tap on the next sheet
  // lands in choices_, hence one entry.
  EXPECT_EQ(choices_, (std::vector<Choice>{{CmdType::UploadFile, ""}}));
}

}  // namespace
