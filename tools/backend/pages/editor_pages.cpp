/*
 * Answers the two chapter-writing addresses by filling page templates from the query. For the
 * editor, the fields are checked first, then one locked step takes the ticket, finds the chapter
 * and copies its draft into JSON, and the page is filled after that step. The note page reads
 * nothing from the store. A malformed address gets 400, a ticket or chapter that does not match
 * gets 403, and both come out as the same refusal page.
 */
#include "backend/pages/editor_pages.h"

#include <nlohmann/json.hpp>

#include "backend/api/api_support.h"
#include "backend/server/url_encoded_form.h"

namespace backend {
namespace {

constexpr std::string_view kHtml = "text/html; charset=utf-8";

// The query read as form fields, so that its numbers are read as the routes read theirs.
RecordedRequest QueryOf(const RecordedRequest& request) {
  RecordedRequest query;
  query.fields = UrlEncodedForm::Parse(request.query);
  return query;
}

}  // namespace

EditorPages::EditorPages(BookStore& books, std::filesystem::path folder)
    : books_(books), templates_(std::move(folder)) {}

void EditorPages::Register(RouteTable& routes) {
  // The handlers keep this object's address, so it must outlive the route table and stay where it
  // is.
  routes.Add("GET", "/editor", [this](const RecordedRequest& request) { return Editor(request); });
  routes.Add("GET", "/editor/note2", [this](const RecordedRequest& request) { return Note(request); });
}

Reply EditorPages::Refusal(int status, const char* message) const {
  return Reply{status, templates_.Fill("not_found", {{"message", message}}), std::string(kHtml)};
}

Reply EditorPages::Editor(const RecordedRequest& request) {
  const RecordedRequest query = QueryOf(request);
  std::optional<int> userKey = api::IntField(query, "user_key");
  std::optional<int> chapterKey = api::IntField(query, "chapter_key");
  const std::string ticket = api::TextField(query, "ticket");
  if (!userKey || !chapterKey || ticket.empty()) return Refusal(400, "편집기 주소가 올바르지 않습니다.");
  std::optional<nlohmann::json> draft = books_.Locked([&](BookStore::State& s) -> std::optional<nlohmann::json> {
    // Taking the ticket comes before the chapter lookup, so it is spent even when the lookup
    // fails, and loading the same address again gets the 403 page.
    if (!s.editorTickets.Take(ticket, *userKey, *chapterKey)) return std::nullopt;
    const BookStore::Chapter* chapter = s.OwnChapter(*chapterKey, *userKey);
    if (!chapter) return std::nullopt;
    // Built inside the locked step, because the chapter pointer leads into the store and must not
    // be used after it.
    return nlohmann::json{
        {"chapter_no", chapter->no}, {"title", chapter->WorkingTitle()}, {"content", chapter->WorkingContent()}};
  });
  if (!draft) return Refusal(403, "편집기 주소가 만료되었습니다. 편집기를 다시 열어 주세요.");
  // Stored texts are checked UTF-8 already; a stray byte still becomes U+FFFD, never a failed page.
  const std::string data = draft->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return Reply{200, templates_.Fill("editor", {{"draft", data}}), std::string(kHtml)};
}

Reply EditorPages::Note(const RecordedRequest& request) {
  const RecordedRequest query = QueryOf(request);
  std::optional<int> chapterKey = api::IntField(query, "chapter_key");
  std::optional<int> publishing = api::IntField(query, "publishing");
  std::optional<int> device = api::IntField(query, "device");
  // The device must be present as a number, but its value changes nothing here.
  if (!chapterKey || *chapterKey <= 0 || !publishing || (*publishing != 0 && *publishing != 1) || !device) {
    return Refusal(400, "작가의 말 주소가 올바르지 않습니다.");
  }
  const char* heading = *publishing == 1 ? "수정한 회차 발행" : "회차 발행";
  return Reply{200, templates_.Fill("editor_note", {{"heading", heading}}), std::string(kHtml)};
}

}  // namespace backend
