/*
 * Opens the image source sheet on a test host with different masks of sources and checks what it
 * shows, what a tap reports and how it goes away. Open connects the sheet's result callback to
 * fields of the fixture, so a test sees both the reported source and the state the sheet was in at
 * that moment. The sheet is destroyed with a delay, so the cases run a frame before they look for
 * its absence or open the next one.
 */
#include "app/popups/ui_popup_image_select.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "client/client_root.h"
#include "content/assets/asset_manager.h"
#include "testing/test_host.h"

namespace {

using testhost::TestHost;
using eType = UI::UI_Popup_ImageSelect::eType;

const std::string kSheet = "UICanvas/PopupPanel/UI_Popup_ImageSelect/Sheet/";
// One source can have buttons in several places: the album has three here and the QZ source two.
// ShownButtons looks through this list alone, so a new button has to be added here before a test
// can notice it.
const std::vector<std::string> kAllButtons = {"BtnQZ_Wide",           "BtnAlbum_Wide",         "BtnAIimage_Wide",
                                              "BottomRow/BtnQZ_BL",   "BottomRow/BtnAlbum_BL", "BottomRow/BtnPreset_BR",
                                              "BottomRow/BtnAlbum_BR"};

TestHost::Options WithClientPages() {
  TestHost::Options o;
  o.registerTemplates = RegisterClientPages;
  return o;
}

class ImageSelectTest : public ::testing::Test {
 protected:
  // The host is a member and is built before this body runs, so the sprite is registered with the
  // host already up. The banner test later reads it back by its name.
  ImageSelectTest() { AssetManager::Instance().AddEmbeddedSprite(UI::UI_Popup_ImageSelect::kBannerSprite); }

  GameManager& gm() { return host_.host(); }
  UI::UI_Popup_ImageSelect* Open(eType types) {
    auto* sheet = gm().ShowUI<UI::UI_Popup_ImageSelect>();
    if (!sheet) return nullptr;
    sheet->SetData(types);
    sheet->onResult = [this, sheet](eType source) {
      results_.push_back(source);
      // What the owner sees when its handler runs.
      hiddenAtResult_ = !sheet->gameObject().activeSelf();
      loadedAtResult_ = gm().GetUILoaded<UI::UI_Popup_ImageSelect>() != nullptr;
    };
    return sheet;
  }
  // Asks for activeInHierarchy, not activeSelf, so a button in BottomRow counts only when the row
  // is active too. A button that does not exist counts as not shown.
  std::set<std::string> ShownButtons() {
    std::set<std::string> shown;
    for (const std::string& b : kAllButtons)
      if (platform::GameObject* go = host_.Find(kSheet + b); go && go->activeInHierarchy()) shown.insert(b);
    return shown;
  }
  // A missing object or text yields a marker with its path, so a failed comparison names the label
  // at fault.
  std::string TextOf(const std::string& path) {
    platform::GameObject* go = host_.Find(kSheet + path);
    auto* text = go ? go->GetComponent<platform::Text>() : nullptr;
    return text ? text->text : "<missing " + path + ">";
  }

