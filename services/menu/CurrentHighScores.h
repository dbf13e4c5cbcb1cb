#pragma once

namespace flipride {

struct HighScores;

// The current world's endless high scores through the scene's settings
// root; null while no settings root or no endless save is there.
HighScores* CurrentWorldHighScores();

}  // namespace flipride
