// The widget editor over real HTTP against the loopback backend: the place check, style changes, what a confirm
// saves, unlocking paid rows by coins and by ads, the validation rules, and uploads and saves that fail.
#include "world/home/widgets/ui_popup_widget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/ui_contents_input_field_bottom.h"
#include "app/controls/zr_input_field.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_b.h"
#include "app/popups/ui_popup_common_embedded.h"
#include "content/config/contents_config.h"
#include "content/tables/world_widget_catalogue.h"
#include "content/texts/txt_mgr.h"
#include "net/messages/widget_page_save_data.h"
#include "net/shop_requests.h"
#include "net/world_manage_requests.h"
#include "platform/ads/ads.h"
#include "platform/device/analytics.h"
#include "platform/image/texture.h"
#include "platform/runtime/runtime.h"
#include "platform/rx/message_broker.h"
#include "platform/scene/scene.h"
#include "platform/text/utf16.h"
#include "services/agents/firebase_agent.h"
#include "services/agents/google_mobile_ads_agent.h"
#include "testing/feature_fixture.h"
#include "world/home/home/state_world_home.h"
#include "world/home/home/ui_page_world_home.h"
#include "world/home/i_world_home.h"
#include "world/home/ui_contents_main_menu_bar_world.h"
#include "world/home/ui_contents_unit_widget_item.h"
#include "world/home/widgets/abstract_widget.h"
#include "world/home/widgets/ui_widget_image.h"
#include "world/home/widgets/ui_widget_page.h"
#include "world/home/widgets/widget_text_style.h"
#include "world/home/world_common_state_param.h"
#include "world/home/world_item_purchase_message.h"

namespace {

using UI::AbstractWidget;
using UI::UI_ContentsUnit_WidgetItem;
using UI::UI_Page_World_Home;
using UI::UI_Popup_Widget;
using UI::WidgetTextStyle;

constexpr const char* kPositionUpdate = "/api/worldbgpage/positionupdate";
constexpr const char* kBuy = "/api/world/item/buy";
constexpr const char* kUpload = "/api/imgstore";
// ScriptPurchase puts this balance in its reply, and the tests look for the same number in the
// user's coins and, as "4,321", in the top bar.
constexpr int kCoinsAfterPurchase = 4321;
// Catalogue rows: the free and the coin text style, the free and the ad-unlocked picture frame, the D-day,
// attendance and today's visitors, the basic and the pastel theme.
constexpr int32_t kTextBasic = 9;
constexpr int32_t kTextNeon = 10;
// The key the shop request carries for the neon style. It differs from the catalogue row id 10,
// and the purchase test checks that the key is what gets sent.
constexpr int32_t kNeonItem = 7010;
constexpr int32_t kImageBasic = 17;
constexpr int32_t kImageRound = 18;
constexpr int32_t kDday = 12;
constexpr int32_t kDaily = 13;
constexpr int32_t kVisitToday = 14;
constexpr int32_t kThemeBasic = 1000001;
constexpr int32_t kThemePastel = 1000011;
// The bottom bar's tabs.
constexpr int kTabBg = 0;
constexpr int kTabText = 1;
constexpr int kTabImage = 2;
constexpr int kTabDate = 4;
constexpr int kTabTheme = 5;

// A home whose room and widgets a test decides; the rest is the real page's.
class ScriptedHome : public IWorldHome {
 public:
  // Keeps a reference, and the tests make this object inside a loop body. The editor must get the
  // real home back through SetWorldHome before the object goes out of scope.
  explicit ScriptedHome(IWorldHome& real) : real_(real) {}
  int32_t WorldKey() const override { return real_.WorldKey(); }
  eWorldRole Role() const override { return real_.Role(); }
  // One type at a time counts as placed. With placedType 7 the question for 7 is answered yes and
  // the question for 8 no.
  bool HasWidget(int type) const override { return type == placedType; }
  // Compares sizes alone: a widget of two by one fits a room of {2, 1} but not one of {1, 1}. The
  // second widget is ignored, and a null first widget finds no place.
  bool HasAvailablePlace(AbstractWidget* widget, AbstractWidget*) override {
    return widget && widget->Size().x <= room.x && widget->Size().y <= room.y;
  }
  // Large enough for the widgets that the rule and upload tests confirm, so that a lack of space
  // does not hide the result they look for.
  platform::Vector2Int room{4, 5};
  int placedType = 0;

 private:
  IWorldHome& real_;
};

// Gives each test a world of its own, opened in edit mode, and helpers that work the editor
// through the bottom bar, the cells and the popup buttons. Helpers that return void use ASSERT,
// which leaves the helper but not the test that called it.
class WidgetEditorTest : public testhost::StoredContentFixture {
 protected:
  // Creates the world through the backend, opens its home and turns edit mode on. The recorded
  // requests are dropped last, once the wire is quiet, so the counts in a test start from zero. A
  // fatal failure here keeps the test body from running.
  void SetUp() override {
    BootWithContent(Who::SampleUser);
    const WorldAdd_Ack made = Call(&ShopRequests::ReqWorldAdd, std::string("편집하는 정원"), std::string("테스트 세계"),
                                   std::string("world/own.png"));
    ASSERT_EQ(made.result.err, 0);
    world_ = made.world_key;
    home_ = OpenHome(world_);
    ASSERT_NE(home_, nullptr);
    home_->SetEditMode(true);
    ASSERT_TRUE(WaitForQuietWire("the bought items"));
    ForgetRequests();
  }

