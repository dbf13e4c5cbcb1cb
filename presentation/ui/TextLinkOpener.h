#pragma once

#include <string>

#include "engine/asset/Fields.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace flipride {

// Opens the link of a rich text under a tap (screen space, no camera) as an
// address. Only http and https addresses are opened, and they go to the
// platform's opener as they are (never through a shell); anything else is
// refused with a log line.
class TextLinkOpener : public engine::UIBehaviour, public engine::IPointerClickHandler {
 public:
  static constexpr const char* kLogCategory = "TextLinkOpener";

  template <class V>
  void Fields(V&) {}

  void OnPointerClick(engine::PointerEventData& eventData) override;
  // Whether the address may be opened: http or https, with a host, and no
  // spaces or control characters.
  static bool IsOpenableLink(const std::string& url);
};

}  // namespace flipride
