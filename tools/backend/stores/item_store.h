#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace backend {

// The items each user has bought in the shop, for the shop (what is owned already) and the user's
// own item list (what can be applied). Coins and energy stay on the account. Every call locks,
// because the server answers on several worker threads.
class ItemStore {
 public:
  struct Bought {
    int itemBuyKey = 0;  // assigned by Add
    int itemKey = 0;
    std::string name;
    int itemType = 0;
    int coin = 0;
    int period = 0;  // days of use; 0 for good
    std::string image;
    std::string colour;
    std::string property;
    std::string createDt;
  };

  bool Owns(int userKey, int itemKey) const;
  // Records the purchase under a new key and returns that key.
  int Add(int userKey, Bought item);
  // Oldest first.
  std::vector<Bought> Of(int userKey) const;

 private:
  mutable std::mutex mutex_;
  std::map<int, std::vector<Bought>> bought_;
  int nextBuyKey_ = 20001;
};

}  // namespace backend
