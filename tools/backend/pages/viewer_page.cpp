/*
 * Turns a chapter address into a page, or into the same page with a notice. Serve reads the key,
 * reader and ticket, checks the ticket and gathers what this reader may see in one locked step,
 * then fills the template with JSON and puts the chapter's text in last. Refusals take the same
 * path with an empty text, so they carry the same headers.
 */
#include "backend/pages/viewer_page.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <tuple>

#include "backend/api/api_support.h"
#include "backend/api/reading_studio_api.h"
#include "backend/pages/chapter_markup.h"
#include "backend/server/url_encoded_form.h"
#include "platform/crypto/random_id.h"

namespace backend {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kHtml = "text/html; charset=utf-8";
// Where the chapter's text goes in the page, after the page is filled: filled values are escaped, so none of them
// can be this mark.
constexpr std::string_view kContentMark = "<!--chapter-content-->";
// Nine digits reach at most 999,999,999, which fits an int; ten could overflow the sum in
// ChapterKeyOf.
constexpr size_t kMaxKeyDigits = 9;

std::optional<int> ChapterKeyOf(std::string_view path) {
  if (!path.starts_with(ViewerPage::kPath)) return std::nullopt;
  const std::string_view digits = path.substr(std::string_view(ViewerPage::kPath).size());
  // Refusing a leading zero rules out key 0 and gives each chapter a single spelling: "5001" is
  // read, "05001" is not.
  if (digits.empty() || digits.size() > kMaxKeyDigits || digits.front() == '0') return std::nullopt;
  int key = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    key = key * 10 + (c - '0');
  }
  return key;
}

// Only the page's own script and styles run; pictures come from the web; nothing is sent anywhere.
std::string PolicyFor(const std::string& nonce) {
  // One nonce covers the page's script and style blocks. Inline handlers such as onerror cannot
  // carry a nonce, so they are refused too.
  return "default-src 'none'; script-src 'nonce-" + nonce + "'; style-src 'nonce-" + nonce +
         "'; img-src 'self' http: https:; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
}

// What the page shows to this reader, and the text when they may read it.
struct Shown {
  Json data;
  std::string content;
};

Json CharacterJson(const BookStore::PlotLink& l) {
  return {{"book_plot_key", 0},
          {"chapter_plot_key", l.key},
          {"chapter_key", l.chapterKey},
          {"user_key", l.userKey},
          {"world_key", l.worldKey},
          {"world_list_key", l.worldListKey},
          {"catalog_key", l.catalogKey},
          {"world_list_detail_key", l.detailKey},
          {"title", l.title},
          {"intro", l.intro},
          {"content", l.content},
          {"img_url", l.imgUrl},
          {"sort", l.sort}};
}

Json Notice(const std::string& message) { return {{"notice", message}, {"has_text", false}}; }

// The order of checks decides the notice. A missing and an unpublished chapter read alike, and a
// block is tested before the purchase, so a buyer is told of the block. Each early return leaves
// the text empty and has_text false, which Serve relies on.
Shown ShownTo(const BookStore::State& s, int reader, int chapterKey) {
  const BookStore::State::ReaderView view = s.ViewOf(chapterKey, reader);
  if (!view.book) return {Notice("존재하지 않는 회차입니다."), {}};
  const BookStore::Chapter* chapter = view.chapter;
  const BookStore::Book* book = view.book;
  const bool writer = view.writer;
  if (!writer && !view.published) return {Notice("존재하지 않는 회차입니다."), {}};
  if (!writer && chapter->blockType != 0) return {Notice("운영 정책에 따라 볼 수 없는 회차입니다."), {}};
  if (!view.readable) {
    return {Notice(reader > 0 ? "구매한 독자만 볼 수 있는 회차입니다." : "로그인 후 이용할 수 있는 회차입니다."), {}};
  }
  Json d;
  d["has_text"] = true;
  d["notice"] = "";
  d["chapter_key"] = chapter->key;
  d["chapter_no"] = chapter->no;
  d["chapter_title"] = chapter->title;
  d["book_key"] = book->key;
  d["book_nm"] = book->name;
  d["writer"] = book->writerNickname;
  d["writer_word"] = chapter->writerWord;
  d["is_writer"] = writer;
  d["prev"] = s.Neighbour(*chapter, -1);
  d["next"] = s.Neighbour(*chapter, +1);
  if (chapter->hasVote) {
    Json options = Json::array();
    for (const BookStore::VoteOption& o : chapter->vote.options)
      options.push_back({{"key", o.key}, {"content", o.content}, {"count", o.count}});
    // Reader 0 is a guest and never counts as having voted.
    d["poll"] = {{"title", chapter->vote.title},
                 {"options", options},
                 {"voted", reader > 0 && chapter->vote.voters.contains(reader)}};
  }
  Json characters = Json::array();
  for (const BookStore::PlotLink& l : s.plotLinks) {
    if (l.chapterKey != chapter->key) continue;
    characters.push_back({{"record", CharacterJson(l)},
                          {"voted", s.characterVotes.contains(std::make_tuple(reader, chapter->key, l.key))}});
  }
  d["characters"] = characters;
  int answered = 0;
  // Counts the questions this reader answered, not the answers' values: with three questions,
  // answers to 1 and 3 give 2.
  for (int survey = 1; survey <= ReadingStudioApi::kSurveyQuestions; ++survey)
    answered += s.surveyAnswers.contains(std::make_tuple(reader, chapter->key, survey)) ? 1 : 0;
  d["survey"] = {{"answered", reader > 0 ? answered : 0}, {"total", ReadingStudioApi::kSurveyQuestions}};
  return {d, chapter->content};
}

}  // namespace