  TestHost host_{WithClientPages()};
  std::vector<eType> results_;
  bool hiddenAtResult_ = false;
  bool loadedAtResult_ = false;
};

TEST_F(ImageSelectTest, ShowsExactlyTheButtonsOfTheGivenSources) {
  struct Case {
    const char* name;
    eType types;
    std::set<std::string> shown;
  };
  const Case cases[] = {
      {"profile picture", eType::Type_MyInfo, {"BtnQZ_Wide", "BottomRow/BtnAlbum_BL", "BottomRow/BtnPreset_BR"}},
      {"world pictures", eType::Type_WorldCategory, {"BtnAIimage_Wide", "BottomRow/BtnQZ_BL", "BottomRow/BtnAlbum_BR"}},
      {"album alone", eType::FromAlbum_Wide, {"BtnAlbum_Wide"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(Open(c.types), nullptr);
    EXPECT_EQ(ShownButtons(), c.shown);
    gm().DestroyUI<UI::UI_Popup_ImageSelect>();
    host_.RunFrames(1);
  }
}

TEST_F(ImageSelectTest, ATapReportsTheSourceWhateverTheButtonsPlace) {
  struct Case {
    eType types;
    std::string button;
    eType reported;
  };
  // Each source reports one value wherever its button sits: BtnQZ_BL reports FromQZ_Wide, and all
  // three album buttons report FromAlbum_BL. The last case also combines single flags instead of
  // using a ready-made mask.
  const Case cases[] = {
      {eType::Type_MyInfo, "BtnQZ_Wide", eType::FromQZ_Wide},
      {eType::Type_MyInfo, "BottomRow/BtnAlbum_BL", eType::FromAlbum_BL},
      {eType::Type_MyInfo, "BottomRow/BtnPreset_BR", eType::FromPreset_BR},
      {eType::Type_WorldCategory, "BtnAIimage_Wide", eType::FromAIimage_Wide},
      {eType::Type_WorldCategory, "BottomRow/BtnQZ_BL", eType::FromQZ_Wide},
      {eType::Type_WorldCategory, "BottomRow/BtnAlbum_BR", eType::FromAlbum_BL},
      {eType::FromAlbum_Wide | eType::FromPreset_BR, "BtnAlbum_Wide", eType::FromAlbum_BL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The fixture collects results across the cases, so without this the comparison with a
    // one-element vector would fail from the second case on. That comparison also proves that a
    // tap reports exactly once.
    results_.clear();
    ASSERT_NE(Open(c.types), nullptr);
    ASSERT_EQ(host_.Tap(kSheet + c.button), platform::TapResult::Clicked);
    EXPECT_EQ(results_, std::vector<eType>{c.reported});
    EXPECT_TRUE(hiddenAtResult_) << "hidden before the owner hears of the choice";
    EXPECT_TRUE(loadedAtResult_) << "destroyed only after the owner heard of it";
    host_.RunFrames(1);
    EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_ImageSelect>(), nullptr);
  }
}

TEST_F(ImageSelectTest, CancelClosesAndDestroysWithoutAResult) {
  ASSERT_NE(Open(eType::Type_MyInfo), nullptr);
  ASSERT_EQ(host_.Tap(kSheet + "BtnCancel"), platform::TapResult::Clicked);
  host_.RunFrames(1);
  EXPECT_TRUE(results_.empty());
  EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_ImageSelect>(), nullptr);
  EXPECT_FALSE(gm().IsAnyPopupActive());
}

TEST_F(ImageSelectTest, LabelsComeFromTheTextTableAndBothMakerButtonsCarryTheBanner) {
  // The test table is empty, so every label shows its key.
  ASSERT_NE(Open(eType::Type_MyInfo | eType::Type_WorldCategory | eType::FromAlbum_Wide), nullptr);
  // The combined mask covers all seven buttons, so each label is checked in one opening. The three
  // album places share a key, while the two QZ places have different ones.
  const std::pair<const char*, const char*> labels[] = {
      {"TxtTitle", "ImageSelect_Title"},
      {"BtnQZ_Wide/Text", "ImageSelect_CM"},
      {"BottomRow/BtnQZ_BL/Text", "ImageSelect_CM_line"},
      {"BtnAlbum_Wide/Text", "ImageSelect_Album"},
      {"BottomRow/BtnAlbum_BL/Text", "ImageSelect_Album"},
      {"BottomRow/BtnAlbum_BR/Text", "ImageSelect_Album"},
      {"BottomRow/BtnPreset_BR/Text", "ImageSelect_Original"},
      {"BtnAIimage_Wide/Text", "ImageSelect_Aiimage"},
      {"BtnCancel/Text", "Popup_cancel"},
  };
  for (const auto& [path, key] : labels) EXPECT_EQ(TextOf(path), key) << path;
  for (const char* banner : {"BtnQZ_Wide/ImgBanner", "BottomRow/BtnQZ_BL/ImgBanner"}) {
    platform::GameObject* go = host_.Find(kSheet + banner);
    ASSERT_NE(go, nullptr) << banner;
    auto* image = go->GetComponent<platform::Image>();
    ASSERT_NE(image->sprite, nullptr) << banner;
    EXPECT_EQ(image->sprite->name, "image_vantorra") << banner;
  }
}

}  // namespace
