#pragma once

namespace flipride {

// Gameplay's floating texts (compliments, perfect-landing markers) are the
// presentation toolkit's pooled floaters. Calling it again changes nothing.
void ConnectFloatingTexts();
void DisconnectFloatingTexts();

}  // namespace flipride
