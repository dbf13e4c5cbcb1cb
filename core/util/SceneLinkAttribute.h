#pragma once

#include <string>

namespace ZK {

// Kinds of message the inspector shows beside a field.
enum class InfoMessageType { None = 0, Info = 1, Warning = 2, Error = 3 };

// Inspector mark: gathers the fields that link to scene objects in one
// foldout and flags missing links as errors unless optional. No effect at
// run time.
struct SceneLinkAttribute {
  static constexpr const char* titleSceneLink = "Scene Links ";

  std::string groupTitle = titleSceneLink;
  int order = 0;
  bool expanded = false;
  bool Optional = false;
  std::string ErrorMessage;
  InfoMessageType MessageType = InfoMessageType::Error;

  explicit SceneLinkAttribute(int order_) : order(order_) {}
  SceneLinkAttribute(bool expanded_, int order_) : order(order_), expanded(expanded_) {}
};

}  // namespace ZK
