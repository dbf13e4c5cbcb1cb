#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_map>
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

    bool ContainsKey(const TKey& key) const { return index_.find(key) != index_.end(); }

    // Throws std::invalid_argument for a key that is already present.
    void Add(const TKey& key, TValue value) {
        if (!index_.try_emplace(key, entries_.size()).second) {
            throw std::invalid_argument("An item with the same key has already been added.");
        }
        entries_.emplace_back(key, std::move(value));
    }

    // Sets the value, adding the entry at the end when the key is new.
    void Set(const TKey& key, TValue value) {
        if (auto it = index_.find(key); it != index_.end()) {
            entries_[it->second].second = std::move(value);
        } else {
            Add(key, std::move(value));
        }
    }

    TValue& operator[](const TKey& key) {
        if (auto it = index_.find(key); it != index_.end()) return entries_[it->second].second;
        Add(key, TValue{});
        return entries_.back().second;
    }

    // Throws std::out_of_range for a missing key.
    const TValue& At(const TKey& key) const {
        auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("The given key was not present in the dictionary.");
        return entries_[it->second].second;
    }

    const TValue* Find(const TKey& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    TValue* Find(const TKey& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    bool TryGetValue(const TKey& key, TValue& value) const {
        if (const TValue* found = Find(key)) {
            value = *found;
            return true;
        }
        return false;
    }

    bool Remove(const TKey& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        const std::size_t at = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        for (std::size_t i = at; i < entries_.size(); ++i) index_[entries_[i].first] = i;
        return true;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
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
            throw XmlFormatException("<" + std::string(node ? node.name() : "") + "> was not expected in <" +
                                     parent.name() + ">, <" + name + "> was");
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
        if (!index_.try_emplace(key, entries_.size()).second) {
            // A duplicate is reported and passed over; the rest still loads.
            std::string text = "[SDIC] Read Exception An item with the same key has already been added.";
            if constexpr (XmlSerializer::IsText<TKey>) text += " Key: " + XmlSerializer::ToText(key);
            SerializationLog::Error(text);
            ++readErrors_;
            return;
        }
        entries_.emplace_back(std::move(key), std::move(value));
    }

    std::vector<value_type> entries_;
    std::unordered_map<TKey, std::size_t> index_;
    int readErrors_ = 0;
};

}  // namespace ZK::Serialization
