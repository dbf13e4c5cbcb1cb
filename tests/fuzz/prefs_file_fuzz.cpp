// libFuzzer target on the preference store's file reading: the input is the
// text of prefs.json. Whatever the store reads from it must save and read
// back to the same file. Built and run by scripts/fuzz.sh.
//
// With FUZZ_SEEDS=DIR set, the target writes seeds (files the store wrote
// itself) into DIR at start-up.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "FuzzSupport.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using engine::PreferenceStore;

const fs::path& Folder() { return fuzz::ScratchFolder(); }

void ClearFolder() {
  std::error_code ec;
  for (const char* name : {PreferenceStore::kFileName, PreferenceStore::kBackupName, PreferenceStore::kTempName}) {
    fs::remove(Folder() / name, ec);
  }
}

// Saves the store with one marker entry changed, so that it writes.
std::string SaveMarked(PreferenceStore& store) {
  store.SetString("\x01marker", "m");
  if (!store.Save()) std::abort();
  return fuzz::ReadFile(Folder() / PreferenceStore::kFileName);
}

void WriteSeeds(const std::string& dir) {
  ClearFolder();
  {
    PreferenceStore store(Folder().string());
    store.SetString("name", "Ann \"the\" rider\n\xC3\xA9");
    store.SetString("", "empty key");
    store.SetInt("coins", 2147483647);
    store.SetInt("debt", -2147483647 - 1);
    store.SetFloat("volume", 0.1f);
    store.SetFloat("max", std::numeric_limits<float>::max());
    store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("inf", -std::numeric_limits<float>::infinity());
    store.SetFloat("zero", -0.0f);
    store.Save();
  }
  fuzz::WriteFile(fs::path(dir) / "prefs.json", fuzz::ReadFile(Folder() / PreferenceStore::kFileName));
  fuzz::WriteFile(fs::path(dir) / "empty-object", "{}");
  fuzz::WriteFile(fs::path(dir) / "odd-forms",
                  R"({"a": {"int": 3000000000}, "b": {"float": 1e39}, "c": {"string": 5}, )"
                  R"("d": [1], "e": {"int": 1, "x": 2}})");
  ClearFolder();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start(WriteSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ClearFolder();
  fuzz::WriteFile(Folder() / PreferenceStore::kFileName, std::string_view(reinterpret_cast<const char*>(data), size));
  PreferenceStore first(Folder().string());
  const std::string written = SaveMarked(first);
  PreferenceStore second(Folder().string());
  if (second.GetString("\x01marker") != "m") std::abort();
  const std::string again = SaveMarked(second);
  if (again != written) {
    std::fprintf(stderr, "the saved preferences read back differently:\n%s\n---\n%s\n", written.c_str(), again.c_str());
    std::abort();
  }
  return 0;
}
