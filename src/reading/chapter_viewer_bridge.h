#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/messages/reading_messages.h"
#include "net/messages/studio_messages.h"
#include "platform/prefs/preference_store.h"
#include "reading/chapter_viewer_host.h"

// The chapter page and the viewer talk in plain text: the page posts message strings, the viewer
// runs short script calls in the page. This class reads the messages and writes the viewer's own
// calls (after each load and the readiness probe); the reader's display choices live in the
// preferences so that every chapter and book opens the way the reader left the last one.
class ChapterViewerBridge {
 public:
  static constexpr std::string_view kBackgroundKey = "VIEWER_TYPE";
  static constexpr std::string_view kFontKey = "VIEWER_TYPE_FONT";
  static constexpr std::string_view kFontSizeKey = "VIEWER_TYPE_FONTSIZE";
  // What the style call passes for a choice never made, made empty, or not fit to be written unquoted.
  static constexpr std::string_view kNoStyle = "clear";

  // chapter is the viewer's record of the chapter now shown: "next" and "prev" open its neighbours
  // as they are when the message arrives. Both must outlive the bridge.
  ChapterViewerBridge(platform::PreferenceStore& prefs, const ChapterURLStructure& chapter);

  // Reads one message of the page and calls the action it asks for; anything unreadable calls nothing.
  void Dispatch(std::string_view message, IChapterViewerActions& actions);

  // The calls to run, in order, after each finished load of the chapter's page: the like state,
  // the reader's style, and the bookmark when the reader has one in this chapter.
  std::vector<std::string> LoadScripts(const ChapterURLStructure& chapter, bool signedInWithToken) const;

  // The readiness probe; the page answers it with "check".
  static std::string CheckScript();

  // The record a "votecharacter" argument carries: Base64 of the percent-encoded JSON text of one
  // entry. Nothing when any step does not read, or for JSON null.
  static std::optional<StudioWorldBuildingData> ReadCharacterVote(std::string_view argument);

 private:
  void Store(std::string_view key, std::string_view value);
  // The stored choice, or "clear" when there is none.
  std::string Stored(std::string_view key) const;

  platform::PreferenceStore& prefs_;
  const ChapterURLStructure& chapter_;
};
