#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ZK::Serialization {

// A forward-only XML writer: no declaration, no namespaces, an element with
// no content written as "<name />". Compact by default; indented output puts
// each element on its own line with one tab per level.
class XmlWriter {
 public:
  explicit XmlWriter(bool indented = false, std::string prefix = {});

  void WriteStartElement(std::string_view name);
  // Only between WriteStartElement and the element's first content.
  void WriteAttributeString(std::string_view name, std::string_view value);
  void WriteString(std::string_view text);
  void WriteEndElement();
  void WriteElementString(std::string_view name, std::string_view text);

  int Depth() const { return static_cast<int>(open_.size()); }
  const std::string& Text() const { return out_; }
  // The text written so far, leaving the writer empty.
  std::string Release();
  // Room for a text of about `bytes`, so that a large one is not copied as it grows.
  void Reserve(std::size_t bytes) { out_.reserve(bytes); }

 private:
  struct Open {
    std::string name;
    bool hasText = false;
    bool hasElements = false;
  };
  void CloseStartTag();
  static void Escape(std::string& out, std::string_view text, bool attribute);

  std::string out_;
  std::vector<Open> open_;
  bool startTagOpen_ = false;
  bool indented_;
};

}  // namespace ZK::Serialization
