#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/AESEncryption.h"
#include "core/save/Bytes.h"
#include "core/save/XmlReader.h"
#include "core/save/XmlSerializer.h"
#include "core/save/XmlWriter.h"

namespace ZK::Serialization {

// Writing values as XML text and bytes, the fragment reader, and helpers over
// parsed documents.
class XmlUtility {
 public:
  static constexpr const char* LOG_CATEGORY = "XMLUtility";
  static constexpr char BOM[] = "\xEF\xBB\xBF";

  // Compact XML of obj. Into a stream that starts empty the UTF-8
  // byte-order mark comes first. Throws on a value that cannot be written.
  template <class T>
  static void ObjectToXMLStream(const T& obj, Bytes& stream) {
    const std::string xml = ObjectToXml(obj, false, stream.empty());
    stream.insert(stream.end(), xml.begin(), xml.end());
  }

  // XML as text (no byte-order mark), indented when pretty.
  template <class T>
  static std::string ObjectToString(const T& obj, bool pretty) {
    return ObjectToXml(obj, pretty, false);
  }
  template <class T>
  static std::string ToXml(const T& obj, bool pretty) {
    return ObjectToString(obj, pretty);
  }

  template <class T>
  static std::string ObjectToXml(const T& obj, bool pretty, bool withBom) {
    // The last text of this type sizes the next: a save store is written
    // again and again at nearly the same size.
    static thread_local std::size_t lastSize = 0;
    XmlWriter writer(pretty, withBom ? std::string(BOM) : std::string());
    writer.Reserve(lastSize + lastSize / 8);
    XmlSerializer::Serialize(writer, obj);
    std::string text = writer.Release();
    lastSize = text.size();
    return text;
  }

  // Readers that accept fragments (several top-level elements).
  static XmlDocument CreateXmlReader(std::string_view text) { return XmlDocument::Parse(text); }
  static XmlDocument CreateXmlReader(const Bytes& stream) { return XmlDocument::Parse(stream); }

  // The first element in document order that T's serializer accepts,
  // nested or not; everything before it is passed over. False when there
  // is none. A qualifying element that does not read as a T throws.
  template <class T>
  static bool DeserializeXML(const XmlDocument& document, T& value) {
    for (pugi::xml_node n = document.Root().first_child(); n;) {
      if (n.type() == pugi::node_element && XmlSerializer::CanDeserialize<T>(n)) {
        T read{};
        XmlSerializer::Deserialize(n, read);
        value = std::move(read);
        return true;
      }
      n = NextInDocumentOrder(n, document.Root());
    }
    return false;
  }
  template <class T>
  static bool DeserializeXML(const Bytes& stream, T& value) {
    return DeserializeXML(XmlDocument::Parse(stream), value);
  }
  template <class T>
  static bool DeserializeXML(Bytes&& stream, T& value) {
    return DeserializeXML(XmlDocument::Parse(std::move(stream)), value);
  }

  // The same search over text; false also for malformed XML or a value
  // that does not read.
  template <class T>
  static bool StringToObject(std::string_view xml, T& value) {
    try {
      return DeserializeXML(XmlDocument::Parse(xml), value);
    } catch (const std::exception&) {
      return false;
    }
  }
  template <class T>
  static bool ToObject(std::string_view xml, T& value) {
    return StringToObject(xml, value);
  }

  // The document compact, with the byte-order mark, then gzip and the
  // cipher as asked, as Base64. Absent on failure (logged).
  static std::optional<std::string> XMLToBase64Array(const XmlDocument& document, bool compress,
                                                     const SaveSystem::AesCipher* encryption);
  // Absent for an empty text or when the layers or the XML do not decode.
  // Text that is not Base64 throws CorruptDataException.
  static std::optional<XmlDocument> XMLFromBase64(std::string_view text, bool compressed,
                                                  const SaveSystem::AesCipher* encryption);

  // ---- helpers over documents (XPath) ----

  static std::optional<std::vector<pugi::xml_node>> FindNodes(const XmlDocument& xml, const std::string& pathList);
  static std::optional<pugi::xml_node> FindNode(const XmlDocument& xml, const std::string& pathNode);
  static bool ReplaceValueInAttribute(pugi::xml_node node, const std::string& attributeName,
                                      const std::string& replaceSignature, const std::string& newValue);
  static bool ReplaceAttributeValue(const XmlDocument& xml, const std::string& xPath, const std::string& xNode,
                                    const std::string& attribute, const std::string& findReplace,
                                    const std::string& newValue);
  static std::optional<std::string> ReadValueInAttribute(pugi::xml_node node, const std::string& attributeName,
                                                         const std::string& findSignature);
  static std::optional<std::string> ReadAttributeValue(const XmlDocument& xml, const std::string& xPath,
                                                       const std::string& xNode, const std::string& attribute,
                                                       const std::string& find);
  static bool ChangeNode(const XmlDocument& xml, const std::string& pathNode, const std::string& innerText);

  // The element's text read as a date-time; absent for no element, an
  // empty text or one that does not parse.
  static std::optional<DateTime> GetDateTime(pugi::xml_node element);

  // Compact text of a document's content, without the byte-order mark.
  static std::string DocumentToString(const XmlDocument& document);

  static pugi::xml_node NextInDocumentOrder(pugi::xml_node node, pugi::xml_node root);
};

}  // namespace ZK::Serialization