  // Pushes the home state and waits for it in stages: the state change, then its requests, then
  // the pages. Returns null when a stage does not finish or another state is current, which the
  // caller must check.
  UI_Page_World_Home* OpenHome(int worldKey) {
    auto param = std::make_shared<WorldCommonStateParam>();
    param->worldKey = worldKey;
    // The sender is passed as a weak reference, so the parameter does not keep the earlier state
    // alive.
    if (GameState::AbstractGameState* current = gm().CurrentState()) param->senderState = current->weak_from_this();
    gm().PushStateAsync<GameState::StateWorldHome>(param);
    host().RunFrames(1);
    if (!Settle() || !WaitForQuietWire("the world home's requests")) return nullptr;
    GameState::StateWorldHome* state = Current<GameState::StateWorldHome>();
    UI_Page_World_Home* page = state ? state->Page() : nullptr;
    // The page object can exist before its pages are filled, and the tests read pages[0] without
    // checking.
    if (page && !RunUntil([page] { return !page->pages.empty(); }, "the home's pages")) return nullptr;
    return page;
  }
  // The layout the backend holds for the home's first page.
  std::vector<WidgetSaveData> StoredFirstPage() {
    // Asks the backend afresh instead of reading the home's widgets, so the result shows what was
    // really stored. A world with no page gives an empty list.
    const WorldPageList_Ack list = Call(&WorldManageRequests::ReqWorldPageList, static_cast<int32_t>(world_));
    if (list.worldgbpage.data.empty()) return {};
    return Records(list.worldgbpage.data[0].position_info);
  }
  // Text that cannot be read gives an empty list, the same as a page without widgets. Callers
  // therefore assert a size or a found record before they use an element.
  static std::vector<WidgetSaveData> Records(const std::string& positionInfo) {
    platform::Result<WidgetPageSaveData> read = WidgetPageSaveData::Read(positionInfo);
    return read ? read->widgets : std::vector<WidgetSaveData>{};
  }

  // Opens the editor the way a user does, through the home's bottom bar. A closed editor is
  // reported here and also returned as null, so that the caller's ASSERT_NE can end the test.
  UI_Popup_Widget* Open(int tab) {
    home_->OnClickBottomBar(tab);
    host().RunFrames(2);
    UI_Popup_Widget* editor = home_->uiPopupWidget;
    EXPECT_TRUE(editor && editor->gameObject().activeInHierarchy()) << "tab " << tab << " opens no editor";
    return editor && editor->gameObject().activeInHierarchy() ? editor : nullptr;
  }
  // Finds a cell by its catalogue row among those listed now. The result is null when the current
  // tab does not list that row, and cells without data are skipped.
  static UI_ContentsUnit_WidgetItem* Cell(UI_Popup_Widget* editor, int32_t row) {
    for (UI_ContentsUnit_WidgetItem* cell : editor->ListedUnits()) {
      if (cell->WidgetData() && cell->WidgetData()->id == row) return cell;
    }
    return nullptr;
  }
  // Taps the cell through the host, so a cell that is covered fails the test, where a direct call
  // of the handler would pass.
  void Choose(UI_Popup_Widget* editor, int32_t row) {
    UI_ContentsUnit_WidgetItem* cell = Cell(editor, row);
    ASSERT_NE(cell, nullptr) << "no cell of row " << row;
    // Looked up before the tap, while the scene is still unchanged, to name in the failure message
    // whatever lies over the cell.
    platform::GameObject* hit =
        platform::Runtime::Instance().scene().Raycast(cell->btnMain->transform().worldRect().center());
    ASSERT_EQ(host().Tap(&cell->btnMain->gameObject()), platform::TapResult::Clicked)
        << "the tap lands on " << (hit ? hit->Path() : std::string("nothing"));
    host().RunFrames(2);
  }
  // Puts the text straight into the input field, without taps or a keyboard.
  static void Type(UI_Popup_Widget* editor, const std::string& text) {
    editor->inputFieldBottom->InputField()->SetText(text, true);
  }
  // The open common popup: a question, a text-only note or a titled note.
  UI::UI_Popup_Default* Ask() {
    // A loaded popup may be hidden, so being loaded is not enough. If more than one is open, the
    // order of this array decides, and the question with two buttons comes first.
    UI::UI_Popup_Default* popups[] = {gm().GetUILoaded<UI::UI_Popup_Common_AB>(),
                                      gm().GetUILoaded<UI::UI_Popup_Common_B>(),
                                      gm().GetUILoaded<UI::UI_Popup_Common_A>()};
    for (UI::UI_Popup_Default* popup : popups) {
      if (popup && popup->gameObject().activeInHierarchy()) return popup;
    }
    return nullptr;
  }
  // Closes every open common popup with its first button.
  void CloseNotes() {
    // The limit of three keeps a popup that does not close from holding the test in an endless
    // loop.
    for (int i = 0; i < 3 && Ask(); ++i) Answer(UI::ePopupResult::Yes);
  }
  // Presses the real button of the open popup. A Yes falls back to btnConfirm when the popup shows
  // no Yes button, so the same call also closes a plain note. A No has no such fallback and fails
  // if the button is missing.
  void Answer(UI::ePopupResult result) {
    UI::UI_Popup_Default* ask = Ask();
    ASSERT_NE(ask, nullptr) << "no question is open";
    platform::Button* button = result == UI::ePopupResult::Yes ? ask->btnYes : ask->btnNo;
    if (result == UI::ePopupResult::Yes && !(button && button->gameObject().activeInHierarchy()))
      button = ask->btnConfirm;
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(host().Tap(&button->gameObject()), platform::TapResult::Clicked);
    host().RunFrames(2);
  }
  bool Shows(const std::string& key) { return FindText(TxtMgr::Get(key)) != nullptr; }
  static std::shared_ptr<platform::Texture> Picture() {
    auto texture = std::make_shared<platform::Texture>();
    texture->name = "gallery_pick";
    texture->width = 4;
    texture->height = 4;
    // Sixteen pixels of four bytes each, 64 bytes in all, so the buffer agrees with the width and
    // height set above.
    texture->pixels.assign(4 * 4 * 4, 200);
    return texture;
  }

  // The purchase answers with the coins left, whatever the item.
  void ScriptPurchase() {
    // The reply does not depend on the request, so a wrong key would be answered just the same.
    // That is why the coin test checks the recorded fields itself. A fault set on the route takes
    // the place of this reply.
    server().AddRoute("POST", kBuy, [](const backend::RecordedRequest&) {
      return backend::Reply{
          200, R"({"result":{"err":0,"msg":""},"coin":)" + std::to_string(kCoinsAfterPurchase) + R"(,"energy":0})"};
    });
  }

