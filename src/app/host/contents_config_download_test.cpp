/*
 * Checks what the host keeps after downloading its contents configuration, and the costs it reads
 * from it. Download plants one answer for the configuration address, runs the host's task to its
 * end and returns a copy of the kept document. The tests vary status and body to cover adjusted
 * values, failures and costs.
 */
#include <gtest/gtest.h>

#include "content/config/contents_config.h"
#include "net/pelko_network.h"
#include "testing/test_host.h"

namespace {

using testhost::TestHost;

const std::string kLive = std::string(TestHost::kContentBase) + "lumen_deck/contents_config/contents_config.json";

// Downloads the contents configuration of the Live target with the given answer and returns what the host kept.
ContentsConfig Download(TestHost& t, int status, const std::string& body) {
  // Both the target and the answer have to be in place before the task starts, or the request
  // would not meet the planted answer.
  PelkoNetwork::Transaction::TARGE = PelkoNetwork::Transaction::eTarget::Live;
  t.content().Answer(kLive, status, body);
  platform::Task<platform::Unit> done = t.host().DownloadContentsConfigTask();
  EXPECT_TRUE(t.RunUntil([&] { return done.IsCompleted(); }, 5));
  return *t.host().GetContentsConfig();
}

// A time-out of 0 or -3 becomes 30 while 15 stays; a height of 800 or none at all becomes 1024
// while 2048 stays.
TEST(ContentsConfigDownloadTest, TimeOutAndEditorImageSizeAreAdjusted) {
  struct Case {
    const char* body;
    int timeOut;
    int editorImgHeightMax;
  } cases[] = {
      {R"({"config": {"networkTimeOut": 0, "editorImgHeightMax": 800}})", 30, 1024},
      {R"({"config": {"networkTimeOut": 15, "editorImgHeightMax": 2048}})", 15, 2048},
      {R"({"config": {"networkTimeOut": -3}})", 30, 1024},
  };
  for (const Case& c : cases) {
    TestHost t;
    ContentsConfig kept = Download(t, 200, c.body);
    EXPECT_EQ(PelkoNetwork::Transaction::TimeOut, c.timeOut) << c.body;
    EXPECT_EQ(kept.config.editorImgHeightMax, c.editorImgHeightMax) << c.body;
  }
}

TEST(ContentsConfigDownloadTest, FailuresKeepTheDefaultDocumentAndNeverAsk) {
  {
    TestHost t;
    ContentsConfig kept = Download(t, 500, "");
    EXPECT_TRUE(t.log().Contains("DownloadContentsConfigTask Error: "));
    EXPECT_TRUE(t.log().Contains(", Url = " + kLive));
    // A failed download is not adjusted.
    EXPECT_EQ(kept.config.editorImgHeightMax, 0);
    EXPECT_FALSE(kept.config.isShowAds);
  }
  {
    TestHost t;
    // The number is beyond the range of a double, so reading the document fails. Unlike after a
    // failed download, the default document is still adjusted, and its height becomes 1024.
    ContentsConfig kept = Download(t, 200, R"({"config": {"isShowAds": 1.5e400}})");
    EXPECT_TRUE(t.log().Contains("Exception in contents config file. -> "));
    EXPECT_EQ(kept.config.editorImgHeightMax, 1024);
    EXPECT_FALSE(kept.config.isShowAds);
    EXPECT_EQ(t.host().GetAIimageCost(true, true), 0);
  }
}

TEST(ContentsConfigDownloadTest, CostsComeFromTheDownloadedDocument) {
  TestHost t;
  // Four different costs, so that swapped arguments or fields would show: the first argument
  // selects the free cost, the second the retry cost.
  Download(t, 200, R"({"config": {"ai_image_cost": 1, "ai_image_cost_free": 2, "ai_image_cost_retry": 3,
                                  "ai_image_cost_retry_free": 4}})");
  EXPECT_EQ(t.host().GetAIimageCost(false, false), 1);
  EXPECT_EQ(t.host().GetAIimageCost(true, false), 2);
  EXPECT_EQ(t.host().GetAIimageCost(false, true), 3);
  EXPECT_EQ(t.host().GetAIimageCost(true, true), 4);
}

}  // namespace
