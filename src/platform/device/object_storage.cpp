#include "platform/device/object_storage.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxKeyBytes = 1024;
// Puts are written here first and then renamed into place, so a reader never sees half an object. Bucket names
// cannot begin with ".", so no bucket can be this folder.
constexpr const char* kStagingFolder = ".staging";

bool IsLowerAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

template <class A>
A Refusal(std::string why) {
  A a;
  a.status = StorageAnswer::Status::Refused;
  a.error = std::move(why);
  return a;
}

template <class A>
A Failure(std::string why) {
  A a;
  a.status = StorageAnswer::Status::Failed;
  a.error = std::move(why);
  return a;
}

template <class A>
A Success() {
  A a;
  a.status = StorageAnswer::Status::Ok;
  return a;
}

// Why the bucket and key cannot name an object, or nothing.
std::optional<std::string> CheckObjectName(std::string_view bucket, std::string_view key) {
  if (auto why = CheckBucketName(bucket)) return why;
  return CheckObjectKey(key);
}

// Whether path, with every link on the way followed, still lies inside folder.
bool StaysInside(const fs::path& folder, const fs::path& path) {
  std::error_code ec;
  const fs::path base = fs::weakly_canonical(folder, ec);
  if (ec) return false;
  const fs::path target = fs::weakly_canonical(path, ec);
  if (ec) return false;
  const fs::path rel = target.lexically_relative(base);
  return !rel.empty() && rel != "." && *rel.begin() != "..";
}

}  // namespace

std::optional<std::string> CheckObjectKey(std::string_view key) {
  if (key.empty()) return "an object key is empty";
  if (key.size() > kMaxKeyBytes) return "an object key is longer than 1024 bytes";
  if (key.front() == '/') return "an object key is absolute";
  if (key.find('\\') != std::string_view::npos) return "an object key holds a backslash";
  if (key.find('\0') != std::string_view::npos) return "an object key holds a NUL character";
  size_t start = 0;
  for (;;) {
    const size_t end = key.find('/', start);
    const std::string_view segment = key.substr(start, end == std::string_view::npos ? end : end - start);
    if (segment.empty()) return "an object key has an empty segment";
    if (segment == "." || segment == "..") return "an object key has a \".\" or \"..\" segment";
    if (end == std::string_view::npos) return std::nullopt;
    start = end + 1;
  }
}

std::optional<std::string> CheckBucketName(std::string_view bucket) {
  if (bucket.size() < 3 || bucket.size() > 63) return "a bucket name must have 3 to 63 characters";
  if (!IsLowerAlnum(bucket.front()) || !IsLowerAlnum(bucket.back()))
    return "a bucket name must begin and end with a lower-case letter or a digit";
  for (char c : bucket)
    if (!IsLowerAlnum(c) && c != '.' && c != '-') return "a bucket name holds a character other than a-z, 0-9, . and -";
  return std::nullopt;
}

// ---- LocalObjectStorage

LocalObjectStorage::LocalObjectStorage(fs::path root, StorageCredentials credentials, std::string region)
    : root_(std::move(root)), credentials_(std::move(credentials)), region_(std::move(region)) {}

std::optional<std::string> LocalObjectStorage::Unavailable() const {
  if (root_.empty()) return "the object storage has no folder";
  if (credentials_.identityPoolId.empty()) return "the object storage has no identity pool";
  return std::nullopt;
}

Task<StorageAnswer> LocalObjectStorage::PutObject(const std::string& bucket, const std::string& key,
                                                  std::string bytes) {
  return Task<StorageAnswer>::FromResult(Put(bucket, key, bytes));
}

Task<ObjectAnswer> LocalObjectStorage::GetObject(const std::string& bucket, const std::string& key) {
  return Task<ObjectAnswer>::FromResult(Get(bucket, key));
}

Task<ListAnswer> LocalObjectStorage::ListObjects(const std::string& bucket, const std::string& prefix) {
  return Task<ListAnswer>::FromResult(List(bucket, prefix));
}

Task<ListAnswer> LocalObjectStorage::ListBuckets() { return Task<ListAnswer>::FromResult(Buckets()); }

StorageAnswer LocalObjectStorage::Put(const std::string& bucket, const std::string& key, const std::string& bytes) {
  if (auto why = Unavailable()) return Failure<StorageAnswer>(*why);
  if (auto why = CheckObjectName(bucket, key)) return Refusal<StorageAnswer>(*why);
  const fs::path folder = root_ / bucket;
  const fs::path path = folder / key;
  if (!StaysInside(folder, path)) return Refusal<StorageAnswer>("the key leads out of its bucket");
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) return Failure<StorageAnswer>("cannot make the object's folder: " + ec.message());
  const fs::path staging = root_ / kStagingFolder;
  fs::create_directories(staging, ec);
  if (ec) return Failure<StorageAnswer>("cannot make the staging folder: " + ec.message());
  const fs::path temp = staging / ("put-" + std::to_string(::getpid()) + "-" + std::to_string(nextStaging_++));
  std::ofstream out(temp, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (out) fs::rename(temp, path, ec);
  if (!out || ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return Failure<StorageAnswer>(ec ? "cannot store the object: " + ec.message() : "cannot write the object");
  }
  return Success<StorageAnswer>();
}

ObjectAnswer LocalObjectStorage::Get(const std::string& bucket, const std::string& key) const {
  if (auto why = Unavailable()) return Failure<ObjectAnswer>(*why);
  if (auto why = CheckObjectName(bucket, key)) return Refusal<ObjectAnswer>(*why);
  const fs::path folder = root_ / bucket;
  const fs::path path = folder / key;
  if (!StaysInside(folder, path)) return Refusal<ObjectAnswer>("the key leads out of its bucket");
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return Failure<ObjectAnswer>("no such object");
  std::ifstream in(path, std::ios::binary);
  std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) return Failure<ObjectAnswer>("cannot read the object");
  auto answer = Success<ObjectAnswer>();
  answer.body = std::move(body);
  return answer;
}

