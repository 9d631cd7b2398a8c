#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"
#include "platform/json/message_fields.h"

// The app configuration, published once per app version on the content storage: the backend of every
// server target, the version and maintenance gates, a few switches and the content-storage addresses.
struct ServerInfo : msg::Record {
  std::string server_address;
  std::string qa_server_address;
  std::string test_server_address;
  std::string local_server_address;
  std::string temp_server_address;
  std::string pc_server_address;
  std::string pc_qa_server_address;
  std::string server;
  bool usePayPal = false;
  bool use_ardeo_dev_server = false;
  LD_FIELDS(msg::Record, server_address, qa_server_address, test_server_address, local_server_address,
            temp_server_address, pc_server_address, pc_qa_server_address, server, usePayPal, use_ardeo_dev_server)
};

struct VersionCheck : msg::Record {
  int32_t asset_version = 0;
  bool force_update = false;
  std::string aos_version;
  std::string ios_version;
  std::string aos_link;
  std::string ios_link;
  bool ispm = false;
  std::string pm_period;
  std::string pm_desc;
  // Absent and empty are different: without a list maintenance lets everyone through.
  std::vector<std::string> white_list;
  bool has_white_list = false;
  bool use_toss = false;
  bool show_fps = false;
  bool use_guest_login = false;
  int32_t editor_code = 0;
  int32_t editor_version = 0;

  void VisitFields(msg::FieldVisitor& visitor) override {
    msg::Record::VisitFields(visitor);
    LD_PP_FOR_EACH(LD_MSG_VISIT_ONE, asset_version, force_update, aos_version, ios_version, aos_link, ios_link, ispm,
                   pm_period, pm_desc)
    msg::VisitNoted(visitor, "white_list", white_list, has_white_list);
    LD_PP_FOR_EACH(LD_MSG_VISIT_ONE, use_toss, show_fps, use_guest_login, editor_code, editor_version)
  }
};

struct CdnCheck : msg::Record {
  std::string asset_cdn_url;
  std::string cdn_img_url;
  std::string cdn_mov_url;
  LD_FIELDS(msg::Record, asset_cdn_url, cdn_img_url, cdn_mov_url)
};

struct AppConfigRead;

class AppConfig : public msg::Record {
 public:
  ServerInfo server_info;
  VersionCheck version_check;
  CdnCheck cdn_check;
  // Whether the document held these members: the start-up cannot go on without them.
  bool has_version_check = false;
  bool has_cdn_check = false;

  void VisitFields(msg::FieldVisitor& visitor) override {
    msg::Record::VisitFields(visitor);
    msg::Visit(visitor, "server_info", server_info);
    msg::VisitNoted(visitor, "version_check", version_check, has_version_check);
    msg::VisitNoted(visitor, "cdn_check", cdn_check, has_cdn_check);
  }

  // The server target and backend address that server_info.server picks (a word not in the table picks Live).
  struct ServerChoice {
    int32_t target = 2;
    std::string address;
  };
  ServerChoice SelectServer() const;

  // Reads a configuration document; an error when it cannot be mapped onto the record.
  static platform::Result<AppConfigRead> Parse(std::string_view text);
};

// What a configuration document gave: the record, and whether the members the start-up needs were there.
struct AppConfigRead {
  AppConfig config;
  bool hasCdnCheck = false;
  bool hasVersionCheck = false;
};
