#include "testscenes/get_text_web_scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "net/pelko_network.h"
#include "platform/scene/game_object.h"
#include "testing/feature_fixture.h"

namespace {

constexpr const char* kBase = "http://gettext.test/img";

class GetTextWebTestScene : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Start(Who::Guest);
    saved_ = PelkoNetwork::Transaction::CDN_IMG_PATH;
    PelkoNetwork::Transaction::CDN_IMG_PATH = kBase;
  }
  void TearDown() override { PelkoNetwork::Transaction::CDN_IMG_PATH = saved_; }

  // The scene's component on a label of its own, started.
  GetTextWebTest* Place(const std::string& url) {
    auto tree = std::make_unique<platform::GameObject>("GetTextWebTest");
    platform::Text* label = tree->AddComponent<platform::Text>();
    auto* scene = tree->AddComponent<GetTextWebTest>();
    scene->txtResult = label;
    scene->url = url;
    return gm().UICanvas()->Adopt(std::move(tree))->GetComponent<GetTextWebTest>();
  }

  std::string saved_;
};

// The label shows the downloaded text, or why none came; an empty address asks the content storage's test text.
TEST_F(GetTextWebTestScene, ShowsTheDownloadedTextOrWhyItDidNotCome) {
  struct Case {
    const char* name;
    std::string url;
    std::function<void(testhost::ScriptedTransport&, const std::string&)> answer;
    const char* shown;
  };
  const Case cases[] = {
      {"a text", std::string(kBase) + "/a.txt", [](auto& t, const std::string& u) { t.Answer(u, 200, "안녕하세요 😀"); },
       "안녕하세요 😀"},
      {"the default text", "", [](auto& t, const std::string& u) { t.Answer(u, 200, "기본"); }, "기본"},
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
    EXPECT_EQ(scene->url, asked);
    if (c.shown) {
      EXPECT_EQ(scene->txtResult->text, c.shown);
    } else {
      EXPECT_NE(scene->txtResult->text, "");
    }
    EXPECT_GE(host().content().CountSent(asked), 1u);
    platform::GameObject::Destroy(&scene->gameObject());
    host().RunFrames(1);
  }
}

}  // namespace