  int world_ = 0;
  // Borrowed from the open home state. A test that pops that state must not use it, or an editor
  // obtained from it, afterwards.
  UI_Page_World_Home* home_ = nullptr;
};

// The first case gives exactly the room a text needs, the second one column less. The confirm must
// reach the page in the first and end in the "No_Place_Title" note in the second.
TEST_F(WidgetEditorTest, ATextWidgetIsPlacedOnlyWhereTwoByOneCellsAreFree) {
  struct Case {
    const char* name;
    platform::Vector2Int room;
    bool placed;
  };
  const Case cases[] = {{"two by one free", {2, 1}, true}, {"one cell free", {1, 1}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI_Popup_Widget* editor = Open(kTabText);
    ASSERT_NE(editor, nullptr);
    ScriptedHome home(*home_);
    home.room = c.room;
    editor->SetWorldHome(&home);
    int handed = 0;
    // The page's own handler is set aside so that a confirm is counted and not saved. It must be
    // put back before `handed` goes out of scope, because the replacement refers to that local.
    auto pageConfirm = editor->onClickConfirm;
    editor->onClickConfirm = [&handed](const UI_Popup_Widget::ResultData&) { ++handed; };
    Choose(editor, kTextBasic);
    Type(editor, "안녕");
    editor->OnClickConfirm();
    EXPECT_EQ(handed, c.placed ? 1 : 0);
    EXPECT_EQ(Shows("No_Place_Title"), !c.placed);
    editor->onClickConfirm = pageConfirm;
    editor->SetWorldHome(home_);
    editor->OnClickCancel();
    host().RunFrames(2);
  }
}

// Sets all three text properties away from their defaults first, so that a reset can be told from
// a value that was never changed.
TEST_F(WidgetEditorTest, AStyleChangeKeepsTheTextAndResetsColourAlignmentAndStyle) {
  std::shared_ptr<WorldWidgetData> neon = WorldWidgetCatalogue::Loaded().Find(kTextNeon);
  ASSERT_NE(neon, nullptr);
  // An unpaid row would open the purchase question on the tap instead of changing the style.
  neon->isPaid_Mod = true;
  UI_Popup_Widget* editor = Open(kTabText);
  ASSERT_NE(editor, nullptr);
  Choose(editor, kTextBasic);
  Type(editor, "오늘의 인사 🌸");
  editor->OnClickColor(2);
  editor->OnClickAlign();
  editor->OnClickBold();
  WidgetTextStyle before = WidgetTextStyle::Of(*editor->CurrentWidget());
  ASSERT_TRUE(before.bold);
  ASSERT_EQ(before.align, UI_Popup_Widget::eAlign::Left);

  // The reset touches the style but not the button's own position. One tap earlier moved the index
  // from 0 to 1, Left. The new style shows Center while the index stays 1, so the next tap goes to
  // 2 and gives Right, not Left again.
  Choose(editor, kTextNeon);
  ASSERT_EQ(editor->CurrentWidget()->TableData()->id, kTextNeon);
  const WidgetTextStyle after = WidgetTextStyle::Of(*editor->CurrentWidget());
  EXPECT_EQ(after.text, "오늘의 인사 🌸");
  EXPECT_TRUE(WidgetTextStyle::SameColor(after.color, neon->color_text_1));
  EXPECT_EQ(after.align, UI_Popup_Widget::eAlign::Center);
  EXPECT_FALSE(after.bold);
  EXPECT_EQ(editor->AlignIndex(), 1) << "the alignment button keeps its place";
  editor->OnClickAlign();
  EXPECT_EQ(WidgetTextStyle::Of(*editor->CurrentWidget()).align, UI_Popup_Widget::eAlign::Right);
}

// Four alignment taps go once round the three values and one further, which proves the wrap from
// Center back to Left. Three bold taps show that the switch works in both directions.
TEST_F(WidgetEditorTest, TheTextToolsCycleAlignmentTurnBoldOverAndRingTheChosenColour) {
  UI_Popup_Widget* editor = Open(kTabText);
  ASSERT_NE(editor, nullptr);
  Choose(editor, kTextBasic);
  std::vector<UI_Popup_Widget::eAlign> aligns;
  for (int i = 0; i < 4; ++i) {
    editor->OnClickAlign();
    aligns.push_back(WidgetTextStyle::Of(*editor->CurrentWidget()).align);
  }
  using A = UI_Popup_Widget::eAlign;
  EXPECT_EQ(aligns, (std::vector<A>{A::Left, A::Right, A::Center, A::Left}));
  std::vector<bool> bold;
  for (int i = 0; i < 3; ++i) {
    editor->OnClickBold();
    bold.push_back(WidgetTextStyle::Of(*editor->CurrentWidget()).bold);
  }
  EXPECT_EQ(bold, (std::vector<bool>{true, false, true}));

  struct Case {
    int swatch;
    bool white;
  };
  // Black comes first and white second, so the ring has to change its colour between the rounds.
  // On white it takes COLOR_SELECTED_ON_WHITE, as a white ring could not be seen there.
  for (const Case& c : {Case{1, false}, Case{0, true}}) {
    SCOPED_TRACE(c.swatch);
    editor->OnClickColor(c.swatch);
    const platform::Color swatch = editor->unitColors[static_cast<size_t>(c.swatch)].imgColor->color;
    EXPECT_TRUE(WidgetTextStyle::SameColor(WidgetTextStyle::Of(*editor->CurrentWidget()).color, swatch));
    // Both objects share a parent, so their positions compare directly: swatch 1 lies at 110 * (1
    // - 3.5) = -275 and swatch 0 at -385.
    EXPECT_EQ(editor->imgColorSelected->transform().anchoredPosition.x,
              editor->unitColors[static_cast<size_t>(c.swatch)].imgColor->transform().anchoredPosition.x);
    EXPECT_TRUE(
        WidgetTextStyle::SameColor(editor->imgColorSelected->color,
                                   c.white ? UI_Popup_Widget::COLOR_SELECTED_ON_WHITE : platform::Color::White()));
  }
}

// A cell is chosen first so that there is something to forget. The rounds end on tab 0, which
// checks the way back to the kind the editor opened with.
TEST_F(WidgetEditorTest, ADateTabListsItsKindAndForgetsTheChosenCell) {
  UI_Popup_Widget* editor = Open(kTabDate);
  ASSERT_NE(editor, nullptr);
  Choose(editor, kDday);
  ASSERT_NE(editor->CurrentUnit(), nullptr);
  struct Case {
    int tab;
    int32_t row;
  };
  for (const Case& c : {Case{1, kDaily}, Case{2, kVisitToday}, Case{0, kDday}}) {
    SCOPED_TRACE(c.tab);
    editor->OnClickDateTab(c.tab);
    EXPECT_EQ(editor->CurrentUnit(), nullptr);
    std::vector<int32_t> rows;
    for (UI_ContentsUnit_WidgetItem* cell : editor->ListedUnits()) {
      if (cell->WidgetData()) rows.push_back(cell->WidgetData()->id);
    }
    // Compares the whole list, so a row of another kind left over from the previous tab fails as
    // surely as a missing one.
    EXPECT_EQ(rows, (std::vector<int32_t>{c.row}));
  }
}

// Follows one widget through two confirms. The new record goes to the end of the page, so the
// count rises by one. The change then replaces that record: the count, the last place and the
// position stay, and the text alone differs.
TEST_F(WidgetEditorTest, ANewTextIsSavedOnceWithItsRecordLastAndAChangedTextInItsPlace) {
  const size_t before = StoredFirstPage().size();
  UI_Popup_Widget* editor = Open(kTabText);
  ASSERT_NE(editor, nullptr);
  Choose(editor, kTextBasic);
  Type(editor, "새 글");
  editor->OnClickConfirm();
  ASSERT_TRUE(WaitForQuietWire("the new widget's save"));
  std::vector<backend::RecordedRequest> saves = RequestsTo(kPositionUpdate);
  ASSERT_EQ(saves.size(), 1u);
  std::vector<WidgetSaveData> sent = Records(saves[0].Field("position_info").value_or(""));
  ASSERT_EQ(sent.size(), before + 1);
  EXPECT_EQ(sent.back().tableId, kTextBasic);
  ASSERT_FALSE(sent.back().contents.empty());
  EXPECT_EQ(sent.back().contents[0], "새 글");
  EXPECT_FALSE(editor->gameObject().activeInHierarchy()) << "a saved widget closes the editor";

  AbstractWidget* placed = nullptr;
  for (AbstractWidget* w : home_->pages[0]->Widgets()) {
    // The loop does not stop at the first match. If the page held several texts of this row, the
    // last one would be taken, in line with the new record being last.
    if (w->TableData() && w->TableData()->id == kTextBasic) placed = w;
  }
  ASSERT_NE(placed, nullptr);
  // Without this the first save would still be counted and the check for a single save below would
  // fail.
  ForgetRequests();
  home_->OnClickModifyWidget(placed);
  host().RunFrames(2);
  // The home shows the same editor object again, so the pointer from the first opening stays good.
  ASSERT_TRUE(editor->gameObject().activeInHierarchy());
  EXPECT_EQ(editor->inputFieldBottom->InputField()->Text(), "새 글") << "the editor opens with the widget's text";
  Type(editor, "고친 글");
  editor->OnClickConfirm();
  ASSERT_TRUE(WaitForQuietWire("the changed widget's save"));
  saves = RequestsTo(kPositionUpdate);
  ASSERT_EQ(saves.size(), 1u);
  const std::vector<WidgetSaveData> changed = Records(saves[0].Field("position_info").value_or(""));
  ASSERT_EQ(changed.size(), sent.size());
  EXPECT_EQ(changed.back().tableId, kTextBasic);
  EXPECT_EQ(changed.back().contents[0], "고친 글");
  EXPECT_EQ(changed.back().position.x, sent.back().position.x);
  EXPECT_EQ(changed.back().position.y, sent.back().position.y);
}

// Runs a purchase that succeeds, one the backend refuses and one the user declines. The row, the
// coins, the message and the analytics event may change after a good answer alone. In the other
// two cases the earlier cell and preview must still be in place.
TEST_F(WidgetEditorTest, ACoinRowIsUnlockedByTheBackendsAnswerOnly) {
  struct Case {
    const char* name;
    UI::ePopupResult answer;
    int refusal;  // 0: the purchase goes through
    bool bought;
  };
  const Case cases[] = {
      {"bought", UI::ePopupResult::Yes, 0, true},
      {"not enough coins", UI::ePopupResult::Yes, 72, false},
      {"no", UI::ePopupResult::No, 0, false},
  };
  IWorldUser* user = gm().GetWorld<IWorldUser>();
  ASSERT_NE(user, nullptr);
  ScriptPurchase();
  FirebaseAgent::SetAnalyticsCollectionEnabled();
  // A cast to a reference throws when the analytics object is of another type, so the test cannot
  // go on with events it is unable to read.
  auto& analytics = dynamic_cast<platform::LocalAnalytics&>(FirebaseAgent::Instance().analytics());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<WorldWidgetData> neon = WorldWidgetCatalogue::Loaded().Find(kTextNeon);
    // The catalogue is shared between the rounds, and the first one unlocks this row, so each
    // round has to lock it again.
    neon->isPaid_Mod = false;
    if (c.refusal != 0) {
      backend::Fault refused;
      refused.status = 200;
      refused.body = R"({"result":{"err":72,"msg":"코인이 부족합니다."}})";
      // The refusal is served once and takes the place of the scripted good reply. It comes with
      // HTTP status 200, so the editor has to look at the err in the body.
      refused.times = 1;
      server().SetFault(kBuy, refused);
    }
    UI_Popup_Widget* editor = Open(kTabText);
    ASSERT_NE(editor, nullptr);
    Choose(editor, kTextBasic);
    // The free style is chosen beforehand so that a failed purchase has an earlier choice to keep.
    UI_ContentsUnit_WidgetItem* chosen = editor->CurrentUnit();
    AbstractWidget* preview = editor->CurrentWidget();
    ForgetRequests();
    std::vector<WorldItemPurchaseMessage> published;
    // Declared after `published`, so it is destroyed first and the subscription tied to it does
    // not outlast the vector the callback writes to.
    platform::Lifetime listening;
    platform::MessageBroker::Default().Receive<WorldItemPurchaseMessage>(
        listening, [&published](const WorldItemPurchaseMessage& m) { published.push_back(m); });
    // Opening the editor and choosing a cell may log events too, and the check below expects the
    // purchase event by itself.
    analytics.events.clear();
    Choose(editor, kTextNeon);
    ASSERT_NE(Ask(), nullptr);
    EXPECT_EQ(Ask()->txtContents->text, TxtMgr::Get("Popu_Buy_Item"));
    Answer(c.answer);
    ASSERT_TRUE(WaitForQuietWire("the purchase"));
    // Declining must not send a request at all, while a refused purchase still counts as one that
    // was sent.
    EXPECT_EQ(RequestsTo(kBuy).size(), c.answer == UI::ePopupResult::Yes ? 1u : 0u);
    if (c.bought) {
      const std::vector<backend::RecordedRequest> buys = RequestsTo(kBuy);
      EXPECT_EQ(buys[0].Field("item_key").value_or(""), std::to_string(kNeonItem));
      EXPECT_EQ(buys[0].Field("world_key").value_or(""), std::to_string(world_));
      EXPECT_EQ(user->Coin(), kCoinsAfterPurchase) << "the coins the reply gives";
      EXPECT_EQ(editor->topBar->txtCoin->text, "4,321") << "the top bar follows the coins";
      EXPECT_EQ(editor->CurrentUnit(), Cell(editor, kTextNeon));
      EXPECT_TRUE(neon->isPaid_Mod);
      EXPECT_FALSE(editor->CurrentUnit()->objPrice->activeSelf());
      GameState::StateWorldHome* state = Current<GameState::StateWorldHome>();
      ASSERT_NE(state, nullptr);
      EXPECT_TRUE(state->IsPurchasedItem(kNeonItem)) << "the home adds the key";
      ASSERT_EQ(published.size(), 1u);
      EXPECT_EQ(published[0].world_key, world_);
      EXPECT_EQ(published[0].item_key, kNeonItem);
      ASSERT_EQ(analytics.events.size(), 1u);
      EXPECT_EQ(analytics.events[0].name, "widget_item_buy");
      std::vector<std::string> names;
      // Names are gathered in the order sent, so the comparison fixes the order of the parameters
      // as well as their set.
      for (const platform::AnalyticsParameter& p : analytics.events[0].parameters) names.push_back(p.name);
      EXPECT_EQ(names, (std::vector<std::string>{"user", "item_key", "fm_from"}));
    } else {
      EXPECT_EQ(editor->CurrentUnit(), chosen) << "the chosen cell stays";
      EXPECT_EQ(editor->CurrentWidget(), preview);
      EXPECT_FALSE(neon->isPaid_Mod);
      EXPECT_TRUE(published.empty());
      EXPECT_TRUE(analytics.events.empty());
    }
    // Error 72 leads on to the coin shop. That state has to be popped again, or the next round
    // would find no home in front to open its editor from.
    if (c.refusal == 72) {
      EXPECT_TRUE(RunUntil([&] { return CurrentStateName() == "StateShopCoins"; }, "the coin shop"));
      gm().PopStateAsync();
      ASSERT_TRUE(Settle());
    }
    server().ClearFaults();
    editor->OnClickCancel();
    host().RunFrames(2);
    if (c.bought) {
      // The next opening lists the unlocked row first, without its price.
      editor = Open(kTabText);
      ASSERT_NE(editor, nullptr);
      std::vector<UI_ContentsUnit_WidgetItem*> cells = editor->ListedUnits();
      ASSERT_FALSE(cells.empty());
      ASSERT_TRUE(cells[0]->WidgetData());
      EXPECT_EQ(cells[0]->WidgetData()->id, kTextNeon);
      EXPECT_FALSE(cells[0]->objPrice->activeSelf());
      editor->OnClickCancel();
      host().RunFrames(2);
    }
  }
}

// The home left while a purchase is out: the answer reaches no editor, and the cover comes down.
TEST_F(WidgetEditorTest, APurchaseAnsweredAfterTheHomeIsGoneReachesNothing) {
  ScriptPurchase();
  backend::Fault slow;
  // The answer is held back for a second, which leaves time to pop the home while the request is
  // out. The three seconds advanced later go well past it.
  slow.kind = backend::Fault::Delay;
  slow.delaySeconds = 1;
  server().SetFault(kBuy, slow);
  WorldWidgetCatalogue::Loaded().Find(kTextNeon)->isPaid_Mod = false;
  UI_Popup_Widget* editor = Open(kTabText);
  ASSERT_NE(editor, nullptr);
  Choose(editor, kTextNeon);
  Answer(UI::ePopupResult::Yes);
  // The loading cover proves that the purchase is really under way before the home is left.
  // Without this check the test could pass with no late answer at all.
  ASSERT_TRUE(gm().OnLoading());
  gm().PopStateAsync();
  ASSERT_TRUE(Settle());
  AdvanceSeconds(3);
  ASSERT_TRUE(WaitForQuietWire("the late answer"));
  // The state must be gone and the cover down together: taking the cover away cannot depend on the
  // editor that asked for the purchase. The editor pointer is not used from here on.
  EXPECT_EQ(Current<GameState::StateWorldHome>(), nullptr);
  EXPECT_FALSE(gm().OnLoading());
}

// A world theme of 0 stands for no choice of its own and opens on the basic row. The two other
// keys open on their own row, with its cell marked as selected.
TEST_F(WidgetEditorTest, TheThemeListOpensOnTheWorldsTheme) {
  struct Case {
    int32_t worldTheme;
    int32_t chosen;
  };
  WorldWidgetCatalogue::Loaded().Find(kThemePastel)->isPaid_Mod = true;
  const Case cases[] = {{0, kThemeBasic}, {kThemeBasic, kThemeBasic}, {kThemePastel, kThemePastel}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.worldTheme);
    UI_Popup_Widget* editor = Open(kTabTheme);
    ASSERT_NE(editor, nullptr);
    // Calls SetData on the open editor to hand it the theme under test, so no world with that
    // theme has to be stored first.
    editor->SetData(eWidgetCategory::Theme, nullptr, 0, std::string(), 0, false, c.worldTheme, nullptr);
    ASSERT_NE(editor->CurrentUnit(), nullptr);
    EXPECT_EQ(editor->CurrentUnit()->WidgetData()->id, c.chosen);
    EXPECT_EQ(editor->ThemeKey(), c.chosen);
    EXPECT_TRUE(editor->CurrentUnit()->IsSelected());
    editor->OnClickCancel();
    host().RunFrames(2);
  }
}

