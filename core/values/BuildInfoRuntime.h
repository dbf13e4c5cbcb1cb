#pragma once

#include <string>

#include "engine/asset/Asset.h"
#include "engine/object/Ref.h"

namespace ZK {

// Build date, commit and branch, written by the build pipeline into the
// built-in asset "BuildInfoRuntime".
class BuildInfoRuntime : public engine::Asset {
 public:
  static constexpr const char* LOG_CATEGORY = "BuildInfo";
  static constexpr const char* NOT_AVAILABLE = "(NA)";
  static constexpr const char* ResourceName = "BuildInfoRuntime";

  std::string buildDate;
  std::string gitCommitHash;
  std::string currentBranch;
  bool isDataSet = false;

  const std::string& BuildDate() const { return buildDate; }
  const std::string& GitCommitHash() const { return gitCommitHash; }
  const std::string& CurrentBranch() const { return currentBranch; }
  bool IsDataSet() const { return isDataSet; }

  // The built-in asset, looked up again whenever the held one is gone;
  // null when the build has none.
  static BuildInfoRuntime* Instance();
  // "N/A" without an instance, else GetBuildInfoString().
  static std::string BuildInfoString();
  // "Build info not set." until the pipeline filled the asset; else the
  // OS letter and release, the device model and the short commit hash.
  std::string GetBuildInfoString() const;
  static std::string GetOSString() { return "A"; }
  // The operating system's release text.
  static std::string GetSDKLevel();

  template <class V>
  void Fields(V& v) {
    v("buildDate", buildDate);
    v("gitCommitHash", gitCommitHash);
    v("currentBranch", currentBranch);
    v("isDataSet", isDataSet);
  }

 private:
  static engine::Ref<BuildInfoRuntime> instance;
};

}  // namespace ZK
