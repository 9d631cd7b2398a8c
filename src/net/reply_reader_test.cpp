#include "net/reply_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/messages/account_messages.h"
#include "net/messages/book_editing_messages.h"
#include "net/messages/book_writing_messages.h"
#include "net/messages/home_module_messages.h"
#include "net/messages/main_list_messages.h"
#include "net/messages/mypage_messages.h"
#include "net/messages/reading_messages.h"
#include "net/messages/service_messages.h"
#include "net/messages/shop_messages.h"
#include "net/messages/studio_messages.h"
#include "net/messages/support_messages.h"
#include "net/messages/world_home_messages.h"
#include "net/messages/world_list_messages.h"
#include "net/messages/world_manage_messages.h"
#include "net/messages/world_page_messages.h"
#include "net/messages/world_talk_messages.h"
#include "net/messages/world_widget_messages.h"
#include "net/messages/writer_income_messages.h"
#include "net/messages/writing_assistant_messages.h"

namespace {

// What the request layer hands on for a body: whether it handed a reply, and that reply's result.
struct Outcome {
  bool delivered = false;
  int32_t err = 0;
  bool unreadable = false;
};

struct ReplyType {
  const char* name;
  ReplyKind kind;
  Outcome (*read)(const Http_Ack_Container&);
};

template <class T>
Outcome ReadAs(const Http_Ack_Container& container) {
  std::unique_ptr<msg::Record> reply = ReplyReader::Read<T>(container);
  if (!reply) return {};
  if constexpr (ReplyKindOf<T>() == ReplyKind::WithResult) {
    const T& ack = static_cast<const T&>(*reply);
    return {true, ack.result.err, ack.result.unreadable};
  } else {
    return {true, 0, false};
  }
}

// Every reply and record type of the endpoints, from the lists the reply reader's fuzz target reads too.
#define READ(T) ReplyType{#T, ReplyKindOf<T>(), &ReadAs<T>},
// clang-format off
const ReplyType kReplyTypes[] = {
  READ(Default_Ack)
  READ(WebSocialLogin_Ack)
  READ(Login_Ack)
  READ(Default_With_EXP_Ack)
  READ(SocialGetToken_Ack)
  READ(MyBookList_Ack)
  READ(MyUserInfo_Ack)
#include "../../fuzz/book_replies.inc"
#include "../../fuzz/home_replies.inc"
#include "../../fuzz/reading_replies.inc"
#include "../../fuzz/service_replies.inc"
#include "../../fuzz/shop_replies.inc"
#include "../../fuzz/world_replies.inc"
#include "../../fuzz/worldmanage_replies.inc"
#include "../../fuzz/account_replies.inc"
};
// clang-format on
#undef READ

std::string Nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"a":)";
  text += "1";
  for (int i = 0; i < depth; ++i) text += "}";
  return text;
}

// A reply type that carries a result and a body that holds none: nothing in it says the request succeeded, so the
// request layer hands the reply on as unreadable, err -1, whatever else the body holds.
TEST(ReplyReaderTest, EveryReplyWithAResultIsUnreadableWithoutOne) {
  const std::vector<std::pair<const char*, std::string>> bodies = {
      {"a deeply nested object", Nested(20000)},
      {"an empty object", "{}"},
      {"a null result", R"({"result":null,"exception":""})"},
      {"a result that is not an object", R"({"result":0})"},
      {"a result only deeper down", R"({"data":{"result":{"err":0,"msg":""}},"list":[]})"},
  };
  size_t withResult = 0;
  for (const ReplyType& type : kReplyTypes) {
    if (type.kind != ReplyKind::WithResult) continue;
    ++withResult;
    for (const auto& [name, body] : bodies) {
      const Outcome got = type.read({200, body, "OK"});
      EXPECT_TRUE(got.delivered) << type.name << ": " << name;
      EXPECT_EQ(got.err, -1) << type.name << ": " << name;
      EXPECT_TRUE(got.unreadable) << type.name << ": " << name;
    }
    const Outcome ok = type.read({200, R"({"result":{"err":0,"msg":""}})", "OK"});
    EXPECT_TRUE(ok.delivered && ok.err == 0 && !ok.unreadable) << type.name;
    const Outcome refused = type.read({200, R"({"result":{"err":5,"msg":"no"}})", "OK"});
    EXPECT_TRUE(refused.delivered && refused.err == 5 && !refused.unreadable) << type.name;
  }
  EXPECT_GT(withResult, 150U);
}

// Records and replies of other kinds are not asked for a result: a body without one reads as before.
TEST(ReplyReaderTest, KindsWithoutAResultBlockReadWithoutOne) {
  size_t others = 0;
  for (const ReplyType& type : kReplyTypes) {
    if (type.kind == ReplyKind::WithResult) continue;
    ++others;
    EXPECT_TRUE(type.read({200, "{}", "OK"}).delivered) << type.name;
    const Outcome broken = type.read({200, "[", "OK"});
    if (type.kind == ReplyKind::NoResult)
      EXPECT_FALSE(broken.delivered) << type.name;
    else
      EXPECT_TRUE(broken.delivered) << type.name;
  }
  EXPECT_GT(others, 0U);
}

}  // namespace
