/*
 * Turns request fields and JSON records into plain values, and plain values into replies, for the
 * route handlers. On the way out, Result builds the err/msg block, ResultReply wraps it and
 * JsonReply writes the text with its content type. On the way in, SignedIn wraps a handler so that
 * it runs with the account behind the bearer token, while IsGuest and Guest serve callers who have
 * none. IntField and TextField give a default for a field that was not sent, so handlers must
 * check ranges themselves.
 */
#include "backend/api/api_support.h"

#include <cctype>
#include <charconv>
#include <cstdint>

#include "backend/api/result_codes.h"
#include "backend/stores/account_store.h"

namespace backend::api {

Json Result(int err, std::string_view msg) {
  Json result;
  result["err"] = err;
  result["msg"] = msg;
  return result;
}

Reply JsonReply(const Json& body, int status) {
  // Texts from the client are passed through; a broken byte sequence must not break the reply.
  return {status, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
          "application/json; charset=utf-8"};
}

int IntOf(const Json& record, const char* name) {
  auto it = record.find(name);
  return it != record.end() && it->is_number_integer() ? it->get<int>() : 0;
}

std::string TextOf(const Json& record, const char* name) {
  auto it = record.find(name);
  return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

Reply CommentAddedReply(Json body, int commentKey, int replyKey) {
  body["comment_key"] = commentKey;
  body["comment_key2"] = replyKey;
  body["colour"] = "";
  body["start_dt"] = "";
  body["end_dt"] = "";
  return JsonReply(body);
}

Reply ResultReply(int err, std::string_view msg, int status) {
  Json body;
  body["result"] = Result(err, msg);
  return JsonReply(body, status);
}

Reply Unauthorized() { return ResultReply(result::kUnauthorized, "로그인이 필요합니다.", 401); }

std::optional<int> IntField(const RecordedRequest& request, std::string_view name) {
  std::optional<std::string> text = request.Field(name);
  if (!text) return 0;
  int value = 0;
  const char* begin = text->data();
  const char* end = begin + text->size();
  // from_chars takes a minus sign but no plus sign and no leading blank. The test of last against
  // end refuses trailing text: "12a" stops at the a and gives nullopt, as does a number too large
  // for int.
  auto [last, error] = std::from_chars(begin, end, value);
  if (error != std::errc() || last != end || begin == end) return std::nullopt;
  return value;
}

std::string TextField(const RecordedRequest& request, std::string_view name) {
  return request.Field(name).value_or(std::string());
}

bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    auto c = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    uint32_t code = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xe0) == 0xc0) {
      length = 2;
      code = c & 0x1f;
    } else if ((c & 0xf0) == 0xe0) {
      length = 3;
      code = c & 0x0f;
    } else if ((c & 0xf8) == 0xf0) {
      length = 4;
      code = c & 0x07;
    } else {
      return false;
    }
    // Tested before the continuation bytes are read, so a sequence cut off by the end of the text
    // is refused and not read past.
    if (i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0) != 0x80) return false;
      // For 길, bytes EA B8 B8, code goes from 0x0A to 0x2B8 to 0xAE38.
      code = (code << 6) | (next & 0x3f);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // kSmallest is indexed by sequence length: C1 BF decodes to 0x7F, below the 0x80 of two bytes,
    // and is refused.
    if (code < kSmallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
    i += length;
  }
  return true;
}

std::optional<std::string> BearerToken(const RecordedRequest& request) {
  if (!request.authorization) return std::nullopt;
  std::string_view value = *request.authorization;
  constexpr std::string_view kScheme = "Bearer ";
  if (value.size() < kScheme.size()) return std::nullopt;
  for (size_t i = 0; i < kScheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(value[i])) != std::tolower(static_cast<unsigned char>(kScheme[i]))) {
      return std::nullopt;
    }
  }
  std::string_view token = value.substr(kScheme.size());
  while (!token.empty() && token.front() == ' ') token.remove_prefix(1);
  while (!token.empty() && token.back() == ' ') token.remove_suffix(1);
  if (token.empty()) return std::nullopt;
  return std::string(token);
}

RouteTable::Handler SignedIn(AccountStore& accounts, SignedInHandler handler) {
  // The returned closure holds accounts by reference, so the store must outlive it. The token is
  // looked up anew on each call.
  return [&accounts, handler = std::move(handler)](const RecordedRequest& request) {
    std::optional<std::string> token = BearerToken(request);
    if (!token) return Unauthorized();
    std::optional<Account> account = accounts.AccountForToken(*token);
    if (!account) return Unauthorized();
    return handler(request, *account, *token);
  };
}

bool IsGuest(const RecordedRequest& request) {
  if (!request.authorization) return true;
  // "Bearer" followed by blanks trims down to the bare scheme and is a guest. An empty header
  // value or another scheme is not, though BearerToken finds no token there either.
  std::string_view value = *request.authorization;
  while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
  constexpr std::string_view kScheme = "Bearer";
  if (value.size() != kScheme.size()) return false;
  for (size_t i = 0; i < kScheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(value[i])) != std::tolower(static_cast<unsigned char>(kScheme[i]))) {
      return false;
    }
  }
  return true;
}

const Account& Guest() {
  static const Account guest;
  return guest;
}

}  // namespace backend::api
