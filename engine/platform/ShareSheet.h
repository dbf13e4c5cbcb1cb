#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/asset/Fields.h"

namespace engine {

class Image;
class PlatformRecorder;

enum class ShareOutcome { Shared = 0, NotShared = 1, Unknown = 2 };
ENGINE_ENUM_NAMES(ShareOutcome, Shared, NotShared, Unknown)

// The device's share sheet. Here a request is delivered to an outbox of
// our own: each gets a folder "platform/outbox/share-<n>" in the data folder
// holding the image file and "text.txt", and a line in
// "platform/share.jsonl". The outcome comes on the next frame, on the main
// thread: the next scripted one, else the default (Shared); a request whose
// files cannot be written answers NotShared.
class ShareSheet {
 public:
  using Callback = std::function<void(ShareOutcome)>;

  // `fileName` is the image's file name in the outbox; anything that is not
  // a plain file name (a path, "..", empty) is replaced by "Share.png".
  static void Share(const std::string& text, const Image& image, const std::string& fileName, Callback done);

  static void SetDefaultOutcome(ShareOutcome outcome);
  // Outcomes for the next requests, in order.
  static void QueueOutcomes(std::vector<ShareOutcome> outcomes);
  static std::string OutboxPath();
  static PlatformRecorder& recorder();
  static void ResetForTests();
};

}  // namespace engine
