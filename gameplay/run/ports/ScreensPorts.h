#pragma once

#include <string>

namespace flipride {

// A 3D text that shows a localised term, in the current language's font.
// Implemented by a component of the screens' text layer.
class ILocalizedText3D {
 public:
  virtual ~ILocalizedText3D() = default;
  virtual void SetContent(const std::string& term) = 0;
};

}  // namespace flipride
