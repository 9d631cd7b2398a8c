/*
 * Merges the paid rows of the client's widget catalogue, read from tab-separated files, with a
 * fixed list of packages into one list of items, and shapes those items into the JSON of the shop
 * replies. The list is loaded on first use and not changed afterwards, so pointers from Find and
 * ContentsOf stay valid. Singles have to be loaded before packages, because a package names
 * catalogue rows that are turned into item keys by searching the singles.
 */
#include "backend/api/world_item_table.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace backend::worlditems {
namespace {

// Any other row type is sold as a widget, backgrounds included.
constexpr int kThemeRowType = 14;
constexpr int kAdPayType = 1;
constexpr int kCoinPayType = 2;
// An item unlocked by a reward ad is lent for this many days.
constexpr int kAdItemDays = 30;

// Columns of the catalogue table the items are read from.
constexpr size_t kId = 0;
// Columns count from zero.
constexpr size_t kItemKey = 1;
constexpr size_t kType = 3;
constexpr size_t kPayType = 6;
constexpr size_t kPrice = 7;
constexpr size_t kName = 8;
constexpr size_t kUiImage = 16;
// One past the last column read: a row with this many cells can be indexed by all the constants
// above.
constexpr size_t kColumns = 17;

struct Package {
  int itemKey;
  const char* name;
  int coin;
  int discount;
  int originalCoin;
  const char* msg;
  const char* thumbnail;
  std::vector<int> rows;  // catalogue row ids, in the shop's order
};

// Catalogue rows by id: 10 neon text, 18 round frame, 2000003 night sky background, 1000011 pastel theme.
const std::vector<Package>& Packages() {
  // The three price figures are independent, none worked out from the others: package 604 shows 15
  // percent off 150 and costs 130. Package keys must differ from the catalogue's item keys, since
  // Find returns the first match and singles come first.
  static const std::vector<Package> packages = {
      {601, "봄날 위젯 패키지", 300, 20, 375, "봄 한정", "thumb_package_spring", {10, 18, 1000011}},
      {602, "밤하늘 배경 패키지", 45, 0, 45, "", "thumb_package_night", {2000003}},
      {603, "글씨 꾸미기 패키지", 25, 15, 30, "", "thumb_package_text", {10}},
      {604, "파스텔 꿈 패키지", 130, 15, 150, "", "thumb_package_pastel", {1000011, 2000003}},
      {605, "모두 모아 패키지", 150, 30, 180, "한정 판매", "thumb_package_all", {10, 18, 2000003, 1000011}},
  };
  return packages;
}

std::filesystem::path ContentDir() { return std::filesystem::path(LUMENDECK_FIXTURES_DIR) / "content"; }

// Empty cells between tabs are kept, so later cells hold their column positions; a final tab adds
// no cell.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  std::string cell;
  while (std::getline(in, cell, '\t')) cells.push_back(cell);
  return cells;
}

// Empty, non-numeric or overflowing text becomes 0, which as an item key or pay type makes Singles
// pass over the row.
int IntOf(const std::string& text) {
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return 0;
  }
}

// Text keys to their Korean texts.
std::map<std::string, std::string> Texts() {
  std::map<std::string, std::string> texts;
  std::ifstream in(ContentDir() / "texts" / "Strings-ko.tsv");
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab = line.find('\t');
    // The split is at the first tab, so further tabs belong to the text. When a key occurs twice,
    // the first text stays, as emplace does not overwrite.
    if (tab != std::string::npos) texts.emplace(line.substr(0, tab), line.substr(tab + 1));
  }
  return texts;
}

