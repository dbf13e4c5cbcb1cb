#pragma once

#include <string>

#include "core/save/Bytes.h"

namespace ZK::SaveSystem {

// Overwrites key material and plaintext before their memory is given back,
// in a way the compiler may not drop.
void SecureWipe(Bytes& bytes);
void SecureWipe(std::string& text);

}  // namespace ZK::SaveSystem
