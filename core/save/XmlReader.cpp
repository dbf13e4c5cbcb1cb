#include "core/save/XmlReader.h"

#include "core/save/XmlConvert.h"

namespace ZK::Serialization {

namespace {

constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol |
                                   pugi::parse_wconv_attribute | pugi::parse_fragment | pugi::parse_ws_pcdata |
                                   pugi::parse_doctype;

bool HasDoctype(pugi::xml_node root) {
  for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_doctype) return true;
  }
  return false;
}

}  // namespace

void XmlDocument::Check(const pugi::xml_parse_result& result) const {
  if (!result) {
    throw XmlFormatException(std::string("malformed XML at offset ") + std::to_string(result.offset) + ": " +
                             result.description());
  }
  if (HasDoctype(Root())) throw XmlFormatException("a document type declaration is not accepted");
}

XmlDocument XmlDocument::ParseBuffer(const void* data, std::size_t size) {
  XmlDocument doc;
  doc.Check(doc.doc_->load_buffer(data, size, kParseOptions, pugi::encoding_utf8));
  return doc;
}

XmlDocument XmlDocument::Parse(Bytes&& bytes) {
  XmlDocument doc;
  doc.buffer_ = std::make_unique<Bytes>(std::move(bytes));
  doc.Check(
      doc.doc_->load_buffer_inplace(doc.buffer_->data(), doc.buffer_->size(), kParseOptions, pugi::encoding_utf8));
  return doc;
}

XmlDocument XmlDocument::Parse(std::string_view text) { return ParseBuffer(text.data(), text.size()); }

XmlDocument XmlDocument::Parse(const Bytes& bytes) { return ParseBuffer(bytes.data(), bytes.size()); }

pugi::xml_node XmlReader::NextElement(pugi::xml_node node) {
  node = node.next_sibling();
  while (node && node.type() != pugi::node_element) node = node.next_sibling();
  return node;
}

pugi::xml_node XmlReader::FirstChildElement(pugi::xml_node node) {
  pugi::xml_node child = node.first_child();
  while (child && child.type() != pugi::node_element) child = child.next_sibling();
  return child;
}

XmlReader::XmlReader(pugi::xml_node element) : element_(element), current_(FirstChildElement(element)) {}

void XmlReader::Skip() {
  if (current_) current_ = NextElement(current_);
}

std::string XmlReader::TextOf(pugi::xml_node element) {
  std::string text;
  for (pugi::xml_node n = element.first_child(); n; n = n.next_sibling()) {
    switch (n.type()) {
      case pugi::node_pcdata:
      case pugi::node_cdata:
        text += n.value();
        break;
      case pugi::node_element:
        throw XmlFormatException(std::string("element '") + element.name() + "' holds child elements");
      default:
        break;
    }
  }
  return text;
}

std::string XmlReader::ReadElementContentAsString() const { return TextOf(element_); }

const char* XmlReader::GetAttribute(std::string_view name) const {
  for (pugi::xml_attribute a = element_.first_attribute(); a; a = a.next_attribute()) {
    if (name == a.name()) return a.value();
  }
  return nullptr;
}

}  // namespace ZK::Serialization
