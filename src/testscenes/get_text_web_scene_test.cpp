/*
 * Tests the text download scene in two ways: against scripted answers for a made-up address, and
 * over real HTTP for the default address. SetUp starts the host with the options of the fixture in
 * use, Place adds the scene, and each test waits until the label is no longer empty. That wait
 * serves success and failure alike, since both write a text.
 */
#include "testscenes/get_text_web_scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "backend/pages/test_pages.h"
#include "net/pelko_network.h"
#include "platform/scene/game_object.h"
#include "testing/feature_fixture.h"

namespace {

constexpr const char* kBase = "http://gettext.test/img";

class GetTextWebTestScene : public testhost::FeatureFixture {
 protected:
  // The path is saved after Start, so TearDown puts back the value that held once the host was
  // running. Options is virtual and called here rather than in a constructor, so the derived
  // fixture's choice takes effect.
  void SetUp() override {
    Start(Who::Guest, Options());
    saved_ = PelkoNetwork::Transaction::CDN_IMG_PATH;
    PelkoNetwork::Transaction::CDN_IMG_PATH = kBase;
  }
  void TearDown() override { PelkoNetwork::Transaction::CDN_IMG_PATH = saved_; }

  // The scene's component on a label of its own, started.
  GetTextWebTest* Place(const std::string& url) {
    auto tree = std::make_unique<platform::GameObject>("GetTextWebTest");
    platform::Text* label = tree->AddComponent<platform::Text>();
    auto* scene = tree->AddComponent<GetTextWebTest>();
    // Label and address are set before the tree is adopted, because the component's Start reads
    // url and sends the request at once.
    scene->txtResult = label;
    scene->url = url;
    return gm().UICanvas()->Adopt(std::move(tree))->GetComponent<GetTextWebTest>();
  }

  // Downloads go out as the scripted content storage answers them unless a test reaches the real server.
  virtual Configure Options() { return nullptr; }

  std::string saved_;
};

class GetTextWebTestOverHttp : public GetTextWebTestScene {
 protected:
  // Turns on the real start-up, which the test of the default address needs to reach the backend.
  Configure Options() override {
    return [](testhost::TestHost::Options& options) { options.realStartup = true; };
  }
};

// The label shows the downloaded text, or why none came.
TEST_F(GetTextWebTestScene, ShowsTheDownloadedTextOrWhyItDidNotCome) {
  struct Case {
    const char* name;
    std::string url;
    // Scripts the transport's answer for the given address; it runs before the scene is placed, so
    // the answer is ready when the request goes out.
    std::function<void(testhost::ScriptedTransport&, const std::string&)> answer;
    // The exact text expected, or null when any non-empty error text will do.
    const char* shown;
  };
  const Case cases[] = {
      {"a text", std::string(kBase) + "/a.txt", [](auto& t, const std::string& u) { t.Answer(u, 200, "안녕하세요 😀"); },
       "안녕하세요 😀"},
      {"a missing text", std::string(kBase) + "/gone.txt", [](auto& t, const std::string& u) { t.Answer(u, 404, ""); },
       nullptr},
      {"a refused connection", std::string(kBase) + "/refused.txt",
       [](auto& t, const std::string& u) { t.Fail(u, WireResponse::Outcome::Error); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string asked = c.url.empty() ? GetTextWebTest::DefaultUrl() : c.url;
    c.answer(host().content(), asked);
    GetTextWebTest* scene = Place(c.url);
    ASSERT_TRUE(RunUntil([&] { return !scene->txtResult->text.empty(); }, "the text"));
    // An address that was given must be left as it was; only an empty one is replaced.
    EXPECT_EQ(scene->url, asked);
    if (c.shown) {
      EXPECT_EQ(scene->txtResult->text, c.shown);
    } else {
      EXPECT_NE(scene->txtResult->text, "");
    }
    EXPECT_GE(host().content().CountSent(asked), 1u);
    // Removes this row's scene, and the frame after it lets the removal take effect before the
    // next row places its own.
    platform::GameObject::Destroy(&scene->gameObject());
    host().RunFrames(1);
  }
}

// Left without an address the scene downloads the server's test text over real HTTP.
TEST_F(GetTextWebTestOverHttp, AnEmptyAddressShowsTheServersTestText) {
  GetTextWebTest* scene = Place("");
  ASSERT_TRUE(RunUntil([&] { return !scene->txtResult->text.empty(); }, "the text"));
  // The scene's own url shows the address it filled in, which must agree with the path the backend
  // serves.
  EXPECT_EQ(scene->url, PelkoNetwork::Transaction::SERVER_ADDRESS + std::string(backend::TestPages::kTextPath));
  EXPECT_EQ(scene->txtResult->text, backend::TestPages::kText);
  // Exactly one request: the text must come from a single download, without a repeat.
  EXPECT_EQ(RequestsTo(std::string(backend::TestPages::kTextPath)).size(), 1u);
}

}  // namespace
