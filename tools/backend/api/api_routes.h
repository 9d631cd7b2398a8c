#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "backend/api/api_support.h"
#include "backend/stores/account_store.h"

namespace backend::api {

// Registers the routes of one route group, one line each: the path under /api/, who may call it, and the
// member (or callable) that answers. The answering function takes the request and, if it wants them, the
// caller in the form it reads best:
//   (request)                                  the sign-in is not its concern
//   (request, const Account&)                  a guest reads as Guest()
//   (request, const Account&, const std::string& token)
//   (request, const Account*)                  null for a guest
//   (request, const std::optional<Account>&)   nullopt for a guest
// `onCaller` runs before every call that has a signed-in account (a group that gives a user what waits for
// them on first contact).
template <class Api>
class ApiRoutes {
 public:
  using OnCaller = std::function<void(const Account&)>;

  ApiRoutes(RouteTable& table, AccountStore& accounts, Api& api, OnCaller onCaller = {})
      : table_(table), accounts_(accounts), api_(api), onCaller_(std::move(onCaller)) {}

  // A signed-in user only: a missing or lost sign-in answers 401.
  template <class F>
  void SignedIn(const std::string& path, F answer, const char* method = "POST") {
    table_.Add(method, "/api/" + path, SignedInHandler(Bind(answer)));
  }
  // A guest too, as the app sends one (no token); a token that belongs to no account still answers 401.
  template <class F>
  void GuestToo(const std::string& path, F answer, const char* method = "POST") {
    Call call = Bind(answer);
    RouteTable::Handler signedIn = SignedInHandler(call);
    table_.Add(method, "/api/" + path,
               [call = std::move(call), signedIn = std::move(signedIn)](const RecordedRequest& request) {
                 if (IsGuest(request)) return call(request, nullptr, std::string());
                 return signedIn(request);
               });
  }
  // Anybody; the caller is the account of a known token, else a guest (a lost sign-in reads as none).
  template <class F>
  void AnyCaller(const std::string& path, F answer, const char* method = "POST") {
    table_.Add(method, "/api/" + path, [&accounts = accounts_, call = Bind(answer)](const RecordedRequest& request) {
      std::optional<std::string> token = BearerToken(request);
      std::optional<Account> account = token ? accounts.AccountForToken(*token) : std::nullopt;
      if (!account) return call(request, nullptr, std::string());
      return call(request, &*account, *token);
    });
  }
  // Anybody, always as a guest: the sign-in is not read.
  template <class F>
  void Open(const std::string& path, F answer, const char* method = "POST") {
    table_.Add(method, "/api/" + path,
               [call = Bind(answer)](const RecordedRequest& request) { return call(request, nullptr, std::string()); });
  }

 private:
  // The answer with the caller: null for a guest.
  using Call = std::function<Reply(const RecordedRequest&, const Account*, const std::string&)>;

  RouteTable::Handler SignedInHandler(Call call) {
    return api::SignedIn(accounts_,
                         [call = std::move(call)](const RecordedRequest& request, const Account& account,
                                                  const std::string& token) { return call(request, &account, token); });
  }

  template <class F>
  Call Bind(F answer) {
    return [&api = api_, answer, onCaller = onCaller_](const RecordedRequest& request, const Account* account,
                                                       const std::string& token) {
      if (account && onCaller) onCaller(*account);
      return Invoke(api, answer, request, account, token);
    };
  }

  template <class F, class... Args>
  static constexpr bool kTakes =
      std::is_member_function_pointer_v<F> ? std::is_invocable_r_v<Reply, F, Api&, const RecordedRequest&, Args...>
                                           : std::is_invocable_r_v<Reply, F, const RecordedRequest&, Args...>;

  template <class F, class... Args>
  static Reply Apply(Api& api, const F& answer, const RecordedRequest& request, Args&&... args) {
    if constexpr (std::is_member_function_pointer_v<F>) {
      return std::invoke(answer, api, request, std::forward<Args>(args)...);
    } else {
      return std::invoke(answer, request, std::forward<Args>(args)...);
    }
  }

  // The forms are tried in this order: a function of an optional account also takes an account.
  template <class F>
  static Reply Invoke(Api& api, const F& answer, const RecordedRequest& request, const Account* account,
                      const std::string& token) {
    if constexpr (kTakes<F, const Account*>) {
      return Apply(api, answer, request, account);
    } else if constexpr (kTakes<F, const std::optional<Account>&>) {
      return Apply(api, answer, request, account ? std::optional<Account>(*account) : std::nullopt);
    } else if constexpr (kTakes<F, const Account&, const std::string&>) {
      return Apply(api, answer, request, account ? *account : Guest(), token);
    } else if constexpr (kTakes<F, const Account&>) {
      return Apply(api, answer, request, account ? *account : Guest());
    } else {
      static_assert(kTakes<F>, "a route answers (request) with the caller in one of the forms above");
      return Apply(api, answer, request);
    }
  }

  RouteTable& table_;
  AccountStore& accounts_;
  Api& api_;
  OnCaller onCaller_;
};

}  // namespace backend::api
