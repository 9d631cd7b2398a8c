#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "backend/pages/web_page_templates.h"
#include "backend/server/deployment.h"
#include "backend/server/route_table.h"
#include "backend/stores/account_store.h"

namespace backend {

// The web pages the app opens in its web views and in the phone's browser:
// - "/auth/" + provider: the social sign-in's result page; its first `pre` holds the JSON that the
//   app hands to "login2" (`result`, `snstype`, `snsid`, `accessToken`);
// - "/auth_web/" + provider + "/" + identifier: the sign-in in the phone's browser, after which
//   "snsgettoken" with that identifier answers the provider's token once;
// - "/pass/verify" (the address "getpassurl" answers) and "/pass/result": identity verification,
//   whose result page's `pre` holds a result record ({"err", "msg"}) or the text "cancel";
// - "/blank": the empty page a web view shows between two pages.
// On the provider origin (a second port), "/oauth/" + provider stands for the provider's own
// sign-in page: it sends the browser on to the backend's result page.
class WebPages {
 public:
  // Kakao 1, Naver 2, Google 3, Apple 4, as `snstype` counts them.
  struct Provider {
    std::string_view word;
    std::string_view name;
    int snsType;
  };
  static std::optional<Provider> FindProvider(std::string_view word);
  // The account every sign-in with that provider stands for.
  static std::string SampleSnsId(const Provider& provider);
  // What may follow "/auth_web/provider/": a device identifier, not a path.
  static bool IsUsableIdentifier(std::string_view identifier);

  WebPages(AccountStore& accounts, const Deployment& deployment,
           std::filesystem::path folder = WebPageTemplates::DefaultFolder());
  void Register(RouteTable& routes);
  void RegisterProvider(RouteTable& providerRoutes);

 private:
  Reply SignInResult(const RecordedRequest& request);
  Reply BrowserSignIn(const RecordedRequest& request);
  Reply PassVerify(const RecordedRequest& request);
  Reply PassResult(const RecordedRequest& request);
  Reply ProviderSignIn(const RecordedRequest& request);
  Reply Page(int status, const std::string& name, const WebPageTemplates::Values& values) const;
  Reply NotFound() const;
  Reply PassOutcome(const std::string& message, const std::string& result) const;
  std::string AccessToken(const Provider& provider);

  AccountStore& accounts_;
  const Deployment& deployment_;
  WebPageTemplates templates_;
  std::atomic<int> issued_ = 0;
};

}  // namespace backend
