/*
 * Loads HTML pages from a folder and fills their placeholders with escaped values. Fill reads a
 * page from disk on first use, keeps the raw text in a cache guarded by a mutex, and does the
 * filling on its own copy after the lock is released. A page that was read once is not read again
 * by the same object, so a changed file needs a new one.
 */
#include "backend/pages/web_page_templates.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace backend {

std::filesystem::path WebPageTemplates::DefaultFolder() {
  // An empty variable counts as unset; otherwise the folder would become the relative path "web".
  if (const char* env = std::getenv("LUMENDECK_FIXTURES"); env && *env) return std::filesystem::path(env) / "web";
  return std::filesystem::path(LUMENDECK_FIXTURES_DIR) / "web";
}

WebPageTemplates::WebPageTemplates(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::string WebPageTemplates::EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Each input character is looked at once, so the ampersands written here are not escaped again:
  // "<&" becomes "&lt;&amp;".
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string WebPageTemplates::Fill(const std::string& name, const Values& values) const {
  std::string page;
  {
    std::lock_guard lock(mutex_);
    auto it = cache_.find(name);
    if (it == cache_.end()) {
      const std::filesystem::path file = folder_ / (name + ".html");
      std::ifstream in(file, std::ios::binary);
      // Thrown before anything is cached, so a page added later is found by the next call.
      if (!in) throw std::runtime_error("no web page " + file.string());
      std::stringstream text;
      text << in.rdbuf();
      it = cache_.emplace(name, text.str()).first;
    }
    page = it->second;
  }
  // One pass over the page, so that a value holding "{{...}}" is never filled again.
  std::string out;
  size_t at = 0;
  while (true) {
    const size_t open = page.find("{{", at);
    // With "a{{b}}c", open is 1, close is 4, the key is "b" and at moves to 6. An opening without
    // a closing ends the loop, and the rest is copied as it stands.
    if (open == std::string::npos) break;
    const size_t close = page.find("}}", open + 2);
    if (close == std::string::npos) break;
    out.append(page, at, open - at);
    const std::string key = page.substr(open + 2, close - open - 2);
    bool filled = false;
    for (const auto& [k, v] : values) {
      if (k != key) continue;
      out += EscapeHtml(v);
      filled = true;
      // The first value wins when a name is given twice.
      break;
    }
    if (!filled) out.append(page, open, close + 2 - open);
    at = close + 2;
  }
  out.append(page, at, std::string::npos);
  return out;
}

}  // namespace backend
