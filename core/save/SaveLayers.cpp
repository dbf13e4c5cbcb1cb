/*
 * Peels a stored save value down to its XML bytes. The text form undoes Base64 and hands the bytes
 * to the byte form, which decrypts when a cipher is given and then unzips when the value is
 * compressed. Exceptions from the cipher or gzip end here and come back as an absent result, with
 * the layer and the reason put into error.
 */
#include "core/save/SaveLayers.h"

#include <exception>

#include "core/save/ByteEncoding.h"
#include "core/save/ZipUtility.h"

namespace ZK::SaveSystem {

const char* SaveLayerName(SaveLayer layer) {
  switch (layer) {
    case SaveLayer::Base64:
      return "Base64";
    case SaveLayer::AES:
      return "AES";
    case SaveLayer::Gzip:
      return "gzip";
    case SaveLayer::XML:
      return "XML";
    case SaveLayer::JSON:
      return "JSON";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "unknown";
}

std::string SaveReadError::Text() const { return std::string(SaveLayerName(layer)) + " layer: " + reason; }

bool SaveLayers::Fail(SaveReadError* error, SaveLayer layer, std::string reason) {
  if (error) *error = SaveReadError{layer, std::move(reason)};
  return false;
}

std::optional<Bytes> SaveLayers::Unwrap(std::string_view text, bool compressed, const AesCipher* cipher,
                                        SaveReadError* error) {
  Bytes bytes;
  if (text.empty()) {
    Fail(error, SaveLayer::Base64, "the value is empty");
    return std::nullopt;
  }
  if (!ByteEncoding::TryFromBase64(text, bytes)) {
    Fail(error, SaveLayer::Base64, "the value is not Base64 text (or exceeds the size limit)");
    return std::nullopt;
  }
  return Unwrap(std::move(bytes), compressed, cipher, error);
}

// The cipher's and gzip's own failure texts name the fault (length, padding,
// checksum, truncation) and hold none of the data.
std::optional<Bytes> SaveLayers::Unwrap(Bytes bytes, bool compressed, const AesCipher* cipher, SaveReadError* error) {
  // A null cipher skips decryption and is no failure; a caller that expects encryption has to
  // check for it.
  if (cipher) {
    try {
      bytes = AESEncryption::Decrypt(bytes, cipher);
    } catch (const std::exception& e) {
      Fail(error, SaveLayer::AES, e.what());
      return std::nullopt;
    }
  }
  if (!compressed) return bytes;
  try {
    // Local to the try block, so output unzipped before a failure is dropped and not returned.
    Bytes xml;
    ZipUtility::UnzipStream(xml, bytes);
    return xml;
  } catch (const std::exception& e) {
    Fail(error, SaveLayer::Gzip, e.what());
    return std::nullopt;
  }
}

}  // namespace ZK::SaveSystem
