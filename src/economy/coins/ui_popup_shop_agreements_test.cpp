// The minors' agreement popup: when its purchase button is enabled, which e-mail texts pass, and what its purchase
// step tells the opener after the backend's answers, over real HTTP.
#include "economy/coins/ui_popup_shop_agreements.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/popups/ui_popup_common_ab.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "services/sign_in/pass_auth.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_Popup_Shop_Agreements;

// Recorded consent replaces both the verification and the e-mail, but nothing replaces the two
// agreements. An e-mail of blanks counts as none: with everything else granted, the text of two
// spaces and a tab still gives false.
TEST(ShopAgreementsRulesTest, ThePurchaseButtonIsEnabledOnlyForTheseInputs) {
  struct Case {
    bool recorded, verified, agreed;
    const char* email;
    bool enabled;
  } cases[] = {
      {false, true, true, "mom@lumen.kr", true},
      {false, true, true, "", false},
      {false, true, true, "  \t", false},
      {false, false, true, "mom@lumen.kr", false},
      {false, true, false, "mom@lumen.kr", false},
      {true, false, true, "", true},
      {true, true, true, "", true},
      {true, false, false, "mom@lumen.kr", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UI_Popup_Shop_Agreements::PurchaseAllowed(c.recorded, c.verified, c.agreed, c.email), c.enabled)
        << c.recorded << c.verified << c.agreed << " [" << c.email << "]";
}

TEST(ShopAgreementsRulesTest, TheRepresentativesAddressIsCheckedByItsEnd) {
  struct Case {
    const char* email;
    bool accepted;
  } cases[] = {
      {"mom@lumen.kr", true},
      {"a@b.co.kr", true},
      {"_@x-y.com", true},
      {"9@lumen.kr", true},
      {".@lumen.kr", true},
      {"-@lumen.kr", true},
      {"@@@ a@lumen.kr", true},
      {"a@b.c.d.e", false},
      {"a@lumen", false},
      {"a@lumen.kr ", false},
      {"@lumen.kr", false},
      {"엄마@lumen.kr", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(UI_Popup_Shop_Agreements::IsEmailAccepted(c.email), c.accepted) << c.email;
}

class ShopAgreementsTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override { Boot(Who::SampleUser, WithPreference("Tutorial", 1)); }
  // Sets the consent flag before ShowUI, so the popup's start-up already finds the value under
  // test. onClose is attached after ShowUI, so closed holds only what is reported from then on.
  UI_Popup_Shop_Agreements* Open(int parental) {
    world().User()->parental_chk = parental;
    auto* popup = gm().ShowUI<UI_Popup_Shop_Agreements>();
    if (popup) popup->onClose = [this](bool r) { closed.push_back(r); };
    host().RunFrames(2);
    return popup;
  }
  // The onClose answers in order; comparing the whole list also catches a second answer.
  std::vector<bool> closed;
};

TEST_F(ShopAgreementsTest, RecordedConsentNeedsOnlyTheAgreementsAndNoRequest) {
  UI_Popup_Shop_Agreements* popup = Open(1);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->objAuth->activeSelf());
  EXPECT_FALSE(popup->btnPurchase->interactable);
  popup->toggleAgree1->SetIsOn(true);
  EXPECT_FALSE(popup->btnPurchase->interactable);
  popup->toggleAgree2->SetIsOn(true);
  EXPECT_TRUE(popup->btnPurchase->interactable);
  // Drops the requests made while booting and opening, so the empty list below speaks for the
  // purchase alone.
  ForgetRequests();
  popup->OnClickPurchase();
  host().RunFrames(3);
  EXPECT_EQ(closed, std::vector<bool>{true});
  EXPECT_TRUE(PathsInOrder().empty());
}

TEST_F(ShopAgreementsTest, WithoutConsentOnlyAVerifiedRepresentativeEnablesThePurchase) {
  UI_Popup_Shop_Agreements* popup = Open(0);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->objAuth->activeSelf());
  popup->toggleAgree1->SetIsOn(true);
  popup->toggleAgree2->SetIsOn(true);
  popup->inputEmail->SetText("mom@lumen.kr");
  // Re-evaluates the button with the new text, so the false below is due to the missing
  // verification and not to an outdated check.
  popup->CheckInput();
  EXPECT_FALSE(popup->btnPurchase->interactable);
  popup->OnVerification("Fail");
  EXPECT_FALSE(popup->IsCompleteAuth());
  EXPECT_NE(FindText(TxtMgr::Get("Alert_Faile_Legal_Representative")), nullptr);
  // A success after a failure still counts: one failed attempt must not block a later one.
  popup->OnVerification(PassAuth::kSuccess);
  EXPECT_TRUE(popup->IsCompleteAuth());
  EXPECT_FALSE(popup->btnPass->interactable);
  EXPECT_TRUE(popup->objPass[1]->activeSelf());
  EXPECT_TRUE(popup->btnPurchase->interactable);
}

