/*
 * Holds the plain data of one user report, from the host's request until the queue copies it into
 * the service's report.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

enum class eUserReportCategory : int32_t { Bug = 0, Error = 1, ServerException = 2, Analysis = 3 };

// A report waiting in the host's queue.
struct UserReportData {
  eUserReportCategory category = eUserReportCategory::Bug;
  std::string summary;
  std::string description;
  // When set, even to an empty map, the description is not sent.
  std::optional<std::map<std::string, std::string>> fields;
  bool isAttachScreenshot = false;
};
