#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/save/SerializationLog.h"
#include "core/save/XmlSerializer.h"

namespace ZK::Serialization {

// A dictionary that keeps its entries in insertion order and has an XML
// form: one <item><key>K</key><value>V</value></item> per entry, key and
// value each written as their own root element, then whatever WriteMoreXML
// adds. Keys need std::hash.
template <class TKey, class TValue>
class SerializableDictionary {
 public:
  using key_type = TKey;
  using mapped_type = TValue;
  using value_type = std::pair<TKey, TValue>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  SerializableDictionary() = default;
  SerializableDictionary(const SerializableDictionary&) = default;
  SerializableDictionary(SerializableDictionary&&) noexcept = default;
  SerializableDictionary& operator=(const SerializableDictionary&) = default;
  SerializableDictionary& operator=(SerializableDictionary&&) noexcept = default;
  virtual ~SerializableDictionary() = default;

  static std::string XmlRootName() {
    return "SerializableDictionaryOf" + XmlSerializer::TypeName<TKey>() + XmlSerializer::TypeName<TValue>();
  }

  // ---- dictionary ----

  std::size_t Count() const { return entries_.size(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  bool ContainsKey(const TKey& key) const { return Position(key) != kNone; }

  // Throws std::invalid_argument for a key that is already present.
  void Add(const TKey& key, TValue value) {
    if (!TryAdd(TKey(key), std::move(value))) {
      throw std::invalid_argument("An item with the same key has already been added.");
    }
  }

  // Sets the value, adding the entry at the end when the key is new.
  void Set(const TKey& key, TValue value) {
    if (TValue* found = Find(key)) {
      *found = std::move(value);
    } else {
      Add(key, std::move(value));
    }
  }

  TValue& operator[](const TKey& key) {
    if (TValue* found = Find(key)) return *found;
    Add(key, TValue{});
    return entries_.back().second;
  }

  // Throws std::out_of_range for a missing key.
  const TValue& At(const TKey& key) const {
    const TValue* found = Find(key);
    if (!found) throw std::out_of_range("The given key was not present in the dictionary.");
    return *found;
  }

  const TValue* Find(const TKey& key) const {
    const std::size_t at = Position(key);
    return at == kNone ? nullptr : &entries_[at].second;
  }
  TValue* Find(const TKey& key) {
    const std::size_t at = Position(key);
    return at == kNone ? nullptr : &entries_[at].second;
  }

  bool TryGetValue(const TKey& key, TValue& value) const {
    if (const TValue* found = Find(key)) {
      value = *found;
      return true;
    }
    return false;
  }

  bool Remove(const TKey& key) {
    const std::size_t at = Position(key);
    if (at == kNone) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    Reindex(slots_.size());
    return true;
  }

  void Clear() {
    entries_.clear();
    slots_.clear();
  }

  std::vector<TKey> Keys() const {
    std::vector<TKey> keys;
    keys.reserve(entries_.size());
    for (const auto& e : entries_) keys.push_back(e.first);
    return keys;
  }

  // ---- XML ----

  void WriteXml(XmlWriter& writer) const {
    const int depth = writer.Depth();
    try {
      const std::string keyName = XmlSerializer::RootName<TKey>();
      const std::string valueName = XmlSerializer::RootName<TValue>();
      for (const auto& [key, value] : entries_) {
        writer.WriteStartElement("item");
        writer.WriteStartElement("key");
        XmlSerializer::WriteElement(writer, keyName, key);
        writer.WriteEndElement();
        writer.WriteStartElement("value");
        XmlSerializer::WriteElement(writer, valueName, value);
        writer.WriteEndElement();
        writer.WriteEndElement();
      }
      WriteMoreXML(writer);
    } catch (const std::exception& e) {
      // What was written stays; the open elements are closed so the
      // document around it remains well formed.
      while (writer.Depth() > depth) writer.WriteEndElement();
      SerializationLog::Error("[SDIC] Write Exception " + SerializationLog::FullText(e));
    }
  }

  // Problems met by the last ReadXml (each logged): a duplicate key, or a
  // failure that ended the reading early.
  int ReadErrors() const { return readErrors_; }

  void ReadXml(XmlReader& reader) {
    readErrors_ = 0;
    if (reader.IsEmptyElement()) return;
    try {
      const std::string keyName = XmlSerializer::RootName<TKey>();
      const std::string valueName = XmlSerializer::RootName<TValue>();
      while (reader.IsStartElement("item")) {
        ReadItem(reader.Current(), keyName, valueName);
        reader.Skip();
      }
      ReadMoreXML(reader);
    } catch (const std::exception& e) {
      ++readErrors_;
      SerializationLog::Error("[SDIC] Read Exception " + SerializationLog::FullText(e));
    }
  }

 protected:
  // Hooks for subclasses that keep more than the items; the reader stands
  // on the first element after the items.
  virtual void WriteMoreXML(XmlWriter&) const {}
  virtual void ReadMoreXML(XmlReader&) {}

 private:
  static pugi::xml_node Expect(pugi::xml_node parent, const char* name) {
    pugi::xml_node node = XmlReader::FirstChildElement(parent);
    if (!node || std::string_view(node.name()) != name) {
      throw XmlFormatException(std::string("expected <") + name + "> in <" + parent.name() + ">");
    }
    return node;
  }

  static pugi::xml_node ExpectRoot(pugi::xml_node parent, const std::string& name) {
    pugi::xml_node node = XmlReader::FirstChildElement(parent);
    if (!node || name != node.name()) {
      throw XmlFormatException("<" + std::string(node ? node.name() : "") + "> was not expected in <" + parent.name() +
                               ">, <" + name + "> was");
    }
    return node;
  }

  void ReadItem(pugi::xml_node item, const std::string& keyName, const std::string& valueName) {
    const pugi::xml_node keyNode = Expect(item, "key");
    pugi::xml_node valueNode = XmlReader::NextElement(keyNode);
    if (!valueNode || std::string_view(valueNode.name()) != "value") {
      throw XmlFormatException("expected <value> after <key> in <item>");
    }
    TKey key{};
    XmlSerializer::Deserialize(ExpectRoot(keyNode, keyName), key);
    TValue value{};
    if constexpr (IsOptionalRef<TValue>::value) {
      if (XmlReader::FirstChildElement(valueNode)) {
        XmlSerializer::Deserialize(ExpectRoot(valueNode, valueName), value);
      }
    } else {
      XmlSerializer::Deserialize(ExpectRoot(valueNode, valueName), value);
    }
    if (Position(key) != kNone) {
      // A duplicate is reported and passed over; the rest still loads.
      std::string text = "[SDIC] Read Exception An item with the same key has already been added.";
      if constexpr (XmlSerializer::IsText<TKey>) text += " Key: " + XmlSerializer::ToText(key);
      SerializationLog::Error(text);
      ++readErrors_;
      return;
    }
    TryAdd(std::move(key), std::move(value));
  }

  // ---- index ----
  // Entry positions by key in an open-addressed table (linear probing, at
  // most half full): one array instead of a node and a key copy per entry,
  // which reading a large store would pay for every entry.

  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  static std::size_t Hash(const TKey& key) {
    // Spread identity hashes (integers, enumerations) over the high bits.
    return static_cast<std::size_t>((static_cast<std::uint64_t>(std::hash<TKey>{}(key)) * 0x9E3779B97F4A7C15ull) >> 32);
  }

  // The slot holding key, or the empty slot where it would go.
  std::size_t Slot(const TKey& key) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = Hash(key) & mask;; s = (s + 1) & mask) {
      const std::uint32_t at = slots_[s];
      if (at == 0 || entries_[at - 1].first == key) return s;
    }
  }

  std::size_t Position(const TKey& key) const {
    if (slots_.empty()) return kNone;
    const std::uint32_t at = slots_[Slot(key)];
    return at == 0 ? kNone : at - 1;
  }

  // Rebuilds the table with the given number of slots (a power of two).
  void Reindex(std::size_t size) {
    slots_.assign(size, 0);
    if (size == 0) return;
    const std::size_t mask = size - 1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      std::size_t s = Hash(entries_[i].first) & mask;
      while (slots_[s] != 0) s = (s + 1) & mask;
      slots_[s] = static_cast<std::uint32_t>(i + 1);
    }
  }

  // Appends the entry unless the key is present; false then.
  bool TryAdd(TKey&& key, TValue&& value) {
    if ((entries_.size() + 1) * 2 > slots_.size()) Reindex(slots_.empty() ? 16 : slots_.size() * 2);
    const std::size_t s = Slot(key);
    if (slots_[s] != 0) return false;
    entries_.emplace_back(std::move(key), std::move(value));
    slots_[s] = static_cast<std::uint32_t>(entries_.size());
    return true;
  }

  std::vector<value_type> entries_;
  std::vector<std::uint32_t> slots_;
  int readErrors_ = 0;
};

}  // namespace ZK::Serialization
