/*
 * Drives a page with one icon widget on a booted client and checks two things: what a drag does to
 * the grid and to the save messages, and that a delete tap asks before it reports a removal. The
 * fixture initialises the page before the icon is added, then turns edit mode on and starts
 * collecting messages. The tests act through pointer input and run frames after it, so that the
 * results have arrived when they are checked.
 */
#include "world/home/widgets/ui_widget_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/tables/data_rows.h"
#include "content/texts/txt_mgr.h"
#include "platform/rx/message_broker.h"
#include "platform/scene/pointer_input.h"
#include "testing/feature_fixture.h"
#include "world/home/drop_cell.h"
#include "world/home/drop_zone.h"
#include "world/home/i_world_home.h"
#include "world/home/save_widget_page_message.h"
#include "world/home/widget_cell.h"
#include "world/home/widgets/ui_widget_icon1.h"

namespace {

using testhost::FeatureFixture;

class OwnerHome : public IWorldHome {
 public:
  // The save message of a finished drag is expected to carry this key.
  int32_t WorldKey() const override { return 101; }
  eWorldRole Role() const override { return eWorldRole::Owner; }
  bool HasWidget(int) const override { return false; }
  bool HasAvailablePlace(UI::AbstractWidget*, UI::AbstractWidget*) override { return true; }
};

// A background page on the running client's canvas, with an icon in edit mode.
class WidgetPageTest : public FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::Guest, WithPreference("Tutorial", 1));
    page_ = gm().UICanvas()->Adopt(UI::UI_Widget_Page::BuildTemplate())->GetComponent<UI::UI_Widget_Page>();
    page_->Initialize(&gm(), &home_);
    page_->SetPageKey(900);
    auto row = std::make_shared<WorldWidgetData>();
    row->id = 1;
    icon_ = page_->gameObject().Adopt(UI::UI_Widget_Icon1::BuildTemplate())->GetComponent<UI::UI_Widget_Icon1>();
    icon_->SetID(1);
    page_->AddWidget(icon_, row, 0, 0);
    page_->SetEditMode(true, false);
    // The subscription is held by the fixture's lifetime_, so messages_ starts empty for each
    // test.
    platform::MessageBroker::Default().Receive<SaveWidgetPageMessage>(
        lifetime_, [this](const SaveWidgetPageMessage& m) { messages_.push_back(m); });
    host().RunFrames(1);
  }
  // The page was given the address of home_, so it is destroyed while the fixture's members still
  // exist.
  void TearDown() override { platform::GameObject::Destroy(&page_->gameObject()); }

  platform::PointerInput& Pointers() { return host().runtime().scene().pointers(); }
  // Presses the centre of the icon's first cell, makes a short move away, then goes to the centre
  // of the target cell and lets go. A failed press ends this helper but not the test that called
  // it.
  void DragIconTo(int x, int y) {
    const platform::Vector2 from = icon_->cells.front()->transform().worldRect().center();
    ASSERT_TRUE(Pointers().Press(from));
    Pointers().MoveTo(from + platform::Vector2{30, -30});
    Pointers().MoveTo(page_->Zone()->GetDropCell(x, y)->transform().worldRect().center());
    Pointers().Release();
    host().RunFrames(1);
  }
  // Gives nullopt when the popup is not loaded, is hidden or has no contents text, so a comparison
  // with the expected question fails instead of following a null pointer.
  std::optional<std::string> AskedText() {
    auto* p = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    if (!p || !p->gameObject().activeInHierarchy() || !p->txtContents) return std::nullopt;
    return p->txtContents->text;
  }

  OwnerHome home_;
  UI::UI_Widget_Page* page_ = nullptr;
  UI::UI_Widget_Icon1* icon_ = nullptr;
  platform::Lifetime lifetime_;
  std::vector<SaveWidgetPageMessage> messages_;
};

TEST_F(WidgetPageTest, AReleaseWhileThePagesChangeGoesBackAndEndsTheChange) {
  auto* data = gm().GetWorld<IWorldData>();
  ASSERT_NE(data, nullptr);
  data->SetIsChangingWorldHomePage(true);
  DragIconTo(2, 1);
  EXPECT_EQ(icon_->PositionInZone(), (platform::Vector2Int{0, 0}));
  EXPECT_EQ(page_->Zone()->GetDropCell(0, 0)->WidgetID(), 1);
  EXPECT_EQ(page_->Zone()->GetDropCell(2, 1)->WidgetID(), 0);
  EXPECT_FALSE(data->IsChangingWorldHomePage());
  EXPECT_TRUE(messages_.empty());

  // The first release cleared the flag, so the same drag now lands. Both page keys are 900 because
  // the icon stayed on its page.
  DragIconTo(2, 1);
  EXPECT_EQ(icon_->PositionInZone(), (platform::Vector2Int{2, 1}));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].world_key, 101);
  EXPECT_EQ(messages_[0].prev_page_key, 900);
  EXPECT_EQ(messages_[0].page_key, 900);
}

TEST_F(WidgetPageTest, RemovingAWidgetAsksFirst) {
  int removals = 0;
  icon_->onClickRemove.Subscribe(lifetime_, [&](UI::AbstractWidget* w) {
    EXPECT_EQ(w, icon_);
    ++removals;
  });
  // The counter runs on across both rounds: "no" must leave it at 0, then "yes" takes it to 1.
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    page_->SetSelected(icon_);
    ASSERT_EQ(host().Tap(&icon_->btnDelete->gameObject()), platform::TapResult::Clicked);
    host().RunFrames(1);
    // Ends the test on a mismatch, so the popup fetched next is known to be loaded.
    ASSERT_EQ(AskedText(), TxtMgr::Get("Ask_Widget_Del"));
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    EXPECT_EQ(popup->txtYes->text, TxtMgr::Get("Modal_Delete"));
    host().Tap(yes ? &popup->btnYes->gameObject() : &popup->btnNo->gameObject());
    host().RunFrames(2);
    EXPECT_EQ(removals, yes ? 1 : 0);
  }
  // The widget is still listed: removing and saving are the home's.
  EXPECT_EQ(page_->Widgets().size(), 1u);
}

}  // namespace
