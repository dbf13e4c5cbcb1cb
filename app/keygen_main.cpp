// game-keygen: makes the save store's key1 for a given key2, as the editor's
// key button does. The key is printed on standard output only.

#include <iostream>
#include <string>

#include "core/save/AESEncryption.h"
#include "core/save/ByteEncoding.h"
#include "core/save/SaveKeySettings.h"

namespace {

constexpr const char* kUsage =
    "usage: game-keygen KEY2\n"
    "Prints a new key1 (Base64) for the second save key KEY2 (10 ASCII characters).\n"
    "Use them as GAME_SAVE_KEY1 / GAME_SAVE_KEY2 or as the lines key1=... and key2=...\n"
    "of the save.key file in the data folder.\n";

// Accepts bytes from 0x20 to 0x7F. The casts matter where char is signed: a UTF-8 byte such as
// 0xC3 would be negative there and miss the upper test. An empty string passes, so main rejects
// that case first.
bool IsAscii(const std::string& s) {
  for (const char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80 || static_cast<unsigned char>(c) < 0x20) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  if (argc != 2 || std::string(argv[1]).empty()) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string key2 = argv[1];
  if (!IsAscii(key2)) {
    std::cerr << "game-keygen: KEY2 must be printable ASCII\n";
    return 2;
  }
  // A different length is reported but does not stop the run: the key is still made and the exit
  // code stays 0. Since the text is ASCII by now, size() counts characters as well as bytes.
  if (key2.size() != ZK::SaveSystem::SaveKeySettings::Key2Length) {
    std::cerr << "game-keygen: note: KEY2 has " << key2.size() << " characters; the project uses "
              << ZK::SaveSystem::SaveKeySettings::Key2Length << "\n";
  }
  // Exit code 1 is kept for a failure while making the key; wrong arguments give 2.
  try {
    const ZK::Bytes key = ZK::SaveSystem::AESEncryption::GenerateKey(key2);
    std::cout << ZK::SaveSystem::ByteEncoding::ToBase64(key) << "\n";
  } catch (const std::exception& e) {
    std::cerr << "game-keygen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
