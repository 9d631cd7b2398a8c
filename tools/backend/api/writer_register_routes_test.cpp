// Writer registration on the backend: a registration is read back by the routes that tell a writer, a contact
// e-mail is one writer's alone whatever its case, and a second registration is refused.
#include <gtest/gtest.h>

#include <string>

#include "backend/api/book_http_fixture.h"
#include "backend/api/result_codes.h"
#include "backend/api/service_support.h"
#include "backend/api/shop_api.h"
#include "backend/api/shop_support.h"

namespace backend {
namespace {

class WriterRegisterRoutesTest : public BookApiTest {
 protected:
  // Seeds an account with nothing set but its nickname, so the reader starts out as no writer, and
  // returns the token the requests are sent with.
  std::string Reader(const std::string& nickname) {
    Account account;
    account.nickname = nickname;
    return backend_->SeedAccount(account);
  }
  // Only the address and the token vary between calls, so a different answer comes from one of
  // those two and not from the other fields.
  Answer Register(const std::string& token, const std::string& email) {
    return Post("/api/writerinsert",
                {{"email", email}, {"bank_key", "0"}, {"account_no", ""}, {"user_nm", ""}, {"personal_info", "1"}},
                token);
  }
};

TEST_F(WriterRegisterRoutesTest, ARegisteredReaderIsReadBackAsAWriter) {
  const std::string token = Reader("작가지망생");
  // Asked before registering as well, so that the same question answering kOk further down proves
  // the registration made the difference.
  EXPECT_EQ(Err(Post("/api/writerinfo", {}, token)), service::kNotWriter);
  const Answer registered = Register(token, "hope@lumen.kr");
  EXPECT_EQ(Err(registered), result::kOk);
  EXPECT_FALSE(registered.json["result"].value("msg", "").empty());
  EXPECT_EQ(Err(Post("/api/writerinfo", {}, token)), result::kOk);
  // A different address is used on purpose: with the first one, a refusal could also come from the
  // address being taken.
  EXPECT_EQ(Err(Register(token, "again@lumen.kr")), shop::kWriterAlready);
}

TEST_F(WriterRegisterRoutesTest, ATakenEmailIsRefusedWithAKoreanMessage) {
  struct Case {
    const char* name;
    std::string email;
  };
  const Case cases[] = {
      {"the sample writer's", ShopApi::kSampleWriterEmail},
      {"the same in capitals", "BYEOLBIT@LUMEN.KR"},
  };
  // One reader makes both attempts, so the check after the loop covers the two refusals together.
  const std::string token = Reader("이메일겹침");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Answer refused = Register(token, c.email);
    EXPECT_EQ(Err(refused), shop::kEmailTaken);
    EXPECT_EQ(refused.json["result"].value("msg", ""), "이미 사용 중인 이메일입니다.");
  }
  EXPECT_EQ(Err(Post("/api/writerinfo", {}, token)), service::kNotWriter) << "a refusal registers nothing";
  // The same reader then succeeds with a free address, which shows that it was the address that
  // was refused and not the account.
  EXPECT_EQ(Err(Register(token, "free@lumen.kr")), result::kOk);
}

TEST_F(WriterRegisterRoutesTest, ThePersonalInformationTermsAnswerAPage) {
  // Sent with no token: the terms have to be readable before signing in.
  const Answer terms =
      Post("/api/viewterms", {{"service_type", "0"}, {"terms_type", "2"}, {"os_type", "1"}, {"countrycode", "KR"}},
           std::nullopt);
  ASSERT_EQ(Err(terms), result::kOk);
  const std::string url = terms.json.value("URL", "");
  // rfind with position 0 matches only at the start. This must be an ASSERT, since the substr
  // below cuts off the base address and relies on the URL having it in front.
  ASSERT_EQ(url.rfind(backend_->baseUrl() + "/web/terms/2", 0), 0u) << url;
  auto page = client_->Get(url.substr(backend_->baseUrl().size()));
  // The result is empty when the request itself failed, so it is checked before it is
  // dereferenced.
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_NE(page->body.find("개인정보 처리방침"), std::string::npos);
}

}  // namespace
}  // namespace backend
