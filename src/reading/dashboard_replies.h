#pragma once

#include <optional>
#include <type_traits>

// The reply of an awaited dashboard request when it came and the server did not refuse it; nothing otherwise, which
// the dashboards show as a block without data.
template <class Answer>
auto Accepted(const Answer& answer) -> std::optional<std::decay_t<decltype(*answer.reply)>> {
  if (!answer.ok() || answer.reply->result.err != 0) return std::nullopt;
  return *answer.reply;
}
