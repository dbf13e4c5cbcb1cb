#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save/AESEncryption.h"
#include "core/save/Bytes.h"

namespace ZK::SaveSystem {

// The layers of a stored save value, from the outside in; JSON is the text
// inside a record that keeps its state as JSON rather than XML.
enum class SaveLayer { Base64, AES, Gzip, XML, JSON };

// "Base64", "AES", "gzip", "XML" or "JSON".
const char* SaveLayerName(SaveLayer layer);

// Where reading a stored value stopped. It describes the fault only, never
// any of the value's content, so that it can go into a log line.
struct SaveReadError {
  SaveLayer layer = SaveLayer::Base64;
  std::string reason;

  // "<layer> layer: <reason>".
  std::string Text() const;
};

// The one walk through the layers of a stored value, shared by the store's
// load, the import check and the save tools.
class SaveLayers {
 public:
  // The XML bytes inside a stored text: Base64, then the cipher when one is
  // given, then gzip when compressed. Absent at the first layer that does not
  // decode; error, when given, says which.
  static std::optional<Bytes> Unwrap(std::string_view text, bool compressed, const AesCipher* cipher,
                                     SaveReadError* error);
  // The same below the Base64 layer.
  static std::optional<Bytes> Unwrap(Bytes bytes, bool compressed, const AesCipher* cipher, SaveReadError* error);

  // Records a failure in error (when given); always false, for the callers'
  // return statements.
  static bool Fail(SaveReadError* error, SaveLayer layer, std::string reason);
};

}  // namespace ZK::SaveSystem