// A theme confirm whose save did not go through may be confirmed again: the editor keeps the world's theme as it
// was until the page saves the new one.
TEST_F(WidgetEditorTest, AThemeConfirmedButNotSavedCanBeConfirmedAgain) {
  // The pastel theme must count as unlocked, or the click below would lead to a purchase and not
  // to a choice.
  WorldWidgetCatalogue::Loaded().Find(kThemePastel)->isPaid_Mod = true;
  UI_Popup_Widget* editor = Open(kTabTheme);
  ASSERT_NE(editor, nullptr);
  editor->SetData(eWidgetCategory::Theme, nullptr, 0, std::string(), 0, false, kThemeBasic, nullptr);
  std::vector<int32_t> handed;
  auto pageConfirm = editor->onClickConfirm;
  editor->onClickConfirm = [&handed](const UI_Popup_Widget::ResultData& r) { handed.push_back(r.themeKey); };
  UI_ContentsUnit_WidgetItem* pastel = Cell(editor, kThemePastel);
  ASSERT_NE(pastel, nullptr);
  editor->OnClickWidgetUnit(pastel);
  editor->OnClickConfirm();
  // The second confirm is the point of the test. Had the first one made pastel the world's theme
  // inside the editor, this one would end in "Nothing_Changed_Theme" and `handed` would hold a
  // single key.
  editor->OnClickConfirm();
  EXPECT_EQ(handed, (std::vector<int32_t>{kThemePastel, kThemePastel}));
  EXPECT_FALSE(Shows("Nothing_Changed_Theme"));
  editor->onClickConfirm = pageConfirm;
}

