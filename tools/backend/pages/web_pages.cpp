/*
 * Serves the sign-in, identity verification and blank pages by turning each request into values
 * for an HTML template. Register and RegisterProvider bind handlers to two separate route tables,
 * so the provider's sign-in page is reachable only where its own table is served. Sign-in handlers
 * find the provider in a fixed table, then either print a token record in the page or leave it in
 * the account store under a device identifier. Verification takes two steps that share a ticket in
 * the account store: the first page only looks it up, the second takes it and updates the account.
 */
#include "backend/pages/web_pages.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "backend/api/api_support.h"
#include "backend/api/result_codes.h"
#include "backend/server/url_encoded_form.h"

namespace backend {
namespace {

constexpr std::string_view kHtml = "text/html; charset=utf-8";
// Counts bytes, and is inclusive: 128 are accepted, 129 are not.
constexpr size_t kMaxIdentifierBytes = 128;

// The word is the path segment and also the start of the sample id and the tokens. Changing it
// changes the identity that accounts were created with.
constexpr std::array<WebPages::Provider, 4> kProviders = {{
    {"kakao", "카카오", 1},
    {"naver", "네이버", 2},
    {"google", "구글", 3},
    {"apple", "애플", 4},
}};

// Verification modes by number: User 1, Writer 2, Representative 3.
std::string_view ModeName(int mode) {
  // Another number leaves the mode name on the page empty instead of failing the request.
  switch (mode) {
    case 1:
      return "회원";
    case 2:
      return "작가";
    case 3:
      return "대표자";
    default:
      return "";
  }
}

// The first field of that name wins. A missing field and an empty one look the same to the caller,
// and the handlers treat both as unusable.
std::string QueryValue(const RecordedRequest& request, std::string_view name) {
  for (const auto& [key, value] : UrlEncodedForm::Parse(request.query))
    if (key == name) return value;
  return {};
}

// Accepts 1 to 64 hex digits of either case, so anything else is turned away before the account
// store is asked. The characters are taken as unsigned char because isxdigit is undefined for
// negative values.
bool IsHexTicket(std::string_view ticket) {
  return !ticket.empty() && ticket.size() <= 64 &&
         std::all_of(ticket.begin(), ticket.end(), [](unsigned char c) { return std::isxdigit(c); });
}

}  // namespace

// The whole word has to match, case included: "KAKAO", "kakao/more" and an empty word find
// nothing.
std::optional<WebPages::Provider> WebPages::FindProvider(std::string_view word) {
  for (const Provider& provider : kProviders)
    if (provider.word == word) return provider;
  return std::nullopt;
}

std::string WebPages::SampleSnsId(const Provider& provider) { return std::string(provider.word) + "-sample-user"; }

// Allows letters, digits, '-', '_' and '.', but needs at least one character that is not a dot:
// "a.b" passes, "." and ".." do not.
bool WebPages::IsUsableIdentifier(std::string_view identifier) {
  return !identifier.empty() && identifier.size() <= kMaxIdentifierBytes &&
         std::all_of(identifier.begin(), identifier.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.'; }) &&
         identifier.find_first_not_of('.') != std::string_view::npos;
}

// The store and the deployment are kept by reference and must outlive this object. The base
// address is read when a request is served, so it may be set after construction.
WebPages::WebPages(AccountStore& accounts, const Deployment& deployment, std::filesystem::path folder)
    : accounts_(accounts), deployment_(deployment), templates_(std::move(folder)) {}

void WebPages::Register(RouteTable& routes) {
  // Wraps a handler method as a route. The routes hold this object's address, so it has to live as
  // long as requests are dispatched through them.
  auto page = [this](Reply (WebPages::*method)(const RecordedRequest&)) {
    return [this, method](const RecordedRequest& request) { return (this->*method)(request); };
  };
  routes.AddPrefix("GET", "/auth/", page(&WebPages::SignInResult));
  routes.AddPrefix("GET", "/auth_web/", page(&WebPages::BrowserSignIn));
  routes.Add("GET", "/pass/verify", page(&WebPages::PassVerify));
  routes.Add("GET", "/pass/result", page(&WebPages::PassResult));
  routes.Add("GET", "/blank", [this](const RecordedRequest&) { return Page(200, "blank", {}); });
}

void WebPages::RegisterProvider(RouteTable& providerRoutes) {
  providerRoutes.AddPrefix("GET", "/oauth/",
                           [this](const RecordedRequest& request) { return ProviderSignIn(request); });
}

Reply WebPages::Page(int status, const std::string& name, const WebPageTemplates::Values& values) const {
  return Reply{status, templates_.Fill(name, values), std::string(kHtml)};
}

Reply WebPages::NotFound() const { return Page(404, "not_found", {{"message", "요청한 페이지를 찾을 수 없습니다."}}); }

std::string WebPages::AccessToken(const Provider& provider) {
  // One atomic counter serves all providers and both kinds of sign-in, so concurrent requests get
  // different tokens. The first ever issued ends in "-access-1".
  return std::string(provider.word) + "-access-" + std::to_string(++issued_);
}

Reply WebPages::SignInResult(const RecordedRequest& request) {
  // std::size counts the literal's terminating zero, hence the minus one: 7 - 1 = 6 characters are
  // skipped. The path must begin with the prefix, which the route is registered for.
  std::optional<Provider> provider = FindProvider(std::string_view(request.path).substr(std::size("/auth/") - 1));
  if (!provider) return NotFound();
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["snstype"] = provider->snsType;
  body["snsid"] = SampleSnsId(*provider);
  body["accessToken"] = AccessToken(*provider);
  // Fill escapes the quotes of the JSON, and the browser turns them back when the text of the page
  // is read.
  return Page(200, "auth_result", {{"provider_name", std::string(provider->name)}, {"result", body.dump()}});
}

Reply WebPages::BrowserSignIn(const RecordedRequest& request) {
  std::string_view rest = std::string_view(request.path).substr(std::size("/auth_web/") - 1);
  // Only the first slash separates: "kakao/a/b" gives the provider "kakao" and the identifier
  // "a/b", which the check below refuses.
  const size_t slash = rest.find('/');
  if (slash == std::string_view::npos) return NotFound();
  std::optional<Provider> provider = FindProvider(rest.substr(0, slash));
  const std::string_view identifier = rest.substr(slash + 1);
  if (!provider) return NotFound();
  if (!IsUsableIdentifier(identifier)) {
    return Page(400, "not_found", {{"message", "기기 식별자가 올바르지 않습니다."}});
  }
  // Reached only after both checks, so a refused address leaves nothing in the store.
  accounts_.PutSocialToken(std::string(identifier),
                           SocialToken{SampleSnsId(*provider), provider->snsType, AccessToken(*provider)});
  return Page(200, "auth_web_done", {{"provider_name", std::string(provider->name)}});
}

// The HTTP status is 200 for failures too, because the app reads the outcome from the page's
// result text.
Reply WebPages::PassOutcome(const std::string& message, const std::string& result) const {
  return Page(200, "pass_result", {{"message", message}, {"result", result}});
}

Reply WebPages::PassVerify(const RecordedRequest& request) {
  const std::string ticket = QueryValue(request, "ticket");
  // Looks the ticket up without taking it. Loading this page must leave it for the link that the
  // user follows next.
  std::optional<AccountStore::PassTicket> pass = IsHexTicket(ticket) ? accounts_.FindPassTicket(ticket) : std::nullopt;
  if (!pass) {
    return PassOutcome("인증 요청이 만료되었습니다.",
                       api::Result(result::kPassExpired, "인증 요청이 만료되었습니다. 다시 시도해 주세요.").dump());
  }
  // All three links carry the same ticket, so the first one followed settles the verification.
  auto link = [&](std::string_view outcome) {
    return "/pass/result?" + UrlEncodedForm::Encode({{"ticket", ticket}, {"outcome", std::string(outcome)}});
  };
  return Page(200, "pass_verify",
              {{"mode_name", std::string(ModeName(pass->mode))},
               {"success", link("success")},
               {"fail", link("fail")},
               {"cancel", link("cancel")}});
}

Reply WebPages::PassResult(const RecordedRequest& request) {
  const std::string ticket = QueryValue(request, "ticket");
  const std::string outcome = QueryValue(request, "outcome");
  // Checked before the ticket is taken, so an unknown outcome does not use it up.
  if (outcome != "success" && outcome != "fail" && outcome != "cancel") {
    return PassOutcome("인증 결과를 알 수 없습니다.",
                       api::Result(result::kBadField, "요청 값이 올바르지 않습니다.").dump());
  }
  // Taken before the outcome is acted on: cancelling or failing ends the ticket just as success
  // does, and a reload of the result finds it expired.
  std::optional<AccountStore::PassTicket> pass = IsHexTicket(ticket) ? accounts_.TakePassTicket(ticket) : std::nullopt;
  if (!pass) {
    return PassOutcome("인증 요청이 만료되었습니다.",
                       api::Result(result::kPassExpired, "인증 요청이 만료되었습니다. 다시 시도해 주세요.").dump());
  }
  // The bare word, not a JSON record; the app tells the two apart by it.
  if (outcome == "cancel") return PassOutcome("본인인증을 취소했습니다.", "cancel");
  if (outcome == "fail") {
    return PassOutcome("본인인증에 실패했습니다.", api::Result(result::kPassFailed, "본인인증에 실패했습니다.").dump());
  }
  // False means that the ticket's account was not there to update. The ticket is spent by then, so
  // trying again needs a new one.
  const bool verified = accounts_.Update(pass->userKey, [&](Account& account) {
    // The identity stays that of the first verification, as a real provider's would.
    if (account.di.empty()) account.di = "di-" + std::to_string(account.userKey) + "-" + ticket.substr(0, 16);
    // Set on each success, also when the identity from an earlier verification is kept.
    account.minor = 2;
  });
  if (!verified) {
    return PassOutcome("가입된 계정이 없습니다.", api::Result(result::kNoAccount, "가입된 계정이 없습니다.").dump());
  }
  return PassOutcome("본인인증이 완료되었습니다.", api::Result(result::kOk).dump());
}

Reply WebPages::ProviderSignIn(const RecordedRequest& request) {
  std::optional<Provider> provider = FindProvider(std::string_view(request.path).substr(std::size("/oauth/") - 1));
  if (!provider) return NotFound();
  // Always the backend's own result page: nothing in the request chooses where the browser goes.
  const std::string target = deployment_.baseUrl + "/auth/" + std::string(provider->word);
  return Page(200, "provider_sign_in", {{"provider_name", std::string(provider->name)}, {"target", target}});
}

}  // namespace backend
