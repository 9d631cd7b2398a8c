// The web pages: sign-in results, the browser sign-in, identity verification, the blank page and
// the provider origin; routes called directly, then the pages in a real headless browser.
#include "backend/pages/web_pages.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/api/account_api.h"
#include "backend/api/result_codes.h"
#include "backend/pages/browser_page_test.h"
#include "backend/server/url_encoded_form.h"
#include "services/webview/web_view_controller.h"

namespace backend {
namespace {

using Json = nlohmann::json;

// Given both to the deployment and to the calls that send snsauth, so the two agree.
constexpr char kVerifyKey[] = "lumendeck-loopback-verify-0123456789abcd";

// Undoes EscapeHtml. "&amp;" comes last, so that "&amp;lt;" ends as "&lt;" and not as "<".
std::string Unescape(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&quot;", "\""}, {"&#39;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : entities) {
    // Searching on from at + 1 steps over the character just written: "&amp;amp;" becomes "&amp;"
    // and is not reduced again to "&".
    for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
      text.replace(at, std::string_view(entity).size(), plain);
  }
  return text;
}

// The text of the page's first `pre`, as a browser's innerText reads it.
std::string FirstPre(const std::string& html) {
  const size_t open = html.find("<pre>");
  const size_t close = html.find("</pre>", open);
  // The returned marker is no JSON, so a page without a plain "<pre>" fails the caller's check
  // with a readable text.
  if (open == std::string::npos || close == std::string::npos) return "<no pre>";
  return Unescape(html.substr(open + 5, close - open - 5));
}

// The address of the link with that id.
std::string Link(const std::string& html, const std::string& id) {
  // Expects href right after id in the template; attributes in another order make the link count
  // as missing.
  const std::string marker = "id=\"" + id + "\" href=\"";
  const size_t at = html.find(marker);
  if (at == std::string::npos) return {};
  const size_t start = at + marker.size();
  // The address holds "&amp;" between ticket and outcome, which has to become "&" before it can be
  // requested.
  return Unescape(html.substr(start, html.find('"', start) - start));
}

// Runs the pages together with the account API on one account store, because most flows begin in
// one and end in the other. Requests go straight to the route tables without a network.
class WebPagesTest : public testing::Test {
 protected:
  WebPagesTest() : accountApi_(accounts_, books_, deployment_), pages_(accounts_, deployment_) {
    // Nothing is connected to; the two addresses only have to differ and be recognisable in the
    // pages. They are set after pages_ was built, which works because it holds the deployment by
    // reference.
    deployment_.baseUrl = "http://127.0.0.1:1";
    deployment_.providerBaseUrl = "http://127.0.0.1:2";
    deployment_.snsauth = kVerifyKey;
    accountApi_.Register(routes_);
    pages_.Register(routes_);
    // Kept in its own table, as the provider stands on another origin.
    pages_.RegisterProvider(providerRoutes_);
  }

  // Dispatches to the backend's routes unless another table is given.
  Reply Get(const std::string& target, const RouteTable* routes = nullptr) {
    RecordedRequest request;
    request.method = "GET";
    const size_t question = target.find('?');
    // Split at the question mark first and decoded afterwards, so an encoded one inside the path
    // stays part of it. The query is passed on still encoded, since the handlers parse it
    // themselves.
    request.path = UrlEncodedForm::Decode(target.substr(0, question));
    if (question != std::string::npos) request.query = target.substr(question + 1);
    return (routes ? *routes : routes_).Dispatch(request);
  }
  // A body that is no JSON comes back as a discarded value instead of an exception.
  Json Api(const std::string& path, FormFields fields, const std::string& token = {}) {
    RecordedRequest request;
    request.method = path == "userinfo" ? "GET" : "POST";
    request.path = "/api/" + path;
    request.fields = std::move(fields);
    if (!token.empty()) request.authorization = "Bearer " + token;
    return Json::parse(routes_.Dispatch(request).body, nullptr, false);
  }
  // The verification page's address from "getpassurl", without the backend's base.
  std::string PassPage(const std::string& token, int mode) {
    const std::string url = Api("getpassurl", {{"mode", std::to_string(mode)}}, token)["pass_url"];
    // Get takes a path, so the base is cut off by its length; the address must begin with it.
    return url.substr(deployment_.baseUrl.size());
  }