// Takes the ad flow through its four outcomes. The reward alone may lead to a purchase request and
// unlock the row, yet the loading cover has to come down after the failures as well.
TEST_F(WidgetEditorTest, AnAdRowIsUnlockedOnlyWhenTheAdPays) {
  struct Case {
    const char* name;
    platform::AdOutcome outcome;
    bool bought;
  };
  const Case cases[] = {
      {"rewarded", platform::AdOutcome::Reward, true},
      {"closed without a reward", platform::AdOutcome::ClosedWithoutReward, false},
      {"failed to load", platform::AdOutcome::FailToLoad, false},
      {"failed to show", platform::AdOutcome::FailToShow, false},
  };
  ScriptPurchase();
  // The count starts at 0 with an ad_count of 1, and the watch below answers 1, so a single
  // rewarded ad is enough to reach the purchase.
  server().AddRoute("POST", "/api/ads/watchcount", [](const backend::RecordedRequest&) {
    return backend::Reply{200, R"({"result":{"err":0,"msg":""},"status":0,"view_cnt":0,"ad_count":1})"};
  });
  server().AddRoute("POST", "/api/ads/watch", [](const backend::RecordedRequest&) {
    return backend::Reply{200, R"({"result":{"err":0,"msg":""},"view_cnt":1})"};
  });
  // The test keeps its own pointer to the ads object so that it can set another outcome for each
  // round after the agent has taken it.
  auto ads = std::make_shared<platform::LocalMobileAds>();
  GoogleMobileAdsAgent::SetMobileAds(ads);
  gm().GetContentsConfig()->config.isShowAdsGoogleReward = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads->rewardedOutcome = c.outcome;
    std::shared_ptr<WorldWidgetData> round = WorldWidgetCatalogue::Loaded().Find(kImageRound);
    // The rewarded round leaves the row unlocked, and an unlocked row would not ask about an ad
    // again.
    round->isPaid_Mod = false;
    UI_Popup_Widget* editor = Open(kTabImage);
    ASSERT_NE(editor, nullptr);
    ForgetRequests();
    Choose(editor, kImageRound);
    ASSERT_NE(Ask(), nullptr);
    EXPECT_EQ(Ask()->txtContents->text, TxtMgr::Get("Popu_Buy_Ads_Item"));
    Answer(UI::ePopupResult::Yes);
    AdvanceSeconds(5);
    ASSERT_TRUE(WaitForQuietWire("the ad flow"));
    EXPECT_FALSE(gm().OnLoading()) << "the cover comes down";
    EXPECT_EQ(round->isPaid_Mod, c.bought);
    // Compares two truth values, so it checks both directions: the round frame becomes the chosen
    // cell after a reward and must not be chosen otherwise.
    EXPECT_EQ(editor->CurrentUnit() == Cell(editor, kImageRound), c.bought);
    EXPECT_EQ(RequestsTo(kBuy).size(), c.bought ? 1u : 0u);
    editor->OnClickCancel();
    host().RunFrames(2);
  }
  // The agent is shared by the whole process, so the test's ads object is taken out again before
  // the next test.
  GoogleMobileAdsAgent::SetMobileAds(nullptr);
}

