#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/save/EnumXmlHelper.h"
#include "core/save/XmlReader.h"
#include "core/save/XmlWriter.h"

namespace ZK {

class IBaseUniqueID {
 public:
  virtual ~IBaseUniqueID() = default;
  // Every id of this kind that its collection knows.
  virtual std::vector<std::string> AllKeys() const = 0;
  virtual bool IsValid() const = 0;
  virtual std::string UniqueName() const = 0;
};

// The string identity of a content asset. Ids of different kinds never equal
// each other; within a kind the texts compare exactly. In saved states an id
// is an element holding its text.
class UniqueID : public IBaseUniqueID {
 public:
  static constexpr const char* INVALID_ID = "- INVALID -";

  // Absent (never set) and empty are different ids, both invalid.
  std::optional<std::string> id;

  ~UniqueID() override = default;

  virtual bool Equals(const UniqueID* other) const;
  virtual std::size_t GetHashCode() const;
  virtual std::string ToString() const { return UniqueName(); }
  std::string UniqueName() const override;
  bool IsValid() const override;
  virtual bool Equals(const IBaseUniqueID* other) const;

  // Custom XML form: the text inside the element the serializer opened.
  void WriteXml(Serialization::XmlWriter& writer) const;
  // An empty or self-closing element reads as an absent (invalid) id.
  void ReadXml(Serialization::XmlReader& reader);

  operator std::string() const { return UniqueName(); }

 protected:
  UniqueID() = default;
  explicit UniqueID(std::string text) : id(std::move(text)) {}
  UniqueID(const UniqueID&) = default;
  UniqueID(UniqueID&&) noexcept = default;
  UniqueID& operator=(const UniqueID&) = default;
  UniqueID& operator=(UniqueID&&) noexcept = default;
};

inline bool operator==(const UniqueID& a, const UniqueID& b) { return a.Equals(&b); }

// One kind of id. Its collection installs keySource when it is initialised,
// so AllKeys lists the ids the collection holds.
template <class Derived>
class UniqueIDKind : public UniqueID {
 public:
  UniqueIDKind() = default;
  explicit UniqueIDKind(std::string text) : UniqueID(std::move(text)) {}

  static inline std::function<std::vector<std::string>()> keySource;

  std::vector<std::string> AllKeys() const override { return keySource ? keySource() : std::vector<std::string>{}; }
};

// Hash of an id for unordered containers: the hash of its unique name.
struct UniqueIDHash {
  std::size_t operator()(const UniqueID& id) const { return id.GetHashCode(); }
};

#define ZK_UNIQUE_ID_KIND(Name)                                        \
  class Name final : public ::ZK::UniqueIDKind<Name> {                 \
   public:                                                             \
    static constexpr const char* XmlName = #Name;                      \
    Name() = default;                                                  \
    explicit Name(std::string text) : UniqueIDKind(std::move(text)) {} \
  }

// An id whose value is an enumeration member; written as the attribute "id"
// holding the member's number.
template <engine::NamedEnum TEnum>
class UniqueEnumID : public IBaseUniqueID {
 public:
  TEnum id{};

  explicit UniqueEnumID(TEnum value) : id(value) {}

  std::string UniqueName() const override {
    const std::string_view name = engine::EnumToName(id);
    return name.empty() ? std::to_string(engine::EnumToUnderlying(id)) : std::string(name);
  }
  virtual std::string ToString() const { return UniqueName(); }
  bool Equals(TEnum other) const { return id == other; }
  virtual bool Equals(const IBaseUniqueID* other) const {
    if (!other) return false;
    if (other == this) return true;
    if (typeid(*other) != typeid(*this)) return false;
    return ToString() == static_cast<const UniqueEnumID*>(other)->ToString();
  }
  virtual std::size_t GetHashCode() const {
    return std::hash<std::underlying_type_t<TEnum>>{}(engine::EnumToUnderlying(id));
  }

  void WriteXml(Serialization::XmlWriter& writer) const { Serialization::EnumXmlHelper::WriteXml(writer, id); }
  void ReadXml(Serialization::XmlReader& reader) { Serialization::EnumXmlHelper::ReadXml(reader, id); }

 protected:
  UniqueEnumID() = default;
};

ZK_UNIQUE_ID_KIND(AssetUniqueID);
ZK_UNIQUE_ID_KIND(LevelID);
ZK_UNIQUE_ID_KIND(AchievementID);
ZK_UNIQUE_ID_KIND(ChallengeID);
ZK_UNIQUE_ID_KIND(GameEventID);
ZK_UNIQUE_ID_KIND(LimitedOfferID);
ZK_UNIQUE_ID_KIND(LootboxID);
ZK_UNIQUE_ID_KIND(DropTypeID);
ZK_UNIQUE_ID_KIND(RewardID);
ZK_UNIQUE_ID_KIND(RewardTrackID);
ZK_UNIQUE_ID_KIND(TutorialID);

}  // namespace ZK

namespace std {
template <class T>
requires is_base_of_v<ZK::UniqueID, T>
struct hash<T> {
  size_t operator()(const T& id) const { return id.GetHashCode(); }
};
}  // namespace std
