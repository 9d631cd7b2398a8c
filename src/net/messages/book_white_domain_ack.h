#pragma once

#include <string>

// One outside site a writer may link to from a novel: its display name and its domain.
struct BookWhiteDomain_Ack {
  std::string site_nm;
  std::string domain;
};
