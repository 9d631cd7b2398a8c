/*
 * Tests the bar as a host uses it: built under the UI canvas, configured through its setters and
 * tapped by object path. The fixture starts the test host, builds one bar and runs a frame before
 * a test begins. The cases cover the flag word, the two button groups and their texts, the order
 * and end of click listeners, and the colours and sprite taken from a theme row.
 */
#include "world/home/ui_contents_main_menu_bar_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/tables/data_rows.h"
#include "content/tables/table_color.h"
#include "content/texts/txt_mgr.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_Contents_MainMenuBar_World;
using eType = UI_Contents_MainMenuBar_World::eType;

class WorldMenuBarTest : public testhost::FeatureFixture {
 protected:
  // Start comes first because the bar needs the canvas as its parent. The frame gives Awake its
  // chance to run; the tests below rely on the coin title it writes and on the click subscriptions
  // it makes.
  void SetUp() override {
    Start();
    bar_ = UI_Contents_MainMenuBar_World::BuildUnder(gm().UICanvas(), "Bar");
    host().RunFrames(1);
  }
  // The buttons in flag order, with the names the driver taps them by.
  std::vector<std::pair<platform::Button*, std::string>> Buttons() const {
    // The order must match the shown column of the flag test, which compares the two by index.
    return {{bar_->btnBack, "ObjMain/BtnBack"},         {bar_->btnHome, "ObjMain/BtnHome"},
            {bar_->btnInfo, "ObjMain/BtnInfo"},         {bar_->btnMenu, "ObjMain/BtnMenu"},
            {bar_->btnText_L, "ObjEditMode/BtnText_L"}, {bar_->btnText_R, "ObjEditMode/BtnText_R"},
            {bar_->btnCoin, "ObjEditMode/BtnCoin"},     {bar_->btnDelete, "ObjEditMode/BtnDelete"}};
  }
  // Borrowed: the canvas owns the bar's tree.
  UI_Contents_MainMenuBar_World* bar_ = nullptr;
};

TEST_F(WorldMenuBarTest, EachButtonShowsExactlyWhenItsBitIsSet) {
  struct Case {
    const char* name;
    int32_t flags;
    std::vector<bool> shown;  // back, home, info, menu, text L, text R, coin, delete
  };
  const Case cases[] = {
      {"nothing", 0, {false, false, false, false, false, false, false, false}},
      {"the world home: all but the right text button",
       static_cast<int32_t>(eType::Type_WorldHome),
       {true, true, true, true, true, false, true, true}},
      {"the widget editor: the two text buttons and the coins",
       static_cast<int32_t>(eType::Type_Popup_Widget),
       {false, false, false, false, true, true, true, false}},
      {"one bit", static_cast<int32_t>(eType::Btn_Info), {false, false, true, false, false, false, false, false}},
      {"every bit and more", -1, {true, true, true, true, true, true, true, true}},
  };
  // The cases run on one bar without a reset, so each also checks that SetType clears the bits
  // left by the case before: "one bit" must hide the text and coin buttons that the widget editor
  // case showed. The value -1 has every bit set, including bits that no button uses.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bar_->SetType(c.flags);
    const auto buttons = Buttons();
    // Reads a button's own active flag, not whether it is seen: the edit group is hidden during
    // this whole test, yet its buttons still report their bits.
    for (size_t i = 0; i < buttons.size(); ++i)
      EXPECT_EQ(buttons[i].first->gameObject().activeSelf(), c.shown[i]) << buttons[i].second;
  }
}

TEST_F(WorldMenuBarTest, EditModeSwapsTheGroupsAndTheDeleteButtonGoesAlone) {
  // Type_WorldHome switches on both the delete and the left text button, so the checks below can
  // tell that hiding delete leaves its neighbour alone.
  bar_->SetType(eType::Type_WorldHome);
  bar_->SetEditMode(true);
  EXPECT_FALSE(bar_->objMain->activeSelf());
  EXPECT_TRUE(bar_->objEditMode->activeSelf());
  bar_->SetActiveDeleteBtn(false);
  EXPECT_FALSE(bar_->btnDelete->gameObject().activeSelf());
  EXPECT_TRUE(bar_->btnText_L->gameObject().activeSelf()) << "the other buttons keep their state";
  bar_->SetEditMode(false);
  EXPECT_TRUE(bar_->objMain->activeSelf());
  EXPECT_FALSE(bar_->objEditMode->activeSelf());

  bar_->SetInfoTitle("별빛 도서관 🌙");
  bar_->SetTextBtn_L(TxtMgr::Get("Complete"));
  bar_->SetTextBtn_R(TxtMgr::Get("Popup_confirm"));
  bar_->SetTxtCoin("1,200");
  EXPECT_EQ(bar_->txtInfoTitle->text, "별빛 도서관 🌙");
  EXPECT_EQ(bar_->txtTextBtn_L->text, TxtMgr::Get("Complete"));
  EXPECT_EQ(bar_->txtTextBtn_R->text, TxtMgr::Get("Popup_confirm"));
  EXPECT_EQ(bar_->txtCoin->text, "1,200");
  // No setter wrote this text; it comes from Awake.
  EXPECT_EQ(bar_->txtCoinTitle->text, TxtMgr::Get("Own_Coin"));
}