// Each case opens the editor afresh, puts it into one state and confirms. A refusal must keep the
// result from the page and show its note. The accepted cases stand beside refused ones to mark the
// border: three blanks pass as a text but not as a D-day title.
TEST_F(WidgetEditorTest, ConfirmRefusesWhatTheRulesRefuse) {
  struct Case {
    const char* name;
    int tab;
    int dateTab;
    int32_t row;  // 0: no row chosen
    std::string text;
    int placedType;
    // Three meanings: null expects the result to be handed over, a key expects a refusal with that
    // note, and an empty string expects a refusal without checking which note appears.
    const char* refusal;  // null: handed to the page
  };
  const Case cases[] = {
      {"text without a style", kTabText, 0, 0, "글", 0, ""},
      {"empty text", kTabText, 0, kTextBasic, "", 0, "Invalid_Input_Detail"},
      {"blanks are text", kTabText, 0, kTextBasic, "   ", 0, nullptr},
      {"image without a picture", kTabImage, 0, kImageBasic, "", 0, "Invalid_Input_Detail"},
      {"D-day without a title", kTabDate, 0, kDday, "", 0, "Invalid_Input_Detail"},
      {"D-day titled in blanks", kTabDate, 0, kDday, "   ", 0, "Invalid_Input_Detail"},
      {"D-day with a title", kTabDate, 0, kDday, "개교기념일", 0, nullptr},
      {"a second attendance", kTabDate, 1, kDaily, "", 7, "Invalid_Daily_Widget"},
      {"a first attendance", kTabDate, 1, kDaily, "", 0, nullptr},
      {"a second today's visitors", kTabDate, 2, kVisitToday, "", 8, "Invalid_Today_Widget"},
      {"the world's own theme", kTabTheme, 0, kThemeBasic, "", 0, "Nothing_Changed_Theme"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI_Popup_Widget* editor = Open(c.tab);
    ASSERT_NE(editor, nullptr);
    ScriptedHome home(*home_);
    // This is the type number the editor asks HasWidget about. In the cases above, 7 blocks a
    // second attendance and 8 a second widget of today's visitors, while 0 blocks neither.
    home.placedType = c.placedType;
    editor->SetWorldHome(&home);
    int handed = 0;
    auto pageConfirm = editor->onClickConfirm;
    editor->onClickConfirm = [&handed](const UI_Popup_Widget::ResultData&) { ++handed; };
    // The date tab opens on its first kind, so 0 needs no tap.
    if (c.dateTab != 0) editor->OnClickDateTab(c.dateTab);
    // The theme row is not tapped, because the theme list already opens with the world's own theme
    // chosen.
    if (c.row != 0 && c.row != kThemeBasic) Choose(editor, c.row);
    if (c.tab == kTabText) Type(editor, c.text);
    if (c.row == kDday) {
      // The title as the D-day sheet leaves it in the preview's record.
      WidgetSaveData record = editor->CurrentWidget()->ToWidgetSaveData();
      record.contents = {c.text, "2027-01-01"};
      record.options = {0};
      editor->CurrentWidget()->SetData(record);
    }
    editor->OnClickConfirm();
    EXPECT_EQ(handed, c.refusal ? 0 : 1);
    // The pointer is tested before the text it points to, since the accepted cases carry null.
    if (c.refusal && *c.refusal) {
      EXPECT_TRUE(Shows(c.refusal)) << c.refusal;
    }
    // A note left open would cover the cells of the next round and could satisfy its check for the
    // same text.
    CloseNotes();
    editor->onClickConfirm = pageConfirm;
    editor->SetWorldHome(home_);
    editor->OnClickCancel();
    host().RunFrames(2);
  }
}

// First checks which row stands in for a missing background, then confirms an unchanged picture
// and row, and at last changes the option alone. The handler's count goes from 0 to 1 with that
// final step.
TEST_F(WidgetEditorTest, TheSameBackgroundWithTheSameOptionIsNoChange) {
  UI_Popup_Widget* editor = Open(kTabBg);
  ASSERT_NE(editor, nullptr);
  editor->SetData(eWidgetCategory::Bg, nullptr, 0, std::string(), 0, false, UI_Page_World_Home::kDefaultThemeKey,
                  nullptr);
  EXPECT_EQ(editor->BgTableId(), WorldWidgetCatalogue::kDefaultBgId) << "a world without a background shows row 26";
  int handed = 0;
  auto pageConfirm = editor->onClickConfirm;
  editor->onClickConfirm = [&handed](const UI_Popup_Widget::ResultData&) { ++handed; };
  // The editor is given the very texture its preview already shows, so neither the picture nor row
  // 26 differs from what was there.
  editor->imgBgPreview->texture = Picture();
  editor->SetData(eWidgetCategory::Bg, editor->imgBgPreview->texture, 0, std::string(), 26, false,
                  UI_Page_World_Home::kDefaultThemeKey, nullptr);
  editor->OnClickConfirm();
  EXPECT_EQ(handed, 0);
  EXPECT_TRUE(Shows("Changed_Nothing"));
  // The note has to go before the option is tapped, so that the Yes below answers the option's
  // question and not this note.
  CloseNotes();
  editor->OnClickBgOption();
  Answer(UI::ePopupResult::Yes);
  editor->OnClickConfirm();
  EXPECT_EQ(handed, 1) << "turning only the option over is a change";
  editor->onClickConfirm = pageConfirm;
}

// Both faults strike once, so the second attempt gets through. The dropped connection is sent
// again without asking, while the server error waits for the user to tap Yes in the Retry popup.
// Either way the text must reach the backend and the editor must close.
TEST_F(WidgetEditorTest, ASaveThatFailsOnTheWayLandsOnceSentAgain) {
  struct Case {
    const char* name;
    backend::Fault fault;
    bool answerRetry;  // the request layer asks whether to send it again
  };
  backend::Fault dropped;
  dropped.kind = backend::Fault::Drop;
  dropped.times = 1;
  backend::Fault failed;
  failed.status = 500;
  failed.body = R"({"result":{"err":500,"msg":"잠시 후 다시 시도해 주세요"}})";
  failed.times = 1;
  const Case cases[] = {{"a dropped connection", dropped, false}, {"a server error", failed, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server().SetFault(kPositionUpdate, c.fault);
    UI_Popup_Widget* editor = Open(kTabText);
    ASSERT_NE(editor, nullptr);
    Choose(editor, kTextBasic);
    // The case name makes the text different in each round, so the record stored by the first
    // round cannot pass for the second one's.
    const std::string text = std::string("다시 보내는 글 ") + c.name;
    Type(editor, text);
    editor->OnClickConfirm();
    if (c.answerRetry) {
      UI::UI_Popup_Common_Embedded* retry = nullptr;
      ASSERT_TRUE(RunUntil(
          [&] {
            // Fetched anew on each try, because the popup may not be loaded yet when the waiting
            // starts. The last value found is the one tapped afterwards.
            retry = gm().GetUILoaded<UI::UI_Popup_Common_Embedded>();
            return retry && retry->gameObject().activeInHierarchy();
          },
          "the Retry popup"));
      EXPECT_TRUE(editor->gameObject().activeInHierarchy()) << "the editor waits with its input";
      ASSERT_EQ(host().Tap(&retry->btnYes->gameObject()), platform::TapResult::Clicked);
    }
    AdvanceSeconds(5);
    ASSERT_TRUE(WaitForQuietWire("the save sent again"));
    // Read back from the backend, since a recorded request would also be there for the attempt
    // that failed.
    const std::vector<WidgetSaveData> stored = StoredFirstPage();
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.back().tableId, kTextBasic);
    EXPECT_EQ(stored.back().contents[0], text);
    EXPECT_FALSE(editor->gameObject().activeInHierarchy());
    server().ClearFaults();
  }
}

// A placed picture changed without a new pick keeps its address: nothing is uploaded and the page is saved once.
TEST_F(WidgetEditorTest, APictureChangedWithoutANewPickIsSavedWithItsAddress) {
  AbstractWidget* picture = nullptr;
  for (AbstractWidget* w : home_->pages[0]->Widgets()) {
    if (w->TableData() && w->TableData()->id == kImageBasic) picture = w;
  }
  ASSERT_NE(picture, nullptr);
  // Taken before the editor opens, as the record that the saved one must match in contents and
  // position.
  const WidgetSaveData placed = picture->ToWidgetSaveData();
  ASSERT_FALSE(placed.contents.empty());
  ASSERT_FALSE(placed.contents[0].empty());
  // As when the placed picture has arrived from the image storage.
  std::shared_ptr<platform::Texture> shown = Picture();
  dynamic_cast<UI::UI_Widget_Image*>(picture)->SetImage(shown);
  home_->OnClickModifyWidget(picture);
  host().RunFrames(2);
  UI_Popup_Widget* editor = home_->uiPopupWidget;
  ASSERT_TRUE(editor && editor->gameObject().activeInHierarchy());
  // The editor works on a preview of its own and remembers the placed widget apart from it. The
  // preview has to carry over both the address and the picture.
  EXPECT_EQ(editor->OriginalWidget(), picture);
  auto* preview = dynamic_cast<UI::UI_Widget_Image*>(editor->CurrentWidget());
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->ImageUrl(), placed.contents[0]);
  // Compares the pointers: the preview shares the texture object itself and not a copy with equal
  // pixels.
  EXPECT_EQ(preview->Image(), shown);
  EXPECT_TRUE(Cell(editor, kImageBasic)->IsSelected()) << "the placed widget's row is marked";
  editor->OnClickConfirm();
  ASSERT_TRUE(WaitForQuietWire("the save"));
  // The address is still filled in, so the picture counts as uploaded and the confirm goes
  // straight to the page save.
  EXPECT_TRUE(RequestsTo(kUpload).empty());
  const std::vector<backend::RecordedRequest> saves = RequestsTo(kPositionUpdate);
  ASSERT_EQ(saves.size(), 1u);
  const std::vector<WidgetSaveData> sent = Records(saves[0].Field("position_info").value_or(""));
  const auto kept =
      std::find_if(sent.begin(), sent.end(), [](const WidgetSaveData& r) { return r.tableId == kImageBasic; });
  // Checked before `kept` is used, as an end iterator must not be dereferenced. An unreadable
  // record list would end here too.
  ASSERT_NE(kept, sent.end());
  EXPECT_EQ(kept->contents, placed.contents);
  EXPECT_EQ(kept->position.x, placed.position.x);
  EXPECT_EQ(kept->position.y, placed.position.y);
}

