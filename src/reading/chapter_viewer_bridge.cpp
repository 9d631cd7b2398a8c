#include "reading/chapter_viewer_bridge.h"

#include <utility>

#include "platform/crypto/base64.h"
#include "platform/json/json_reader.h"
#include "platform/log/debug.h"
#include "platform/text/number_text.h"
#include "platform/text/percent_decode.h"
#include "platform/text/utf16.h"
#include "services/webview/web_script.h"

namespace {

// The message split at every dash, empty stretches kept: the kind word first, then its arguments.
std::vector<std::string> Words(std::string_view message) {
  std::vector<std::string> words;
  size_t start = 0;
  for (size_t dash = message.find('-'); dash != std::string_view::npos; dash = message.find('-', start)) {
    words.emplace_back(message.substr(start, dash - start));
    start = dash + 1;
  }
  words.emplace_back(message.substr(start));
  return words;
}

// Invalid bytes come back as U+FFFD, so only UTF-8 text survives the round trip unchanged.
bool IsUtf8(const std::string& bytes) { return platform::text::ToUtf8(platform::text::ToUtf16(bytes)) == bytes; }

bool IsJsonNull(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  const size_t last = text.find_last_not_of(" \t\r\n");
  return first != std::string_view::npos && text.substr(first, last - first + 1) == "null";
}

}  // namespace

ChapterViewerBridge::ChapterViewerBridge(platform::PreferenceStore& prefs, const ChapterURLStructure& chapter)
    : prefs_(prefs), chapter_(chapter) {}

void ChapterViewerBridge::Dispatch(std::string_view message, IChapterViewerActions& actions) {
  // A bare word is the whole text: "like-1" is no like.
  if (message == "like") return actions.OnClickLike();
  if (message == "report") return actions.OnClickReport();
  if (message == "back") return actions.OnClickBack();
  if (message == "next") return actions.OnChangePage(chapter_.next);
  if (message == "prev") return actions.OnChangePage(chapter_.prev);
  if (message == "comment") return actions.OnClickComment();
  if (message == "check") return actions.OnLoadChecked();
  if (message == "modify") return actions.OnClickModify();
  if (message == "asterion") return actions.OnClickStar();

  const std::vector<std::string> words = Words(message);
  // Every dashed kind takes at least one argument.
  if (words.size() < 2) return;
  const std::string& kind = words[0];
  const std::string& argument = words[1];
  if (kind == "font") {
    Store(kFontKey, argument);
  } else if (kind == "fontsize") {
    Store(kFontSizeKey, argument);
  } else if (kind == "bg") {
    Store(kBackgroundKey, argument);
  } else if (kind == "bookmark") {
    actions.ProcessBookmark(words);
  } else if (kind == "survey") {
    if (words.size() < 3) return;
    actions.OnClickSurvey(platform::text::NumberText::ReadWhole(words[1]).value_or(0),
                          platform::text::NumberText::ReadWhole(words[2]).value_or(0));
  } else if (kind == "vote" || kind == "book") {
    // An unreadable key starts nothing, so there is no busy flag to give back either: releasing it here
    // would free the guard of an action that is still out.
    const std::optional<int32_t> key = platform::text::NumberText::ReadWhole(argument);
    if (!key) {
      Debug::LogError("ChapterViewerBridge: the " + kind + " message carries no number; ignored");
      return;
    }
    if (kind == "vote") {
      actions.OnClickVote(std::to_string(*key));
    } else {
      actions.ProcessChangeChapter(std::to_string(*key));
    }
  } else if (kind == "votecharacter") {
    if (words.size() != 2) return;
    if (std::optional<StudioWorldBuildingData> record = ReadCharacterVote(argument)) {
      actions.ProcessCharacterVote(*record);
    }
  }
}

std::optional<StudioWorldBuildingData> ChapterViewerBridge::ReadCharacterVote(std::string_view argument) {
  platform::Result<std::string> bytes = platform::crypto::Base64::Decode(argument);
  if (!bytes) {
    Debug::LogError("ChapterViewerBridge: the character vote is not Base64 (" + bytes.error() + "); ignored");
    return std::nullopt;
  }
  if (!IsUtf8(*bytes)) {
    Debug::LogError("ChapterViewerBridge: the character vote is not UTF-8 text; ignored");
    return std::nullopt;
  }
  const std::string json = platform::text::PercentDecode(*bytes);
  if (!IsUtf8(json)) {
    Debug::LogError("ChapterViewerBridge: the character vote decodes to no UTF-8 text; ignored");
    return std::nullopt;
  }
  if (IsJsonNull(json)) return std::nullopt;
  StudioWorldBuildingData record;
  if (platform::Result<void> read = msg::ReadJson(json, record); !read) {
    Debug::LogError("ChapterViewerBridge: the character vote is no entry (" + read.error() + "); ignored");
    return std::nullopt;
  }
  return record;
}

std::vector<std::string> ChapterViewerBridge::LoadScripts(const ChapterURLStructure& chapter,
                                                          bool signedInWithToken) const {
  std::vector<std::string> scripts;
  const bool liked = signedInWithToken && chapter.like_chk == 1;
  scripts.push_back(WebScript::Call(liked ? "activateLike" : "deactivateLike", {}).value());

  // The background goes unquoted, as the page takes it: a stored value that is no number falls back to
  // "clear" rather than becoming script. Font and size are quoted literals, whatever they hold.
  WebScript::Arg background = WebScript::Unquoted(Stored(kBackgroundKey), {kNoStyle});
  if (background.refused()) {
    Debug::LogError("ChapterViewerBridge: the stored background is no number; \"clear\" instead");
    background = WebScript::Unquoted(kNoStyle, {kNoStyle});
  }
  scripts.push_back(WebScript::Call("setViewerStyle", {background, WebScript::Quoted(Stored(kFontKey)),
                                                       WebScript::Quoted(Stored(kFontSizeKey))})
                        .value());

  if (chapter.bookmark_key > 0 && !chapter.bookmark_property.empty()) {
    platform::Result<std::map<std::string, std::string>> property = msg::ReadFlatMap(chapter.bookmark_property);
    if (!property) {
      Debug::LogError("ChapterViewerBridge: the bookmark's property is no JSON object of texts (" + property.error() +
                      "); no bookmark shown");
    } else if (auto position = property->find("pos_y"); position != property->end()) {
      // Only a number may stand unquoted; any other position makes no call (Call logs it).
      if (std::optional<std::string> call = WebScript::Call("onBookmark", {WebScript::Unquoted(position->second)})) {
        scripts.push_back(std::move(*call));
      }
    }
  }
  return scripts;
}

std::string ChapterViewerBridge::CheckScript() { return WebScript::Call("Check", {}).value(); }

void ChapterViewerBridge::Store(std::string_view key, std::string_view value) {
  prefs_.SetString(key, value);
  // Kept even when the disk refuses: the choice still holds for this run, and the next save writes it.
  prefs_.Save();
}

std::string ChapterViewerBridge::Stored(std::string_view key) const {
  std::string value = prefs_.GetString(key);
  return value.empty() ? std::string(kNoStyle) : value;
}
