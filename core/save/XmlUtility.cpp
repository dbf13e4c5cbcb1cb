/*
 * Packs parsed documents into Base64 and back, and looks up or edits their nodes by XPath. The
 * XPath helpers all go through Select, which makes an unusable path an absent result instead of an
 * exception. The nodes they return are handles into the document, so they are valid only while it
 * lives, and an edit through them changes the document even though it is passed as const.
 */
#include "core/save/XmlUtility.h"

#include "core/save/ByteEncoding.h"
#include "core/save/SaveErrors.h"
#include "core/save/SaveLayers.h"
#include "core/save/SerializationLog.h"
#include "core/save/XmlConvert.h"
#include "core/save/ZipUtility.h"

namespace ZK::Serialization {

namespace {

// Appends because pugixml may deliver the output in several pieces.
struct StringSink : pugi::xml_writer {
  std::string text;
  void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
};

// An empty prefix matches any text, so an empty search value in the attribute helpers below
// accepts the first attribute value with the right name. A text shorter than the prefix never
// matches.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Absent for a path that does not parse and for an expression that yields no node set, such as
// count(//a). A valid path without matches gives an empty set instead.
std::optional<pugi::xpath_node_set> Select(const XmlDocument& xml, const std::string& path) {
  try {
    return xml.Root().select_nodes(path.c_str());
  } catch (const pugi::xpath_exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<DateTime> XmlUtility::GetDateTime(pugi::xml_node element) {
  if (!element || element.type() != pugi::node_element) return std::nullopt;
  // Trimmed first, so an element holding only white space counts as empty.
  const std::string text(XmlConvert::Trim(element.text().get()));
  DateTime value;
  if (text.empty() || !DateTime::TryParse(text, value)) return std::nullopt;
  return value;
}

// Walks depth first without recursion: first child, else next sibling, else the next sibling of
// the closest ancestor that has one. In <a><b/></a><c/>, b leads up to a and on to c; after c the
// climb reaches root and the result is empty. The comparison with root keeps the walk inside that
// subtree.
pugi::xml_node XmlUtility::NextInDocumentOrder(pugi::xml_node node, pugi::xml_node root) {
  if (pugi::xml_node child = node.first_child()) return child;
  while (node && node != root) {
    if (pugi::xml_node next = node.next_sibling()) return next;
    node = node.parent();
  }
  return {};
}

std::string XmlUtility::DocumentToString(const XmlDocument& document) {
  StringSink sink;
  document.Root().print(sink, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return sink.text;
}

std::optional<std::string> XmlUtility::XMLToBase64Array(const XmlDocument& document, bool compress,
                                                        const SaveSystem::AesCipher* encryption) {
  try {
    const std::string xml = std::string(BOM) + DocumentToString(document);
    Bytes bytes(xml.begin(), xml.end());
    // Compression has to come before the cipher, since encrypted bytes hardly shrink.
    // XMLFromBase64 depends on this order when it unwraps the layers.
    SaveSystem::ZipUtility::HandleCompression(compress, bytes);
    SaveSystem::AESEncryption::EncryptStream(bytes, encryption);
    return SaveSystem::ByteEncoding::ToBase64(bytes);
  } catch (const std::exception& e) {
    SerializationLog::Exception(LOG_CATEGORY, e);
    return std::nullopt;
  }
}

std::optional<XmlDocument> XmlUtility::XMLFromBase64(std::string_view text, bool compressed,
                                                     const SaveSystem::AesCipher* encryption) {
  if (text.empty()) return std::nullopt;
  // Stands outside the try, so a decoding exception reaches the caller, while a parse failure
  // further down becomes an absent result.
  Bytes raw = SaveSystem::ByteEncoding::FromBase64(text);
  std::optional<Bytes> xml = SaveSystem::SaveLayers::Unwrap(std::move(raw), compressed, encryption, nullptr);
  if (!xml) return std::nullopt;
  try {
    XmlDocument doc = XmlDocument::Parse(std::move(*xml));
    // A document holds an element; bytes that only parse as stray text
    // (the wrong layers) are no document.
    if (!XmlReader::FirstChildElement(doc.Root())) return std::nullopt;
    return doc;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::vector<pugi::xml_node>> XmlUtility::FindNodes(const XmlDocument& xml, const std::string& pathList) {
  auto set = Select(xml, pathList);
  if (!set) return std::nullopt;
  std::vector<pugi::xml_node> nodes;
  for (const pugi::xpath_node& n : *set) {
    // An XPath match can be an attribute, for which node() is empty. Those are dropped, so "//@id"
    // gives an empty list, not an absent one.
    if (n.node()) nodes.push_back(n.node());
  }
  return nodes;
}

std::optional<pugi::xml_node> XmlUtility::FindNode(const XmlDocument& xml, const std::string& pathNode) {
  auto set = Select(xml, pathNode);
  if (!set || set->empty()) return std::nullopt;
  // The first match in document order. If that is an attribute, the result is absent even when
  // later matches are elements.
  const pugi::xml_node node = set->first().node();
  if (!node) return std::nullopt;
  return node;
}

bool XmlUtility::ReplaceValueInAttribute(pugi::xml_node node, const std::string& attributeName,
                                         const std::string& replaceSignature, const std::string& newValue) {
  bool replaced = false;
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
    if (attributeName == a.name() && StartsWith(a.value(), replaceSignature)) {
      // The whole value is replaced, not just the matched prefix: "id_12" with signature "id_" and
      // new value "x" becomes "x".
      a.set_value(newValue.c_str());
      replaced = true;
    }
  }
  return replaced;
}

bool XmlUtility::ReplaceAttributeValue(const XmlDocument& xml, const std::string& xPath, const std::string& xNode,
                                       const std::string& attribute, const std::string& findReplace,
                                       const std::string& newValue) {
  const auto nodes = FindNodes(xml, xPath + "/" + xNode);
  if (!nodes) return false;
  bool any = false;
  for (pugi::xml_node n : *nodes) {
    // xNode serves both as an XPath step and as a literal prefix of the element name, so it has to
    // be a plain name: "c[1]" selects a c element, but the name "c" does not start with "c[1]".
    // Each match is changed, whereas ReadAttributeValue stops at the first hit.
    if (StartsWith(n.name(), xNode) && ReplaceValueInAttribute(n, attribute, findReplace, newValue)) any = true;
  }
  return any;
}

std::optional<std::string> XmlUtility::ReadValueInAttribute(pugi::xml_node node, const std::string& attributeName,
                                                            const std::string& findSignature) {
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
    if (attributeName == a.name() && StartsWith(a.value(), findSignature)) return std::string(a.value());
  }
  return std::nullopt;
}

std::optional<std::string> XmlUtility::ReadAttributeValue(const XmlDocument& xml, const std::string& xPath,
                                                          const std::string& xNode, const std::string& attribute,
                                                          const std::string& find) {
  const auto nodes = FindNodes(xml, xPath + "/" + xNode);
  if (!nodes) return std::nullopt;
  for (pugi::xml_node n : *nodes) {
    if (!StartsWith(n.name(), xNode)) continue;
    if (auto value = ReadValueInAttribute(n, attribute, find)) return value;
  }
  return std::nullopt;
}

bool XmlUtility::ChangeNode(const XmlDocument& xml, const std::string& pathNode, const std::string& innerText) {
  const auto found = FindNode(xml, pathNode);
  // Only a node without content is filled; existing text or children are never overwritten.
  if (!found || found->first_child()) return false;
  pugi::xml_node node = *found;
  // If the node cannot take a child, append_child returns an empty handle and set_value on it
  // reports false.
  return node.append_child(pugi::node_pcdata).set_value(innerText.c_str());
}

}  // namespace ZK::Serialization
