#include <gtest/gtest.h>

#include "core/util/OnCaseChange.h"
#include "core/util/StringCaseUtility.h"

namespace ZK {
namespace {

using Case = StringCaseUtility::StringCases;

TEST(StringCaseUtilityTest, ConvertsEveryCase) {
  struct Row {
    const char* input;
    Case kind;
    const char* expected;
  };
  const Row rows[] = {
      {"hello world", Case::Capitalized, "Hello World"},
      {"hello world", Case::FirstToUpper, "Hello world"},
      {"hello world", Case::aLtErNaTiNg, "HeLlO WoRlD"},
      {"hello-world foo_bar", Case::Capitalized, "Hello-World Foo_bar"},
      {"HELLO 2nd_try", Case::Capitalized, "Hello 2nd_try"},
      {"alternating", Case::aLtErNaTiNg, "AlTeRnAtInG"},
      {"inverse", Case::InVeRsE, "iNvErSe"},
      {"MiXeD Text", Case::lower, "mixed text"},
      {"MiXeD Text", Case::UPPER, "MIXED TEXT"},
      {"hello wORLD it's 3rd-rate", Case::Title, "Hello World It's 3Rd-Rate"},
      {"hello. how are you? fine", Case::Sentences, "Hello. How are you? Fine"},
      {"one. TWO", Case::Sentences, "One. Two"},
      {"Already", Case::FirstToLower, "already"},
      {"élan vital", Case::UPPER, "ÉLAN VITAL"},
      {"ÉCOLE", Case::FirstToLower, "éCOLE"},
      {"keep me", static_cast<Case>(99), "keep me"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(StringCaseUtility::ConvertCase(row.input, row.kind), row.expected)
        << row.input << " as " << static_cast<int>(row.kind);
}

TEST(StringCaseUtilityTest, FirstCharacterAndShortTexts) {
  EXPECT_EQ(StringCaseUtility::FirstCharToLower("A"), "a");
  EXPECT_EQ(StringCaseUtility::FirstCharToUpper("é"), "É");
  EXPECT_EQ(StringCaseUtility::FirstCharToUpper(""), "");
  EXPECT_EQ(StringCaseUtility::FirstCharToUpper("runPlacement"), "RunPlacement");
  EXPECT_EQ(StringCaseUtility::NicifyVariableName("daily reward track"), "Daily Reward Track");
  EXPECT_EQ(StringCaseUtility::ToAlternateCase("abcd", true), "aBcD");
}

TEST(StringCaseUtilityTest, SentencePiecesKeepBlanksAndLineBreaks) {
  const std::pair<const char*, const char*> cases[] = {
      {"a.  b", "A.  B"}, {"a.\nb", "A.\nB"}, {"a.\r\nb", "A.\r\nB"}, {"end.", "End."},
      {"x; \ty", "X; Y"}, {"", ""},           {"   ", "   "},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(StringCaseUtility::ToSentenceCase(input), expected) << input;
}

TEST(StringCaseUtilityTest, CaseChangeEventCarriesTheCase) {
  OnCaseChange onCaseChange;
  Case seen = Case::lower;
  struct Listener {
    Case* seen;
    void On(Case c) { *seen = c; }
  } listener{&seen};
  onCaseChange.AddListener({&listener, &Listener::On});
  onCaseChange.Raise(Case::Title);
  EXPECT_EQ(seen, Case::Title);
}

}  // namespace
}  // namespace ZK
