#pragma once

namespace flipride {

// Plugs gameplay, the audio service, the ad layer and the localisation into
// the ports the presentation toolkit and the core's time texts call through:
// the run's look for floating texts and its camera, the rewarded videos
// watched to the end, the controls' sounds, the banner's space, and the
// translation of time letters; and the toolkit's performance measurement
// into gameplay's (the boot's GPU check). Calling it again changes nothing.
void ConnectPresentationNeighbours();
void DisconnectPresentationNeighbours();

}  // namespace flipride
