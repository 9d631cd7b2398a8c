/*
 * Checks that the editor's web view stores what it is given and yields no picture, calling it
 * directly without a scene.
 */
#include "testscenes/web_view_object_for_editor.h"

#include <gtest/gtest.h>

#include "testing/test_host.h"

namespace {

TEST(WebViewObjectForEditorTest, KeepsTheHostsFacetsAndForgetsThemWithoutAHost) {
  testhost::TestHost host;
  WebViewObjectForEditor view;
  view.Set(&host.host());
  EXPECT_NE(view.iGameUi, nullptr);
  EXPECT_NE(view.iWorldWebView, nullptr);
  // Setting null after a real host must clear both pointers, so that none to the earlier host
  // stays behind.
  view.Set(nullptr);
  EXPECT_EQ(view.iGameUi, nullptr);
  EXPECT_EQ(view.iWorldWebView, nullptr);
}

TEST(WebViewObjectForEditorTest, KeepsWhatItIsToldAndShowsNothing) {
  WebViewObjectForEditor view;
  std::string heard;
  platform::WebViewCallbacks callbacks;
  // Both callbacks write to the same string under different prefixes, so a mix-up of the two would
  // show.
  callbacks.onMessage = [&heard](const std::string& m) { heard = "js " + m; };
  callbacks.onLoaded = [&heard](const std::string& u) { heard = "loaded " + u; };
  view.Init(std::move(callbacks), {});
  ASSERT_TRUE(view.onJS && view.onLoaded);
  view.onJS("hi");
  EXPECT_EQ(heard, "js hi");
  view.onLoaded("https://example.test/");
  EXPECT_EQ(heard, "loaded https://example.test/");

  struct Case {
    const char* address;
    const char* kept;
  };
  // The order matters, as one view goes through all the cases: the empty address comes second so
  // that there is an earlier one to keep.
  const Case cases[] = {
      {"https://example.test/a", "https://example.test/a"},
      {"", "https://example.test/a"},
      {"https://example.test/b", "https://example.test/b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    view.LoadURL(c.address);
    EXPECT_EQ(view.url, c.kept);
  }
  // The editor's own address and cookie clearing leave it as it was.
  view.LoadURL_ForEditor("https://example.test/editor");
  view.ClearCookies();
  EXPECT_EQ(view.url, "https://example.test/b");

  EXPECT_FALSE(view.GetVisibility());
  view.SetVisibility(true);
  EXPECT_TRUE(view.GetVisibility());
  // Checked while the view is set visible, so the missing picture does not come from its being
  // hidden.
  EXPECT_FALSE(view.CaptureWebViewScreen(512).has_value());
  EXPECT_FALSE(view.Capture(512).has_value());
}

}  // namespace
