/*
 * Delegates the visual settings to WorldVisualSettings, so a level stores none itself.
 */
#include "gameplay/levels/LevelModeSettings.h"

#include "gameplay/worlds/WorldSettings.h"

namespace flipride {

ModeVisualSettings* LevelModeSettings::VisualSettings() const { return WorldVisualSettings(); }

}  // namespace flipride
