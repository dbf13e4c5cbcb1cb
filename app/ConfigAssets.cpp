/*
 * Loads a folder of assets and condenses a failure into one line of text.
 */
#include "app/ConfigAssets.h"

#include "engine/asset/AssetDatabase.h"

namespace flipride {

std::string LoadConfigAssets(const std::filesystem::path& folder) {
  auto& db = engine::AssetDatabase::Main();
  db.SetLogLoadErrors(false);
  const bool loaded = db.LoadFolder(folder);
  // Switched back on before the result is examined, so both outcomes leave logging enabled.
  db.SetLogLoadErrors(true);
  if (loaded) return {};
  const std::string line = db.FailureLine();
  return line.empty() ? "game: the assets in " + folder.string() + " could not be loaded" : "game: " + line;
}

}  // namespace flipride
