/*
 * Zeroes a buffer in place through OpenSSL's cleanse, keeping its length and skipping empty ones.
 */
#include "core/save/SecureWipe.h"

#include <openssl/crypto.h>

namespace ZK::SaveSystem {

void SecureWipe(Bytes& bytes) {
  if (!bytes.empty()) OPENSSL_cleanse(bytes.data(), bytes.size());
}

void SecureWipe(std::string& text) {
  if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
}

}  // namespace ZK::SaveSystem
