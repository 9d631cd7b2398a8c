/*
 * Forwards downloads and the retry question to the functions given to Fill, and falls back to a
 * failed response or a Restart answer when they are empty.
 */
#include "content/assets/content_downloads.h"

ContentDownloads& ContentDownloads::Instance() {
  static ContentDownloads instance;
  return instance;
}

void ContentDownloads::Fill(GetFunction get, AskFunction ask) {
  get_ = std::move(get);
  ask_ = std::move(ask);
}

platform::Task<platform::HttpResponse> ContentDownloads::Get(const std::string& url, double timeoutSeconds,
                                                             const Headers& headers) const {
  if (get_) return get_(url, timeoutSeconds, headers);
  platform::TaskSource<platform::HttpResponse> source;
  platform::HttpResponse response;
  response.error = "no download filled in";
  source.SetResult(response);
  return source.GetTask();
}

platform::Routine ContentDownloads::AskRetry(IGameUI& iUI, bool& retry) const {
  // Cleared first, so an unfilled question leaves false, which means Restart.
  retry = false;
  if (ask_) co_await ask_(iUI, retry);
}
