#include "testscenes/ui_popup_for_editor.h"

#include <gtest/gtest.h>

#include "app/host/game_manager.h"
#include "app/host/i_world.h"
#include "platform/scene/game_object.h"
#include "platform/scene/input/input_field.h"
#include "platform/scene/widgets.h"
#include "testing/test_host.h"

namespace {

// Made for a host it keeps that host's web views; made for none it holds none, and its parts are there either way.
TEST(UIPopupForEditorTest, TakesTheWorldsWebViewsWhenMade) {
  testhost::TestHost host;
  ASSERT_NE(host.host().GetWorld<IWorldWebView>(), nullptr);
  const struct {
    const char* name;
    IGameUI* ui;
    IWorldWebView* expected;
  } cases[] = {
      {"a host", &host.host(), host.host().GetWorld<IWorldWebView>()},
      {"no host", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ObjectRef popup(host.host().UICanvas()->Adopt(UI::UI_Popup_ForEditor::BuildTemplate()));
    auto* view = popup->GetComponent<UI::UI_Popup_ForEditor>();
    view->InitAfterCreation(c.ui);
    EXPECT_EQ(view->iWebView, c.expected);
    ASSERT_NE(view->inpInput, nullptr);
    ASSERT_NE(view->btnInput, nullptr);
    EXPECT_NE(view->inpInput->textComponent, nullptr);
    platform::GameObject::Destroy(popup.get());
    host.RunFrames(1);
  }
}

}  // namespace
