#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace backend {

// The HTML pages under fixtures/web/, read once and filled in: every "{{name}}" becomes its value,
// escaped for HTML, so that nothing a request carried can become markup.
class WebPageTemplates {
 public:
  using Values = std::vector<std::pair<std::string, std::string>>;

  // The folder the build was configured with, unless LUMENDECK_FIXTURES names another.
  static std::filesystem::path DefaultFolder();
  explicit WebPageTemplates(std::filesystem::path folder);

  // The page "name.html" filled with values; throws std::runtime_error naming the file when it is
  // missing, so that a missing page shows up in tests at once. A placeholder without a value stays.
  std::string Fill(const std::string& name, const Values& values) const;
  static std::string EscapeHtml(std::string_view text);

 private:
  std::filesystem::path folder_;
  mutable std::mutex mutex_;
  mutable std::map<std::string, std::string> cache_;
};

}  // namespace backend
