#include "net/messages/vote_item_info.h"

#include <nlohmann/json.hpp>

std::string VoteItemInfo::WriteList(const std::vector<VoteItemInfo>& items) {
  // An ordered object keeps "content" before "sort".
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const VoteItemInfo& item : items) {
    nlohmann::ordered_json entry;
    entry["content"] = item.content;
    entry["sort"] = item.sort;
    list.push_back(std::move(entry));
  }
  // A typed text that is not valid UTF-8 is sent with its bad bytes replaced, never thrown over.
  return list.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
