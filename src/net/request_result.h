#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "net/http_connector.h"
#include "net/request_answer.h"
#include "platform/base/result.h"
#include "platform/runtime/task.h"

// What a loading routine awaits: the reply, or the error the request ended with. The request layer's
// common-error policy is applied here, once: a reply whose `result.err` is not 0 is an error, and the
// common handler has shown it before the routine resumes (AskQuietly leaves the showing to the caller).
// A server error the request layer has already reported and a reply the layer could not read are errors
// too; a transport failure goes through the layer's Retry popup first, and the routine waits for the
// answer that comes after it. A reply type without a result block keeps its own rule: it is the value.
// A routine whose owner goes is ended by its runner and never resumes.
//
//   CO_TRY(const WorldMembers_Ack members, co_await Ask(&WorldRequests::ReqWorldMembers, worldKey, 1, kPageSize));
//   page->SetData(members);
template <class Ack>
using RequestResult = platform::Result<Ack>;

namespace request_result {

// The reply's own result code, 0 for a reply type without a result block.
template <class Ack>
int RefusalOf(const Ack& reply) {
  if constexpr (requires { reply.result.err; })
    return reply.result.err;
  else
    return 0;
}

template <class Ack>
std::string RefusalText(const Ack& reply) {
  if constexpr (requires { reply.result.msg; })
    return reply.result.msg;
  else
    return {};
}

// Turns one answer into its result; showRefusal is the common handler, called for a refusal only.
template <class Ack, class Show>
RequestResult<Ack> Judge(const RequestAnswer<Ack>& answer, Show&& showRefusal) {
  if (!answer.ok()) {
    const Http_Ack_Error& e = answer.error ? *answer.error : Http_Ack_Error{};
    return platform::Fail(e.message, e.result_code);
  }
  if (const int err = RefusalOf(*answer.reply); err != 0) {
    showRefusal(err);
    return platform::Fail(RefusalText(*answer.reply), err);
  }
  return *answer.reply;
}

template <class AnswerTask>
struct AckOfAnswer;
template <class Ack>
struct AckOfAnswer<platform::Task<RequestAnswer<Ack>>> {
  using type = Ack;
};

template <class Op, class... A>
auto Send(bool showRefusal, Op op, A&&... args) {
  using Ack = typename AckOfAnswer<decltype(HttpConnector::Instance().Await(op, std::forward<A>(args)...))>::type;
  platform::TaskSource<RequestResult<Ack>> done;
  HttpConnector::Instance()
      .Await(op, std::forward<A>(args)...)
      .Then([done, showRefusal](const RequestAnswer<Ack>& answer) {
        done.SetResult(Judge(answer, [showRefusal](int err) {
          if (showRefusal) HttpConnector::Instance().ShowCommonError(err);
        }));
      });
  return done.GetTask();
}

}  // namespace request_result

// Sends a request operation on behalf of the routine's owner: `co_await Ask(&WorldRequests::ReqX, args...)`.
template <class Op, class... A>
requires std::is_function_v<std::remove_pointer_t<Op>>
auto Ask(Op op, A&&... args) { return request_result::Send(true, op, std::forward<A>(args)...); }

// The same, with a refusal left to the caller to tell (a toast of its own, or nothing).
template <class Op, class... A>
requires std::is_function_v<std::remove_pointer_t<Op>>
auto AskQuietly(Op op, A&&... args) { return request_result::Send(false, op, std::forward<A>(args)...); }