ViewerPage::ViewerPage(BookStore& books, std::filesystem::path folder, std::function<Clock::time_point()> now)
    : books_(books), templates_(std::move(folder)), now_(std::move(now)) {}

void ViewerPage::Register(RouteTable& routes) {
  routes.AddPrefix("GET", kPath, [this](const RecordedRequest& request) { return Serve(request); });
}

Reply ViewerPage::Serve(const RecordedRequest& request) const {
  RecordedRequest query;
  query.fields = UrlEncodedForm::Parse(request.query);
  const std::optional<int> chapterKey = ChapterKeyOf(request.path);
  const std::optional<int> reader = api::IntField(query, "user_key");
  const std::string ticket = api::TextField(query, "ticket");
  int status = 200;
  Shown shown;
  // Reader 0 passes as a guest; only a missing or negative key is malformed.
  if (!chapterKey || !reader || *reader < 0 || ticket.empty()) {
    status = 400;
    shown.data = Notice("회차 주소가 올바르지 않습니다.");
  } else {
    const Clock::time_point now = now_();
    books_.Locked([&](BookStore::State& s) {
      if (!s.viewerTickets.Valid(ticket, *reader, *chapterKey, now)) {
        status = 403;
        shown.data = Notice("회차 주소가 만료되었습니다. 회차를 다시 열어 주세요.");
        return;
      }
      // The result owns copies of the texts, so the page can be built after the locked step.
      shown = ShownTo(s, *reader, *chapterKey);
      // A refusal from ShownTo becomes 403 here, even for a chapter that does not exist.
      if (!shown.data.value("has_text", false)) status = 403;
    });
  }
  // Made anew for each answer; the template and the policy header must get the same value, or the
  // page's own script would not run.
  const std::string nonce = platform::crypto::NewRandomId();
  // Stored texts are checked UTF-8 already; a stray byte still becomes U+FFFD, never a failed page.
  const std::string data = shown.data.dump(-1, ' ', false, Json::error_handler_t::replace);
  std::string page = templates_.Fill("viewer", {{"nonce", nonce}, {"data", data}});
  // The markup goes in unescaped, so it must pass through ReaderMarkup first. Only the first mark
  // is replaced, and the inserted text is not searched again.
  if (const size_t at = page.find(kContentMark); at != std::string::npos)
    page.replace(at, kContentMark.size(), ReaderMarkup(shown.content));
  Reply reply{status, std::move(page), std::string(kHtml)};
  // The page is made for one reader and its address carries the ticket, so it is kept out of
  // caches and the address out of picture requests.
  reply.headers = {{"Content-Security-Policy", PolicyFor(nonce)},
                   {"Cache-Control", "no-store"},
                   {"X-Content-Type-Options", "nosniff"},
                   {"Referrer-Policy", "no-referrer"}};
  return reply;
}

}  // namespace backend
