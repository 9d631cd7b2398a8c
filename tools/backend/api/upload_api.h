#pragma once

#include <functional>

#include "backend/server/route_table.h"
#include "backend/stores/account_store.h"
#include "backend/stores/upload_store.h"

namespace backend {

// "imgstore" and the pictures it stored, served under the image base address.
class UploadApi {
 public:
  explicit UploadApi(AccountStore& accounts);
  void Register(RouteTable& routes);
  // What serves a picture under the image base that nobody uploaded: the sample pictures the data names.
  void SetSamplePictures(std::function<Reply(const RecordedRequest&)> serve) { samples_ = std::move(serve); }

 private:
  Reply Store(const RecordedRequest& request);
  Reply Serve(const RecordedRequest& request) const;

  AccountStore& accounts_;
  UploadStore files_;
  std::function<Reply(const RecordedRequest&)> samples_;
};

}  // namespace backend
