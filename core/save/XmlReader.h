#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "core/save/Bytes.h"

namespace ZK::Serialization {

// A parsed XML text that may hold several top-level elements. Documents with
// a document type declaration are refused, so no entity is ever defined or
// expanded.
class XmlDocument {
 public:
  // Throws XmlFormatException for malformed XML.
  static XmlDocument Parse(std::string_view text);
  static XmlDocument Parse(const Bytes& bytes);
  // Parses in the buffer itself, which the document keeps.
  static XmlDocument Parse(Bytes&& bytes);

  pugi::xml_node Root() const { return doc_->root(); }
  pugi::xml_document& Document() { return *doc_; }

 private:
  static XmlDocument ParseBuffer(const void* data, std::size_t size);
  void Check(const pugi::xml_parse_result& result) const;
  std::unique_ptr<pugi::xml_document> doc_ = std::make_unique<pugi::xml_document>();
  std::unique_ptr<Bytes> buffer_;
};

// Reads one element: its name, attributes and text, and walks its child
// elements one at a time (white space, comments and processing instructions
// between them are passed over).
class XmlReader {
 public:
  explicit XmlReader(pugi::xml_node element);

  pugi::xml_node Node() const { return element_; }
  std::string_view Name() const { return element_.name(); }
  // No content at all: "<a />" or "<a></a>".
  bool IsEmptyElement() const { return !element_.first_child(); }
  // The element's text; an element with child elements is a format error.
  std::string ReadElementContentAsString() const;
  // Absent attribute: nullptr.
  const char* GetAttribute(std::string_view name) const;

  // The current child element; empty after the last one.
  pugi::xml_node Current() const { return current_; }
  bool AtEnd() const { return !current_; }
  bool IsStartElement(std::string_view name) const { return current_ && Name(current_) == name; }
  // Moves to the next child element.
  void Skip();
  // A reader over the current child element.
  XmlReader ReadSubtree() const { return XmlReader(current_); }

  static std::string_view Name(pugi::xml_node node) { return node.name(); }
  static std::string TextOf(pugi::xml_node element);
  static pugi::xml_node NextElement(pugi::xml_node node);
  static pugi::xml_node FirstChildElement(pugi::xml_node node);

 private:
  pugi::xml_node element_;
  pugi::xml_node current_;
};

}  // namespace ZK::Serialization
