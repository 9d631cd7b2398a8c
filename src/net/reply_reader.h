#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "net/messages/default_ack.h"
#include "net/pelko_network.h"

// How a reply type carries its result code, which decides what an unreadable reply becomes.
enum class ReplyKind { WithResult, TopLevelErr, NoResult };

template <class Ack>
constexpr ReplyKind ReplyKindOf() {
  if constexpr (requires(Ack a) { a.result.err; })
    return ReplyKind::WithResult;
  else if constexpr (std::is_base_of_v<Common_Ack, Ack>)
    return ReplyKind::TopLevelErr;
  else
    return ReplyKind::NoResult;
}

// Turns a reply body into its reply type. A reply of a kind that carries a result code and does not hold its result
// block is unreadable, since nothing in it says the request succeeded.
class ReplyReader {
 public:
  using MakeReply = std::function<std::unique_ptr<msg::Record>()>;

  // The reply read; when unreadable, a fresh reply whose result code says so (err -1, marked unreadable), or
  // nothing for a kind without a result code.
  static std::unique_ptr<msg::Record> Read(const Http_Ack_Container& container, const MakeReply& make, ReplyKind kind);

  template <class Ack>
  static std::unique_ptr<msg::Record> Read(const Http_Ack_Container& container) {
    return Read(
        container, [] { return std::make_unique<Ack>(); }, ReplyKindOf<Ack>());
  }
};
