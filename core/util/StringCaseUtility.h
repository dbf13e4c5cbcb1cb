#pragma once

#include <cstdint>
#include <string>

#include "engine/asset/Fields.h"

namespace ZK {

// Case conversions of UTF-8 texts with the current locale's case mapping
// (the environment's, or C.UTF-8 when that one is not UTF-8).
class StringCaseUtility {
 public:
  enum class StringCases : std::int32_t {
    lower = 0,
    UPPER = 1,
    Capitalized = 2,
    Title = 3,
    aLtErNaTiNg = 4,
    InVeRsE = 5,
    Sentences = 6,
    FirstToUpper = 7,
    FirstToLower = 8,
  };

  static std::string ConvertCase(const std::string& s, StringCases stringCase);

  static std::string ToLower(const std::string& s);
  static std::string ToUpper(const std::string& s);
  // Lower-cased, then every word character (letter, digit, underscore)
  // after a word boundary upper-cased: "hello-world foo_bar" gives
  // "Hello-World Foo_bar".
  static std::string Capitalize(const std::string& s);
  // Title casing of the lower-cased text: the first letter of each word
  // upper-cased.
  static std::string ToTitleCase(const std::string& s);

  // Texts shorter than two characters are mapped whole.
  static std::string FirstCharToUpper(const std::string& s);
  static std::string FirstCharToLower(const std::string& s);
  // "hello. how are you? fine" gives "Hello. How are you? Fine".
  static std::string ToSentenceCase(const std::string& text);
  // Character i is lower-cased when exactly one of (i is odd, flip) holds.
  static std::string ToAlternateCase(const std::string& s, bool flip);
  static std::string NicifyVariableName(const std::string& name) { return ConvertCase(name, StringCases::Title); }

  ENGINE_MEMBER_ENUM_NAMES(StringCases, lower, UPPER, Capitalized, Title, aLtErNaTiNg, InVeRsE, Sentences, FirstToUpper,
                           FirstToLower)
};

}  // namespace ZK