// Covers an upload the backend refuses and one whose connection drops. In both the page must not
// be saved, and the editor has to stay open with the same preview and picture, so that the user
// loses nothing.
TEST_F(WidgetEditorTest, AFailedUploadKeepsThePictureInTheEditor) {
  struct Case {
    const char* name;
    backend::Fault fault;
  };
  backend::Fault refused;
  refused.status = 200;
  refused.body = R"({"result":{"err":3,"msg":"용량 초과"}})";
  backend::Fault dropped;
  // No number of times is set here, unlike in the save test, so that the repeated upload fails as
  // well.
  dropped.kind = backend::Fault::Drop;
  const Case cases[] = {{"refused", refused}, {"dropped", dropped}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server().SetFault(kUpload, c.fault);
    UI_Popup_Widget* editor = Open(kTabImage);
    ASSERT_NE(editor, nullptr);
    Choose(editor, kImageBasic);
    auto* image = dynamic_cast<UI::UI_Widget_Image*>(editor->CurrentWidget());
    ASSERT_NE(image, nullptr);
    std::shared_ptr<platform::Texture> picture = Picture();
    image->SetImage(picture);
    // The default page has no room left for a picture of four by two; the upload comes before the place is taken.
    ScriptedHome home(*home_);
    editor->SetWorldHome(&home);
    ForgetRequests();
    editor->OnClickConfirm();
    AdvanceSeconds(5);
    ASSERT_TRUE(WaitForQuietWire("the upload"));
    // A dropped upload is sent once more before it fails, which a loaded machine may answer a little later.
    for (int i = 0; i < 10 && gm().OnLoading(); ++i) {
      AdvanceSeconds(1);
      ASSERT_TRUE(WaitForQuietWire("the upload sent again"));
    }
    EXPECT_FALSE(RequestsTo(kUpload).empty());
    EXPECT_TRUE(RequestsTo(kPositionUpdate).empty());
    EXPECT_FALSE(gm().OnLoading());
    EXPECT_TRUE(editor->gameObject().activeInHierarchy());
    EXPECT_EQ(editor->CurrentWidget(), image);
    EXPECT_EQ(image->Image(), picture);
    // The address must stay empty after a failure. If it were filled in, the picture would pass
    // for an uploaded one.
    EXPECT_TRUE(image->ImageUrl().empty());
    // The faults have no limit here, so they have to be cleared before the next round sets its
    // own.
    server().ClearFaults();
    CloseNotes();
    // `home` ends with this round, so the editor gets the real page back before it is cancelled.
    editor->SetWorldHome(home_);
    editor->OnClickCancel();
    host().RunFrames(2);
  }
}