// The paid rows of the catalogue, in table order.
std::vector<Item> Singles() {
  const std::map<std::string, std::string> texts = Texts();
  std::vector<Item> items;
  std::ifstream in(ContentDir() / "tables" / "world_widget_data.tsv");
  std::string line;
  while (std::getline(in, line)) {
    // The column names and the notes.
    if (line.empty() || line[0] == '#' || line.rfind("id\t", 0) == 0) continue;
    std::vector<std::string> cells = Split(line);
    // Must come before any cell is indexed.
    if (cells.size() < kColumns) continue;
    const int payType = IntOf(cells[kPayType]);
    const int itemKey = IntOf(cells[kItemKey]);
    // Leaves out free rows and rows without an item key.
    if (itemKey == 0 || (payType != kAdPayType && payType != kCoinPayType)) continue;
    Item item;
    item.itemKey = itemKey;
    auto text = texts.find(cells[kName]);
    // A name without a translation shows its text key.
    item.name = text != texts.end() ? text->second : cells[kName];
    // An ad item costs 0 coins whatever its price cell says.
    item.coin = payType == kCoinPayType ? IntOf(cells[kPrice]) : 0;
    const bool theme = IntOf(cells[kType]) == kThemeRowType;
    // Row 18 is paid by ad and is no theme, so it gets type 20; row 1000011 is a theme for coins
    // and gets 23.
    item.itemType = payType == kAdPayType ? (theme ? kAdThemeType : kAdWidgetType) : (theme ? kThemeType : kWidgetType);
    item.period = payType == kAdPayType ? kAdItemDays : 0;
    item.tableKey = IntOf(cells[kId]);
    item.originalCoin = item.coin;
    item.thumbnail = cells[kUiImage];
    items.push_back(std::move(item));
  }
  return items;
}

std::vector<Item> Load() {
  std::vector<Item> items = Singles();
  // Taken before any package is appended, to keep the search below among the singles. The search
  // bounds are computed anew each time because push_back may move the items.
  const size_t singles = items.size();
  for (const Package& p : Packages()) {
    Item package;
    package.itemKey = p.itemKey;
    package.name = p.name;
    package.coin = p.coin;
    package.itemType = kPackageType;
    package.discount = p.discount;
    package.originalCoin = p.originalCoin;
    package.msg = p.msg;
    package.thumbnail = p.thumbnail;
    for (int row : p.rows) {
      auto single = std::find_if(items.begin(), items.begin() + static_cast<long>(singles),
                                 [row](const Item& i) { return i.tableKey == row; });
      // Rows 10, 18 and 1000011 become item keys 7010, 7018 and 7211. A row that is not on sale is
      // left out of the package.
      if (single != items.begin() + static_cast<long>(singles)) package.contents.push_back(single->itemKey);
    }
    items.push_back(std::move(package));
  }
  return items;
}

}  // namespace

const std::vector<Item>& All() {
  static const std::vector<Item> items = Load();
  return items;
}

const Item* Find(int itemKey) {
  for (const Item& item : All()) {
    if (item.itemKey == itemKey) return &item;
  }
  return nullptr;
}

std::vector<const Item*> ContentsOf(const Item& item) {
  std::vector<const Item*> contents;
  for (int key : item.contents) {
    if (const Item* inside = Find(key)) contents.push_back(inside);
  }
  return contents;
}

// A package gives its contents without its own key: 601 gives 7010, 7018 and 7211, while 7010
// gives just itself.
std::vector<int> UnlockedBy(const Item& item) {
  if (item.itemType != kPackageType) return {item.itemKey};
  return item.contents;
}

// Returns JSON as text, which the reply carries as a string, so a reader has to parse it a second
// time.
std::string PropertyOf(const Item& item) {
  api::Json property;
  property["key"] = item.tableKey;
  property["discount"] = item.discount;
  property["original_coin"] = item.originalCoin;
  property["msg"] = item.msg;
  return property.dump();
}

api::Json ShopItemJson(const Item& item) {
  api::Json j;
  j["item_key"] = item.itemKey;
  j["item_nm"] = item.name;
  j["coin"] = item.coin;
  j["thumbnail_url"] = item.thumbnail;
  j["img_url"] = "item/world/" + std::to_string(item.itemKey) + ".png";
  j["colour"] = "F1F2F6";
  j["item_type"] = item.itemType;
  j["property"] = PropertyOf(item);
  return j;
}

// Starts from the shop entry, so a field added there shows up here too unless it is erased.
api::Json SubItemJson(const Item& item) {
  api::Json j = ShopItemJson(item);
  j.erase("item_type");
  j["period"] = item.period;
  return j;
}

}  // namespace backend::worlditems