TEST_F(ShopAgreementsTest, TheBackKeySlidesThePopupAwayAndTellsTheOpenerNo) {
  ASSERT_NE(Open(1), nullptr);
  host().RunFor(0.5);
  // The fixture's onClose only records the answer, so the popup's absence half a second later is
  // not the opener's doing.
  host().PressBack();
  host().RunFor(0.5);
  EXPECT_EQ(closed, std::vector<bool>{false});
  EXPECT_EQ(gm().GetUILoaded<UI_Popup_Shop_Agreements>(), nullptr);
}

TEST_F(ShopAgreementsTest, TheBackendsAnswersDecideWhatTheOpenerHears) {
  struct Case {
    const char* name;
    std::string email;
    // nullopt means that no update request may go out: the e-mail is rejected before anything is
    // sent.
    std::optional<std::string> updateReply;
    std::optional<std::string> userInfoReply;
    std::vector<bool> closed;
  };
  const std::string info0 =
      R"({"nick_nm":"루멘독자","lv":3,"exp":5,"coin_user":40,"energy_user":2,"minor":1,"parental_chk":0})";
  const std::string info1 =
      R"({"nick_nm":"루멘독자","lv":3,"exp":5,"coin_user":40,"energy_user":2,"minor":1,"parental_chk":1})";
  // An accepted update is not enough: the answer follows the parental_chk that the user info
  // brings afterwards. Both middle cases get err 0, yet info1 gives true and info0 gives false. A
  // badly formed address or a refused update gives the opener no answer.
  const Case cases[] = {
      {"badly formed", "mom@lumen", std::nullopt, std::nullopt, {}},
      {"recorded", "mom@lumen.kr", R"({"result":{"err":0}})", info1, {true}},
      {"still not recorded", "mom@lumen.kr", R"({"result":{"err":0}})", info0, {false}},
      {"refused", "mom@lumen.kr", R"({"result":{"err":5,"msg":""}})", std::nullopt, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    closed.clear();
    if (c.updateReply) server().SetFault("/api/item/updateparent", testhost::Replying(*c.updateReply));
    if (c.userInfoReply) server().SetFault("/api/userinfo", testhost::Replying(*c.userInfoReply));
    UI_Popup_Shop_Agreements* popup = Open(0);
    ASSERT_NE(popup, nullptr);
    popup->toggleAgree1->SetIsOn(true);
    popup->toggleAgree2->SetIsOn(true);
    popup->inputEmail->SetText(c.email);
    popup->OnVerification(PassAuth::kSuccess);
    ForgetRequests();
    popup->OnClickPurchase();
    ASSERT_TRUE(WaitForQuietWire("the consent"));
    host().RunFrames(3);
    EXPECT_EQ(closed, c.closed);
    EXPECT_EQ(RequestsTo("/api/item/updateparent").size(), c.updateReply ? 1u : 0u);
    if (c.updateReply) {
      EXPECT_EQ(RequestsTo("/api/item/updateparent")[0].Field("parents_email"), c.email);
    } else {
      EXPECT_NE(FindText(TxtMgr::Get("Alert_Email_Format_Error")), nullptr);
    }
    if (c.userInfoReply) {
      EXPECT_EQ(world().User()->parental_chk, c.closed == std::vector<bool>{true} ? 1 : 0);
    }
    // The cases share one booted world, so the faults, the popup and any alert are removed here; a
    // leftover alert could satisfy a later FindText.
    server().ClearFaults();
    gm().DestroyUI<UI_Popup_Shop_Agreements>();
    gm().DestroyUI<UI::UI_Popup_Common_AB>();
    host().RunFrames(2);
  }
}

}  // namespace
