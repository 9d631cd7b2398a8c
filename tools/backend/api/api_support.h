#pragma once

// Helpers of the REST routes. Internal to the backend: it brings in the JSON library, so the
// public header never includes it.

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "backend/server/recorded_request.h"
#include "backend/server/reply.h"
#include "backend/server/route_table.h"
#include "backend/stores/account.h"

namespace backend {

class AccountStore;

namespace api {

// Keys keep the order they are written in, so replies read like the records they carry.
using Json = nlohmann::ordered_json;

inline constexpr std::string_view kSuccess = "success";

// The result block: {"err": err, "msg": msg}.
Json Result(int err, std::string_view msg = kSuccess);
Reply JsonReply(const Json& body, int status = 200);
// A comment or reply board's answer to a new entry: body with the keys of the comment and of the reply (0 for a
// comment) and the board's empty decoration fields.
Reply CommentAddedReply(Json body, int commentKey, int replyKey);
// A reply that carries only {"result": {...}}.
Reply ResultReply(int err, std::string_view msg, int status = 200);
// 401 with a JSON body whose result names the lost sign-in.
Reply Unauthorized();

// An int field. Unset fields travel as their default, so a field that was not sent reads as 0;
// nullopt when the text is not a decimal int.
std::optional<int> IntField(const RecordedRequest& request, std::string_view name);
// A text field; empty when it was not sent.
std::string TextField(const RecordedRequest& request, std::string_view name);

// A field of a JSON record, read leniently: 0 or empty when it is missing or of another type.
int IntOf(const Json& record, const char* name);
std::string TextOf(const Json& record, const char* name);

bool IsValidUtf8(std::string_view text);
// The token after "Bearer "; nullopt when there is no such header or no token in it.
std::optional<std::string> BearerToken(const RecordedRequest& request);

// A route that needs a signed-in user: answers 401 itself when the bearer token is missing or
// unknown, else calls `handler` with the account the token belongs to. Route groups register their
// routes through ApiRoutes (api_routes.h), which builds on it.
using SignedInHandler = std::function<Reply(const RecordedRequest&, const Account&, const std::string& token)>;
RouteTable::Handler SignedIn(AccountStore& accounts, SignedInHandler handler);

// True when the request carries no sign-in at all: no Authorization header, or "Bearer" with an
// empty token, as the app sends for a guest.
bool IsGuest(const RecordedRequest& request);
// The account a guest reads as: user key 0, which owns and has joined nothing.
const Account& Guest();

}  // namespace api
}  // namespace backend
