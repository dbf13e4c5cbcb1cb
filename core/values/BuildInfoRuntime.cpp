/*
 * Looks up the build information asset, keeps it in a static reference, and formats it as one line
 * of system version, device model and commit hash.
 */
#include "core/values/BuildInfoRuntime.h"

#include "core/util/Format.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/platform/SystemInfo.h"

namespace ZK {

namespace {

// The application's built-in resources are the assets loaded at start.
BuildInfoRuntime* LoadBuiltInResource() {
  return engine::AssetDatabase::Main().Find<BuildInfoRuntime>(BuildInfoRuntime::ResourceName);
}

}  // namespace

engine::Ref<BuildInfoRuntime> BuildInfoRuntime::instance;

BuildInfoRuntime* BuildInfoRuntime::Instance() {
  // The lookup repeats while the reference is empty, so a call made before the asset is loaded
  // returns null and a later one can still succeed.
  if (!instance) instance = LoadBuiltInResource();
  return instance.Get();
}

std::string BuildInfoRuntime::BuildInfoString() {
  BuildInfoRuntime* info = Instance();
  return info ? info->GetBuildInfoString() : "N/A";
}

std::string BuildInfoRuntime::GetBuildInfoString() const {
  if (!isDataSet) return "Build info not set.";
  // Hashes of eight characters or fewer are used whole.
  std::string shortHash = gitCommitHash.size() > 8 ? gitCommitHash.substr(0, 8) : gitCommitHash;
  return Format("{0}{1}-{2}-{3}", GetOSString(), GetSDKLevel(), engine::SystemInfo::deviceModel(), shortHash);
}

std::string BuildInfoRuntime::GetSDKLevel() { return engine::SystemInfo::operatingSystemVersion(); }

}  // namespace ZK