  // The stores and the deployment come before the objects that refer to them, so they are built
  // first and destroyed last.
  AccountStore accounts_;
  BookStore books_;
  Deployment deployment_;
  AccountApi accountApi_;
  WebPages pages_;
  RouteTable routes_;
  RouteTable providerRoutes_;
};

TEST_F(WebPagesTest, SignInResultPagesHoldWhatLogin2SignsInWith) {
  const struct {
    const char* provider;
    int snsType;
  } cases[] = {{"kakao", 1}, {"naver", 2}, {"google", 3}, {"apple", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.provider);
    Reply page = Get(std::string("/auth/") + c.provider);
    ASSERT_EQ(page.status, 200);
    EXPECT_EQ(page.contentType, "text/html; charset=utf-8");
    Json result = Json::parse(FirstPre(page.body), nullptr, false);
    ASSERT_TRUE(result.is_object()) << FirstPre(page.body);
    EXPECT_EQ(result["result"]["err"], 0);
    EXPECT_EQ(result["snstype"], c.snsType);
    EXPECT_FALSE(result["accessToken"].get<std::string>().empty());

    // The same person every time: an account made with that identity signs in with it.
    Account account;
    account.snsType = c.snsType;
    account.snsId = result["snsid"];
    accounts_.Seed(account);
    Json signIn = Api(
        "login2",
        {{"snstype", std::to_string(c.snsType)}, {"snsid", result["snsid"]}, {"ctype", "0"}, {"snsauth", kVerifyKey}});
    EXPECT_EQ(signIn["result"]["err"], result::kOk) << signIn.dump();
    EXPECT_FALSE(signIn["access_token"].get<std::string>().empty());
  }
  // An unknown provider, an empty one, a longer path and capitals: the word has to match exactly.
  for (const char* path : {"/auth/line", "/auth/", "/auth/kakao/more", "/auth/KAKAO"}) {
    EXPECT_EQ(Get(path).status, 404) << path;
  }
}

// The Naver page is the sample writer's way in; a writer who reads another's book pays for its chapters like
// any reader, so that account starts with coins (it once had none, and every paid chapter led to the coin shop).
TEST_F(WebPagesTest, TheNaverPageSignsInTheSampleWriterWithCoinsForAChapter) {
  // No account is seeded here; a new AccountStore must already hold the writer under the id that
  // the Naver page gives.
  Json result = Json::parse(FirstPre(Get("/auth/naver").body), nullptr, false);
  ASSERT_TRUE(result.is_object());
  Json signIn = Api("login2", {{"snstype", "2"}, {"snsid", result["snsid"]}, {"ctype", "0"}, {"snsauth", kVerifyKey}});
  ASSERT_EQ(signIn["result"]["err"], result::kOk) << signIn.dump();
  EXPECT_EQ(signIn["nick_nm"], AccountStore::kSampleWriterNickname);
  EXPECT_EQ(signIn["coin_user"], AccountStore::kSampleWriterCoins);
}

TEST_F(WebPagesTest, BrowserSignInIsHandedToSnsGetTokenOnce) {
  // The identifier holds each of the allowed punctuation marks.
  ASSERT_EQ(Get("/auth_web/naver/device-77.a_b").status, 200);
  Json first = Api("snsgettoken", {{"token_key", "device-77.a_b"}, {"snsauth", kVerifyKey}});
  EXPECT_EQ(first["result"]["err"], result::kOk) << first.dump();
  EXPECT_EQ(first["snstoken"]["sns_type"], 2);
  EXPECT_EQ(first["snstoken"]["sns_id"], WebPages::SampleSnsId(*WebPages::FindProvider("naver")));
  // The same call again finds nothing, since the first one took the token.
  EXPECT_EQ(Api("snsgettoken", {{"token_key", "device-77.a_b"}, {"snsauth", kVerifyKey}})["result"]["err"],
            result::kNoSocialToken);

  // What follows the provider is an identifier, never a path, a blank or a page of its own.
  const std::string tooLong(129, 'a');
  for (const std::string& identifier :
       {std::string(".."), std::string("a/b"), std::string("a b"), tooLong, std::string("<script>")}) {
    SCOPED_TRACE(identifier);
    Reply page = Get("/auth_web/kakao/" + identifier);
    // Only success is ruled out, not one particular status. The checks that follow make sure that
    // the identifier is neither echoed as markup nor stored.
    EXPECT_NE(page.status, 200);
    EXPECT_EQ(page.body.find("<script>"), std::string::npos);
    EXPECT_EQ(Api("snsgettoken", {{"token_key", identifier}, {"snsauth", kVerifyKey}})["result"]["err"],
              result::kNoSocialToken);
  }
  // An unknown provider with a good identifier, and a known provider with no identifier at all.
  EXPECT_EQ(Get("/auth_web/line/device-1").status, 404);
  EXPECT_EQ(Get("/auth_web/kakao").status, 404);
}

TEST_F(WebPagesTest, VerificationOutcomesReachTheResultPageAndTheUserRecord) {
  // The result text is compared byte for byte, so key order and spacing of the record count as
  // well.
  const struct {
    const char* outcome;
    std::string pre;
    bool verified;
  } cases[] = {
      {"success", R"({"err":0,"msg":"success"})", true},
      {"fail", R"({"err":30,"msg":"본인인증에 실패했습니다."})", false},
      {"cancel", "cancel", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome);
    // A new account for each outcome, so that an earlier success cannot make a later failure look
    // verified.
    Account account;
    const std::string token = accounts_.Seed(account);
    Reply verify = Get(PassPage(token, 1));
    ASSERT_EQ(verify.status, 200);
    // Taken from the served page, so the test follows the very address a user would click.
    const std::string link = Link(verify.body, c.outcome);
    ASSERT_FALSE(link.empty()) << verify.body;
    EXPECT_EQ(FirstPre(Get(link).body), c.pre);
    Json user = Api("userinfo", {}, token);
    // Only success may write to the account; after the other two outcomes both fields keep their
    // initial values.
    EXPECT_EQ(!user["di"].get<std::string>().empty(), c.verified) << user.dump();
    EXPECT_EQ(user["minor"], c.verified ? 2 : 0);
    // A result is given once; the address again finds the verification over.
    EXPECT_EQ(Json::parse(FirstPre(Get(link).body))["err"], result::kPassExpired);
  }
  // A well-formed ticket that was never issued and a missing ticket both read as expired. In the
  // last request ticket and outcome are both bad, and the outcome is reported because it is
  // checked first.
  Json expired = Json::parse(FirstPre(Get("/pass/verify?mode=1&ticket=0123abcd").body), nullptr, false);
  EXPECT_EQ(expired["err"], result::kPassExpired);
  EXPECT_EQ(Json::parse(FirstPre(Get("/pass/verify?mode=1").body))["err"], result::kPassExpired);
  EXPECT_EQ(Json::parse(FirstPre(Get("/pass/result?ticket=zz&outcome=maybe").body))["err"], result::kBadField);
}

TEST_F(WebPagesTest, BlankPageShowsNothing) {
  Reply blank = Get("/blank");
  EXPECT_EQ(blank.status, 200);
  // No blank may stand between the two tags, as the match is literal.
  EXPECT_NE(blank.body.find("<body></body>"), std::string::npos);
}

TEST_F(WebPagesTest, ProviderPageSendsTheBrowserOnlyToTheBackendsResultPage) {
  Reply page = Get("/oauth/kakao?next=http://elsewhere.example/", &providerRoutes_);
  ASSERT_EQ(page.status, 200);
  // The closing quote is part of the match, so nothing from the request can have been appended to
  // the address.
  EXPECT_NE(page.body.find("url=http://127.0.0.1:1/auth/kakao\""), std::string::npos) << page.body;
  EXPECT_EQ(page.body.find("elsewhere"), std::string::npos);
  EXPECT_EQ(Get("/oauth/line", &providerRoutes_).status, 404);
  EXPECT_EQ(Get("/oauth/kakao").status, 404) << "the provider's page is not on the backend's origin";
}

TEST_F(WebPagesTest, ValuesAreEscapedAndFilledOnce) {
  WebPageTemplates templates(WebPageTemplates::DefaultFolder());
  // The value contains its own placeholder. It has to come out as literal text, which shows that
  // filled values are not scanned again.
  const std::string page = templates.Fill("not_found", {{"message", "<b>\"{{message}}\"</b> & '"}});
  EXPECT_NE(page.find("&lt;b&gt;&quot;{{message}}&quot;&lt;/b&gt; &amp; &#39;"), std::string::npos) << page;
  EXPECT_THROW(templates.Fill("no_such_page", {}), std::runtime_error);
}

// The pages in the browser the app's web views use, with the app's own page script.
class WebPagesInBrowserTest : public BrowserPageTest {
 protected:
  // Polls the page as the app's sign-in does, until a post that is JSON arrives.
  std::optional<std::pair<std::string, std::string>> PollPre() {
    std::optional<std::pair<std::string, std::string>> found;
    // Counts calls of the condition, not time: the script runs on the first call and then on every
    // sixteenth until a result is found.
    int frames = 0;
    // The return value is not needed: on a timeout found stays empty, and the caller's assertion
    // reports it.
    host_->WaitFor([&] {
      for (const auto& h : heard_)
        if (!Json::parse(h.first, nullptr, false).is_discarded() || h.first == "cancel") found = h;
      // About once per frame of a phone's sixty, as the app's per-frame routine does.
      if (!found && frames++ % 16 == 0) view_->EvaluateJS(WebViewController::PreScript());
      return found.has_value();
    });
    return found;
  }
};

TEST_F(WebPagesInBrowserTest, ProviderOriginLeadsToTheResultPageWhosePreTheAppReads) {
  Backend& server = host_->server();
  // With equal origins the check of who posted the result would prove nothing.
  ASSERT_NE(server.providerBaseUrl(), server.baseUrl());
  view_->LoadURL(server.providerBaseUrl() + "/oauth/kakao");
  // The test loads only the provider's page, so arriving here shows that this page sent the
  // browser on by itself.
  ASSERT_TRUE(host_->WaitFor([&] { return !loaded_.empty() && loaded_.back() == server.baseUrl() + "/auth/kakao"; }));

  std::optional<std::pair<std::string, std::string>> result = PollPre();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->second, server.baseUrl()) << "posted by the backend's page, not the provider's";
  Json sign = Json::parse(result->first);
  EXPECT_EQ(sign["snstype"], 1);
  EXPECT_EQ(sign["snsid"], "kakao-sample-user");
  bool visitedProvider = false;
  // Confirms that the provider's page was really requested and the result page was not reached
  // some other way.
  for (const RecordedRequest& r : server.Requests()) visitedProvider |= r.path == "/oauth/kakao";
  EXPECT_TRUE(visitedProvider);
}

TEST_F(WebPagesInBrowserTest, VerificationClickedThroughEndsWithTheResultRecord) {
  Backend& server = host_->server();
  Account account;
  const std::string token = server.SeedAccount(account);
  const Json reply = Call("POST", "/api/getpassurl", token, {{"mode", "2"}});
  ASSERT_TRUE(reply.contains("pass_url")) << reply.dump();
  const std::string passUrl = reply["pass_url"];
  view_->LoadURL(passUrl);
  // The link exists only once the page has loaded; an earlier click would find no element.
  ASSERT_TRUE(host_->WaitFor([&] { return !loaded_.empty() && loaded_.back() == passUrl; }));
  view_->EvaluateJS("document.getElementById('success').click()");

  std::optional<std::pair<std::string, std::string>> result = PollPre();
  ASSERT_TRUE(result);
  EXPECT_EQ(Json::parse(result->first)["err"], 0);
  // Read back through the API, which shows that the click changed the stored account and not just
  // the page.
  const Json user = Call("GET", "/api/userinfo", token);
  EXPECT_FALSE(user.value("di", "").empty()) << user.dump();
}

}  // namespace
}  // namespace backend
