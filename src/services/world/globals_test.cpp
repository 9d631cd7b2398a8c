/*
 * Checks the shared values against a small text table that the fixture installs for each of its
 * tests. The image base, the texts and the verify key live outside the test objects, so whatever a
 * test changes is put back for the next one. The colour test changes nothing and needs no fixture.
 */
#include "services/world/globals.h"

#include <gtest/gtest.h>

#include "content/config/client_settings.h"
#include "content/texts/txt_mgr.h"
#include "net/http_connector.h"
#include "net/messages/world_home_messages.h"

namespace {

using Common::Globals;

class GlobalsTest : public ::testing::Test {
 protected:
  GlobalsTest() {
    TxtMgr::SetTable(
        {{"WorldRole_Owner", "월드 주인"}, {"WorldRole_Manager", "매니저"}, {"WorldRole_Creator", "크리에이터"}});
  }
  ~GlobalsTest() override {
    TxtMgr::Clear();
    // The first expectation of the image address test relies on this reset when another test has
    // run before it.
    Globals::ApplySettings(ClientSettings{});
  }
};

TEST_F(GlobalsTest, RolesHaveTextsAndEverythingElseIsEmpty) {
  // 0, 4 and -1 have no case in ToString and take its default branch.
  const std::pair<int32_t, const char*> cases[] = {
      {0, ""}, {1, "월드 주인"}, {2, "매니저"}, {3, "크리에이터"}, {4, ""}, {-1, ""},
  };
  for (const auto& [role, text] : cases) EXPECT_EQ(Globals::ToString(static_cast<eWorldRole>(role)), text) << role;
}

TEST_F(GlobalsTest, ImageAddressesStartFromTheSettingUntilASignInNamesAnother) {
  EXPECT_EQ(Globals::ImageUrl(), ClientSettings{}.imageStorageBase);
  ClientSettings settings;
  settings.imageStorageBase = "https://images.example/bucket/";
  Globals::ApplySettings(settings);
  EXPECT_EQ(Globals::GlobalImageUrl("profile/a81f.jpg"), "https://images.example/bucket/profile/a81f.jpg");
  Globals::SetImageUrl("https://cdn.example/");
  EXPECT_EQ(Globals::GlobalImageUrl("thumbs/b2.png"), "https://cdn.example/thumbs/b2.png");
  // An empty path still gives the bare base address, not an empty string.
  EXPECT_EQ(Globals::GlobalImageUrl(""), "https://cdn.example/");
}

TEST_F(GlobalsTest, TheVerifyKeyIsTheRestClientsSetting) {
  // Held as a copy, because the next line replaces the connector's key and the old one is needed
  // at the end.
  const std::string saved = HttpConnector::Instance().VerifyKey();
  HttpConnector::Instance().SetVerifyKey("VerifyKeyOfThisDeploymentVerifyKeyOfThi");
  EXPECT_EQ(Globals::GetVerifyKey(), "VerifyKeyOfThisDeploymentVerifyKeyOfThi");
  HttpConnector::Instance().SetVerifyKey(saved);
}

TEST(GlobalsColour, LoadingColourIsALightOpaqueGrey) {
  constexpr platform::Color c = Globals::IMG_LOADING_COLOR;
  EXPECT_FLOAT_EQ(c.r, 239.f / 255.f);
  EXPECT_EQ(c.r, c.g);
  EXPECT_EQ(c.g, c.b);
  EXPECT_EQ(c.a, 1.f);
}

}  // namespace
