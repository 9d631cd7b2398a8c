/*
 * Checks what a download yields with and without a filled-in function, and how responses are
 * judged failed and put into words. The download tests use their own ContentDownloads object
 * instead of the shared instance, so nothing they fill in outlasts them.
 */
#include "content/assets/content_downloads.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/http/download_outcome.h"

namespace {

TEST(ContentDownloadsTest, UnfilledADownloadFailsAtOnceAndSaysWhy) {
  ContentDownloads downloads;
  platform::Task<platform::HttpResponse> task = downloads.Get("https://cdn.test/AssetBundleList.txt", 30);
  // No frames are run here: the unfilled Get sets its result before it hands out the task.
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_TRUE(platform::DownloadFailed(task.Result()));
  EXPECT_FALSE(platform::DownloadErrorText(task.Result()).empty());
}

TEST(ContentDownloadsTest, FilledTheDownloadGetsTheAddressTimeOutAndHeadersAsAsked) {
  std::string askedUrl;
  double askedTimeOut = 0;
  ContentDownloads::Headers askedHeaders;
  ContentDownloads downloads;
  downloads.Fill(
      [&](const std::string& url, double timeoutSeconds, const ContentDownloads::Headers& headers) {
        askedUrl = url;
        askedTimeOut = timeoutSeconds;
        askedHeaders = headers;
        platform::HttpResponse response;
        response.outcome = platform::HttpResponse::Outcome::Response;
        response.status = 200;
        response.body = "{}";
        return platform::Task<platform::HttpResponse>::FromResult(response);
      },
      nullptr);
  platform::Task<platform::HttpResponse> task = downloads.Get("https://cdn.test/v1", 40, {{"If-None-Match", "\"0f\""}});
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_FALSE(platform::DownloadFailed(task.Result()));
  EXPECT_EQ(task.Result().body, "{}");
  EXPECT_EQ(askedUrl, "https://cdn.test/v1");
  EXPECT_EQ(askedTimeOut, 40);
  // The inner quotes belong to the header value, as an entity tag is written with them, and must
  // arrive untouched.
  EXPECT_EQ(askedHeaders, (ContentDownloads::Headers{{"If-None-Match", "\"0f\""}}));
}

TEST(DownloadOutcomeTest, FailedDownloadsAndTheirWords) {
  using Outcome = platform::HttpResponse::Outcome;
  // Status 399 still passes while 404 fails. An empty reason leaves no trailing space after the
  // status. Without a response the words are the error text, or the outcome's name in the
  // timed-out case, where that text is empty.
  const struct {
    Outcome outcome;
    int status;
    const char* reason;
    const char* error;
    bool failed;
    const char* words;
  } cases[] = {
      {Outcome::Response, 200, "OK", "", false, "HTTP/1.1 200 OK"},
      {Outcome::Response, 399, "", "", false, "HTTP/1.1 399"},
      {Outcome::Response, 404, "Not Found", "", true, "HTTP/1.1 404 Not Found"},
      {Outcome::TimedOut, 0, "", "", true, "TimedOut"},
      {Outcome::Error, 0, "", "Couldn't resolve host name", true, "Couldn't resolve host name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    platform::HttpResponse response;
    response.outcome = c.outcome;
    response.status = c.status;
    response.reason = c.reason;
    response.error = c.error;
    EXPECT_EQ(platform::DownloadFailed(response), c.failed);
    EXPECT_EQ(platform::DownloadErrorText(response), c.words);
  }
}

}  // namespace
