/*
 * Turns a tap on a text into an opened web address: the tap position picks a link, the link's id
 * is taken as the address, and a filter on its form decides whether it goes to the platform.
 */
#include "presentation/ui/TextLinkOpener.h"

#include <algorithm>
#include <cctype>

#include "core/log/DevLog.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"

namespace flipride {

namespace {

// Only the characters of `s` are lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
  if (s.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), s.begin(),
                    [](char p, char c) { return std::tolower(static_cast<unsigned char>(c)) == p; });
}

}  // namespace

bool TextLinkOpener::IsOpenableLink(const std::string& url) {
  size_t rest = 0;
  if (StartsWithNoCase(url, "https://")) {
    rest = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    rest = 7;
  } else {
    return false;
  }
  if (url.size() <= rest || url[rest] == '/') return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    // Where char is signed, bytes above 0x7F would be negative and count as control characters
    // without this cast.
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
  });
}

void TextLinkOpener::OnPointerClick(engine::PointerEventData& eventData) {
  const engine::Text* text = gameObject()->GetComponent<engine::Text>();
  if (text == nullptr) return;
  const int index = text->FindIntersectingLink(eventData.position, nullptr);
  if (index < 0) return;
  const std::string& url = text->layout().links[static_cast<size_t>(index)].id;
  if (!IsOpenableLink(url)) {
    ZK::DevLog::LogWarning(kLogCategory, "Refused to open a link that is not an http or https address: " + url);
    return;
  }
  engine::Application::OpenURL(url);
}

}  // namespace flipride
