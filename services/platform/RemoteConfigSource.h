#pragma once

#include <optional>
#include <string>

#include "engine/platform/CancellationToken.h"
#include "engine/platform/Tasks.h"
#include "services/platform/PlatformSettings.h"

namespace flipride {

// Where the product-analytics stand-in takes its remote configurations
// from: a file in the data folder, or an http(s) address fetched with a
// time-out on a worker thread. Either way the content must be one JSON
// object of text values; anything else is a failed read that says what was
// wrong. Main thread only (the fetch itself runs on a worker).
class RemoteConfigSource {
 public:
  // Content larger than this is refused.
  static constexpr std::size_t MAX_CONTENT_BYTES = 1 << 20;

  struct Result {
    bool ok = false;
    // Nothing to read (no file, no address): not an error.
    bool missing = false;
    std::string content;
    std::string error;
    // The file's path or the address.
    std::string origin;
  };

  ~RemoteConfigSource();

  void Configure(const ProductAnalyticsStandInSettings& settings);
  // Starts a read; a file is read at once, an address is fetched in the
  // background. A read already running is left to finish.
  void Start();
  // Drops a fetch under way (cancelled) and an answer not yet taken.
  void Reset();
  bool busy() const { return fetch_.valid() && !fetch_.IsCompleted(); }
  // The finished read, handed out once.
  std::optional<Result> Take();

  // Empty when the text is one JSON object of text values, else what is wrong.
  static std::string CheckContent(const std::string& text);
  // Whether this build can fetch from an address at all.
  static bool CanFetch();

 private:
  Result ReadFile() const;
  void StartFetch();

  ProductAnalyticsStandInSettings settings_;
  engine::Task<Result> fetch_;
  engine::CancellationTokenSource cancel_;
  std::optional<Result> finished_;
};

}  // namespace flipride
