#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace backend {

// The items each user has bought in the shop, for the shop (what is owned already) and the user's
// own item list (what can be applied), and the history of what coins and energy went on, written
// by every route that spends them. The balances stay on the account. Every call locks, because the
// server answers on several worker threads.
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

  // A line of the coin and energy history: a spending, or energy bought (kEnergyCharge).
  struct Use {
    std::string createDt;
    int chargeType = 0;
    std::string content;  // a JSON object text with "type" and "content", or a plain text
    int coin = 0;
    int energy = 0;
  };
  static constexpr int kEnergyCharge = 41;
  static constexpr int kSpending = 1;

  // Writes the line at the head of the user's history.
  void RecordUse(int userKey, Use use);
  // Newest first. A history begins with the sign-up energy, dated `now` when first seen.
  std::vector<Use> UsesOf(int userKey, const std::string& now);

  bool Owns(int userKey, int itemKey) const;
  // Records the purchase under a new key and returns that key.
  int Add(int userKey, Bought item);
  // Oldest first.
  std::vector<Bought> Of(int userKey) const;

 private:
  mutable std::mutex mutex_;
  std::vector<Use>& UsesLocked(int userKey, const std::string& now);

  std::map<int, std::vector<Bought>> bought_;
  std::map<int, std::vector<Use>> uses_;  // newest first
  int nextBuyKey_ = 20001;
};

}  // namespace backend