TEST_F(WorldMenuBarTest, EveryListenerHearsEachPressInAttachmentOrderUntilItsLifetimeEnds) {
  std::vector<std::string> heard;
  // Two separate lifetimes stand for two hosts of the same bar, so that one can end while the
  // other goes on listening.
  platform::Lifetime page, state;
  bar_->onClickBtn.Subscribe(page, [&](eType f) { heard.push_back("page " + std::to_string(static_cast<int>(f))); });
  bar_->onClickBtn.Subscribe(state, [&](eType f) { heard.push_back("state " + std::to_string(static_cast<int>(f))); });
  // All buttons are switched on first, then the mode is changed before each tap so that the tapped
  // button's group is the one shown.
  bar_->SetType(-1);
  bar_->SetEditMode(false);
  ASSERT_TRUE(Tap("UICanvas/Bar/ObjMain/BtnBack"));
  bar_->SetEditMode(true);
  ASSERT_TRUE(Tap("UICanvas/Bar/ObjEditMode/BtnDelete"));
  // Btn_Info belongs to the normal group, which is hidden here, so this also shows that a forced
  // event does not depend on the mode.
  bar_->ForceRaiseEvent(eType::Btn_Info);
  EXPECT_EQ(heard, (std::vector<std::string>{"page 1", "state 1", "page 128", "state 128", "page 4", "state 4"}));

  heard.clear();
  page.End();
  ASSERT_TRUE(Tap("UICanvas/Bar/ObjEditMode/BtnText_L"));
  EXPECT_EQ(heard, std::vector<std::string>{"state 16"}) << "a page gone hears nothing";
  state.End();
  bar_->ForceRaiseEvent(eType::Btn_Coin);
  // The list still holds only "state 16" from the tap before; the coin event has added nothing.
  EXPECT_EQ(heard.size(), 1u) << "nothing raised without listeners";
}

TEST_F(WorldMenuBarTest, ATitleBarThemeTintsTheInfoButtonAndABlankBackgroundColourIsWhite) {
  struct Case {
    const char* name;
    const char* text_color_1;
    const char* image_color_1;
    platform::Color title, background;
  };
  // A colour that neither a case nor the white fallback uses, so a part left alone can be told
  // from one that was written.
  const platform::Color kept{0.2f, 0.3f, 0.4f, 1};
  const Case cases[] = {
      {"both colours", "#5A3D4C", "#FBE3EC", *ParseTableColor("#5A3D4C"), *ParseTableColor("#FBE3EC")},
      {"blank colours keep the title and whiten the background", "  ", "", kept, platform::Color::White()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset for each case, because ApplyTheme keeps the title colour when the row has none and
    // would otherwise carry over the previous case's tint.
    bar_->txtInfoTitle->color = kept;
    bar_->imgInfoIcon->color = kept;
    bar_->imgInfoBg->color = kept;
    WorldWidgetData row;
    row.type = 13;
    row.image = "icon_book";  // a sprite of the common atlas
    row.text_color_1 = c.text_color_1;
    row.image_color_1 = c.image_color_1;
    // The row holds a colour twice, as text and parsed. ApplyTheme looks at the text to see
    // whether there is a colour and takes the value from the parsed field, so both have to be
    // filled in.
    if (auto parsed = ParseTableColor(row.text_color_1)) row.color_text_1 = *parsed;
    if (auto parsed = ParseTableColor(row.image_color_1)) row.color_image_1 = *parsed;
    bar_->ApplyTheme(row, &gm());
    EXPECT_EQ(bar_->txtInfoTitle->color, c.title);
    EXPECT_EQ(bar_->imgInfoIcon->color, c.title);
    EXPECT_EQ(bar_->imgInfoBg->color, c.background);
    ASSERT_NE(bar_->imgInfoBg->sprite, nullptr);
    EXPECT_EQ(bar_->imgInfoBg->sprite->name, "icon_book");
  }
}

}  // namespace
