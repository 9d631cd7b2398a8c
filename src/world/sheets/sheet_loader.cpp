/*
 * Turns a check reply into the sheet an editor opens. When the order record reads as empty, the
 * sheet is built from the type table with temporary keys, and the reply's components are left out.
 * Otherwise those components are copied, their content texts parsed, empty ones filled from the
 * page's single fields, and the ones the record names moved out in its order. Filling comes before
 * ordering because it goes by the reply's own sequence.
 */
#include "world/sheets/sheet_loader.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "content/tables/decimal_int32.h"
#include "platform/log/debug.h"
#include "world/sheets/components_by_key.h"
#include "world/sheets/sheet_codec.h"

namespace {

using Type = eCharacterComponentType;

bool IsType(const WorldCharacterComponent& c, Type t) { return c.component_type == static_cast<int32_t>(t); }

WorldCharacterComponentContent Pair(std::string key, std::string value) {
  WorldCharacterComponentContent p;
  p.key = std::move(key);
  p.value = std::move(value);
  return p;
}

char LowerAscii(char ch) { return static_cast<char>(std::tolower(static_cast<unsigned char>(ch))); }

std::string Trim(std::string_view text) {
  const auto blank = [](char ch) { return std::isspace(static_cast<unsigned char>(ch)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// The four MBTI pairs from a page text "[ENFP ...", or none when a letter is outside its axis. The letters are
// the characters after "[": a letter that is not one byte is never valid.
std::vector<WorldCharacterComponentContent> MbtiPairsFromPage(const std::string& text) {
  static constexpr std::array<std::string_view, 4> kLetters = {"ei", "sn", "tf", "jp"};
  // Five bytes are the bracket and four letters, so text[i + 1] below stays in range up to i = 3;
  // "[EN" ends here.
  if (text.size() < 5 || text.front() != '[') return {};
  std::vector<WorldCharacterComponentContent> pairs;
  for (size_t i = 0; i < kLetters.size(); ++i) {
    const char letter = LowerAscii(text[i + 1]);
    // One wrong letter drops the pairs gathered so far, so the result has four pairs or none:
    // "[XYZW" fails at once, since x is not in "ei".
    if (static_cast<unsigned char>(text[i + 1]) >= 0x80 || kLetters[i].find(letter) == std::string_view::npos)
      return {};
    // The key comes from the enum value i, so kLetters must stay in the order of eMBTI.
    pairs.push_back(Pair(std::string(NameOf(static_cast<eMBTI>(i))), std::string(1, letter)));
  }
  return pairs;
}

}  // namespace

void SheetLoader::ReadContents(WorldCharacterComponent& component) {
  auto pairs = SheetCodec::ReadContents(component.content);
  component.contentsUnreadable = !pairs.ok();
  if (pairs) {
    component.contentList = std::move(pairs).value();
    return;
  }
  component.contentList.clear();
  Debug::LogErrorFormat("SheetLoader: component {0} cannot be shown: {1}", component.wc_component_key, pairs.error());
}

// Goes by the mark ReadContents leaves, so the contents must have been read first.
bool SheetLoader::IsShowable(const WorldCharacterComponent& component, const Table& table) {
  const auto* row = CharacterComponentTypes::Find(component.component_type, table);
  return !component.contentsUnreadable && row && !row->edit_template.empty();
}

int32_t SheetLoader::MediaKindOf(std::string_view fileName) {
  static constexpr std::array<std::string_view, 8> kVideo = {".mp4",  ".mov", ".m4v", ".avi",
                                                             ".webm", ".mkv", ".3gp", ".wmv"};
  // The last dot counts: "a.mp4.png" is judged by ".png" and gives 1, while "calix.MP4" is lowered
  // to ".mp4" and gives 2.
  const size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos) return 1;
  std::string ext;
  for (char ch : fileName.substr(dot)) ext += LowerAscii(ch);
  return std::find(kVideo.begin(), kVideo.end(), ext) != kVideo.end() ? 2 : 1;
}

std::vector<WorldCharacterComponent> SheetLoader::DefaultComponents(int32_t categoryKey, TemporaryKeyCounter& keys,
                                                                    const Table& table) {
  std::vector<WorldCharacterComponent> out;
  for (const auto& [id, row] : table)
    if (row && CharacterComponentTypes::IsOnNewSheet(*row, categoryKey))
      out.push_back(CharacterComponentTypes::MakeComponent(*row, categoryKey, keys.Next(), false));
  return out;
}

bool SheetLoader::Migrate(std::vector<WorldCharacterComponent>& components, const WorldListDetailStructure& page,
                          const Table& table) {
  bool mbtiCarried = false;
  bool textSeen = false;
  for (WorldCharacterComponent& c : components) {
    // Must run before the emptiness test below, which looks at the parsed list and the mark.
    ReadContents(c);
    const bool isText = IsType(c, Type::Chr_Cmpt_Line_Textfield) || IsType(c, Type::Chr_Cmpt_Label_Textfield_Type_A) ||
                        IsType(c, Type::Chr_Cmpt_Label_Textfield_Type_B);
    const bool firstText = isText && !textSeen;
    // Noted before the skip below: a first text component that already has contents uses up the
    // turn, and a later empty one does not get the page text.
    textSeen = textSeen || isText;
    // An unreadable component has an empty list too; filling it would replace stored contents that
    // are to be saved unchanged.
    if (!c.contentList.empty() || c.contentsUnreadable) continue;
    const auto fill = [&c](std::string key, std::string value) {
      c.contentList.push_back(Pair(std::move(key), std::move(value)));
      c.isForceUpdate = true;
    };
    if (IsType(c, Type::Chr_Cmpt_Image_Video)) {
      if (!page.img_url.empty()) {
        c.contentList.push_back(Pair("mediaType", std::to_string(MediaKindOf(page.img_url))));
        fill("s3", page.img_url);
      }
    } else if (IsType(c, Type::Chr_Cmpt_Name)) {
      if (!page.title.empty()) fill("name", page.title);
    } else if (IsType(c, Type::Chr_Cmpt_Word)) {
      if (!page.intro.empty()) fill("intro", page.intro);
    } else if (IsType(c, Type::Chr_Cmpt_Mbti)) {
      c.contentList = MbtiPairsFromPage(page.content);
      if (!c.contentList.empty()) {
        c.isForceUpdate = true;
        mbtiCarried = true;
      }
    } else if (IsType(c, Type::Chr_Cmpt_Stat)) {
      // isForceUpdate is left as it was: these defaults come from the table, not from the page.
      if (const auto* row = CharacterComponentTypes::Find(c.component_type, table); row && !row->content.empty())
        c.contentList = CharacterComponentTypes::DefaultContents(*row, true);
    } else if (firstText && !page.content.empty()) {
      std::string text = page.content;
      // The bracket part is cut off only when an MBTI component earlier in the list has taken its
      // letters: "[ENFP x]\n\nstory" becomes "story". Otherwise the whole text stays, so the
      // letters are not lost.
      if (const size_t close = text.find(']'); mbtiCarried && close != std::string::npos)
        text = Trim(std::string_view(text).substr(close + 1));
      fill("content", std::move(text));
    }
  }
  return mbtiCarried;
}

std::vector<WorldCharacterComponent> SheetLoader::TakeOrdered(const SheetOrder& order,
                                                              std::vector<WorldCharacterComponent>& from) {
  std::vector<WorldCharacterComponent> out;
  ComponentsByKey byKey(from);
  std::vector<bool> taken(from.size(), false);
  for (const SheetOrderMember& m : order.Members()) {
    const auto key = ParseDecimalInt32(m.name);
    if (!key) continue;
    // The result is a position in `from`, so nothing may be erased before this loop ends.
    // Components that share a key are handed out one by one.
    const std::optional<size_t> at = byKey.Take(*key);
    if (!at) continue;
    out.push_back(std::move(from[*at]));
    taken[*at] = true;
  }
  // The components left keep their order.
  size_t kept = 0;
  // Closes the gaps in place: with positions 0, 2 and 4 of five taken, 1 moves to 0 and 3 to 1,
  // kept ends at 2 and the tail is erased.
  for (size_t i = 0; i < from.size(); ++i) {
    if (taken[i]) continue;
    if (kept != i) from[kept] = std::move(from[i]);
    ++kept;
  }
  from.erase(from.begin() + static_cast<std::ptrdiff_t>(kept), from.end());
  return out;
}

LoadedSheet SheetLoader::LoadCheckReply(const WorldCharacterComponents_Ack& reply, int32_t categoryKey,
                                        TemporaryKeyCounter& keys, const Table& table) {
  LoadedSheet sheet;
  const WorldListDetailStructure& page = reply.world_list_detail;
  sheet.pageKey = page.world_list_detail_key;
  sheet.listKey = page.world_list_key;
  sheet.catalogKey = page.catalog_key;
  sheet.order = SheetOrder::ReadOrEmpty(page.position_info);
  if (sheet.order.empty()) {
    sheet.isDefault = true;
    sheet.components = DefaultComponents(categoryKey, keys, table);
    return sheet;
  }
  // A copy, because the reply is const and the next two calls change the list. Components the
  // record does not name are dropped with it on return.
  std::vector<WorldCharacterComponent> components = reply.components;
  sheet.mbtiCarriedOver = Migrate(components, page, table);
  sheet.components = TakeOrdered(sheet.order, components);
  // Logged but left in the sheet: taking one out would lose its place in the next saved order.
  for (const WorldCharacterComponent& c : sheet.components)
    if (!IsShowable(c, table))
      Debug::LogErrorFormat("SheetLoader: component {0} of type {1} cannot be shown; it keeps its place",
                            c.wc_component_key, c.component_type);
  return sheet;
}