ListAnswer LocalObjectStorage::List(const std::string& bucket, const std::string& prefix) const {
  if (auto why = Unavailable()) return Failure<ListAnswer>(*why);
  if (auto why = CheckBucketName(bucket)) return Refusal<ListAnswer>(*why);
  auto answer = Success<ListAnswer>();
  const fs::path folder = root_ / bucket;
  std::error_code ec;
  // A bucket nothing was put into yet has no folder: it is empty.
  if (!fs::is_directory(folder, ec)) return answer;
  // Links are not followed, so a listing shows only what lies in the bucket's own folder.
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    if (it->is_symlink(ec) || !it->is_regular_file(ec)) continue;
    std::string key = it->path().lexically_relative(folder).generic_string();
    if (CheckObjectKey(key) || !key.starts_with(prefix)) continue;
    answer.names.push_back(std::move(key));
  }
  if (ec) return Failure<ListAnswer>("cannot list the bucket: " + ec.message());
  std::sort(answer.names.begin(), answer.names.end());
  return answer;
}

ListAnswer LocalObjectStorage::Buckets() const {
  if (auto why = Unavailable()) return Failure<ListAnswer>(*why);
  auto answer = Success<ListAnswer>();
  std::error_code ec;
  if (!fs::is_directory(root_, ec)) return answer;
  for (fs::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (!it->is_symlink(ec) && it->is_directory(ec) && !CheckBucketName(name)) answer.names.push_back(std::move(name));
  }
  if (ec) return Failure<ListAnswer>("cannot list the buckets: " + ec.message());
  std::sort(answer.names.begin(), answer.names.end());
  return answer;
}

// ---- ScriptedObjectStorage

ScriptedObjectStorage::~ScriptedObjectStorage() {
  auto held = std::move(held_);
  held_.clear();
  for (auto& h : held) h.fail();
}

void ScriptedObjectStorage::Answer(Held held) {
  if (holdAnswers) {
    held_.push_back(std::move(held));
    return;
  }
  held.answer();
}

bool ScriptedObjectStorage::AnswerNext() {
  if (held_.empty()) return false;
  Held next = std::move(held_.front());
  held_.pop_front();
  next.answer();
  return true;
}

Task<StorageAnswer> ScriptedObjectStorage::PutObject(const std::string& bucket, const std::string& key,
                                                     std::string bytes) {
  requests_.push_back({Request::Kind::Put, bucket, key});
  TaskSource<StorageAnswer> source;
  auto fail = [source] { source.SetResult(Failure<StorageAnswer>("the scripted store was closed")); };
  if (auto why = CheckObjectName(bucket, key)) {
    Answer({[source, why = *why] { source.SetResult(Refusal<StorageAnswer>(why)); }, fail});
  } else if (failPuts > 0) {
    --failPuts;
    Answer({[source] { source.SetResult(Failure<StorageAnswer>("scripted put failure")); }, fail});
  } else {
    Answer({[this, source, bucket, key, bytes = std::move(bytes)] {
              objects[{bucket, key}] = bytes;
              source.SetResult(Success<StorageAnswer>());
            },
            fail});
  }
  return source.GetTask();
}

Task<ObjectAnswer> ScriptedObjectStorage::GetObject(const std::string& bucket, const std::string& key) {
  requests_.push_back({Request::Kind::Get, bucket, key});
  TaskSource<ObjectAnswer> source;
  auto fail = [source] { source.SetResult(Failure<ObjectAnswer>("the scripted store was closed")); };
  if (auto why = CheckObjectName(bucket, key)) {
    Answer({[source, why = *why] { source.SetResult(Refusal<ObjectAnswer>(why)); }, fail});
  } else {
    Answer({[this, source, bucket, key] {
              auto it = objects.find({bucket, key});
              if (it == objects.end()) return source.SetResult(Failure<ObjectAnswer>("no such object"));
              auto answer = Success<ObjectAnswer>();
              answer.body = it->second;
              source.SetResult(std::move(answer));
            },
            fail});
  }
  return source.GetTask();
}

Task<ListAnswer> ScriptedObjectStorage::ListObjects(const std::string& bucket, const std::string& prefix) {
  requests_.push_back({Request::Kind::List, bucket, prefix});
  TaskSource<ListAnswer> source;
  auto fail = [source] { source.SetResult(Failure<ListAnswer>("the scripted store was closed")); };
  if (auto why = CheckBucketName(bucket)) {
    Answer({[source, why = *why] { source.SetResult(Refusal<ListAnswer>(why)); }, fail});
  } else {
    Answer({[this, source, bucket, prefix] {
              auto answer = Success<ListAnswer>();
              for (const auto& [name, bytes] : objects)
                if (name.first == bucket && name.second.starts_with(prefix)) answer.names.push_back(name.second);
              source.SetResult(std::move(answer));
            },
            fail});
  }
  return source.GetTask();
}

Task<ListAnswer> ScriptedObjectStorage::ListBuckets() {
  requests_.push_back({Request::Kind::ListBuckets, "", ""});
  TaskSource<ListAnswer> source;
  Answer({[this, source] {
            auto answer = Success<ListAnswer>();
            answer.names = buckets;
            source.SetResult(std::move(answer));
          },
          [source] { source.SetResult(Failure<ListAnswer>("the scripted store was closed")); }});
  return source.GetTask();
}

}  // namespace platform