TEST_F(WidgetEditorTest, AFullTextOfKoreanAndEmojiReadsBackWhole) {
  // The input counts as its platform does: an emoji outside the basic plane takes two of the 100.
  std::string text;
  const char* pieces[] = {"가", "나", "다", "라", "🌙", "마", "바", "사", "✨"};
  // The nine pieces take ten UTF-16 units, as the moon needs two and the others, the sparkles
  // included, one each. Ninety pieces are ten rounds and come to exactly 100 units.
  for (int i = 0; i < 90; ++i) text += pieces[i % 9];
  ASSERT_EQ(platform::text::Utf16Length(text), static_cast<size_t>(UI_Popup_Widget::kTextCharacterLimit));
  UI_Popup_Widget* editor = Open(kTabText);
  ASSERT_NE(editor, nullptr);
  Choose(editor, kTextBasic);
  Type(editor, text);
  // Checked before the confirm, so that a text cut short by the input is told apart from one
  // damaged on the way to the backend or back.
  ASSERT_EQ(editor->inputFieldBottom->InputField()->Text(), text) << "the input takes all 100";
  editor->OnClickConfirm();
  ASSERT_TRUE(WaitForQuietWire("the save"));
  const std::vector<WidgetSaveData> stored = StoredFirstPage();
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(stored.back().contents[0], text);
}

}  // namespace
