/*
 * Gives string ids their validity, equality, hash and XML text; invalid ids share one placeholder
 * name but still compare by their own stored text.
 */
#include "core/collections/UniqueID.h"

namespace ZK {

bool UniqueID::IsValid() const {
  if (!id) return false;
  for (const char c : *id) {
    // The range from tab to carriage return also covers line feed, so a space plus a line feed is
    // invalid.
    if (c != ' ' && (c < '\t' || c > '\r')) return true;
  }
  return false;
}

std::string UniqueID::UniqueName() const { return IsValid() ? *id : std::string(INVALID_ID); }

bool UniqueID::Equals(const UniqueID* other) const {
  if (!other) return false;
  if (other == this) return true;
  if (typeid(*other) != typeid(*this)) return false;
  return id == other->id;
}

bool UniqueID::Equals(const IBaseUniqueID* other) const { return Equals(dynamic_cast<const UniqueID*>(other)); }

// Equal ids hash equally; absent and blank ones collide on the placeholder, and Equals tells them
// apart.
std::size_t UniqueID::GetHashCode() const { return std::hash<std::string>{}(UniqueName()); }

void UniqueID::WriteXml(Serialization::XmlWriter& writer) const {
  if (id) writer.WriteString(*id);
}

void UniqueID::ReadXml(Serialization::XmlReader& reader) {
  if (reader.IsEmptyElement()) {
    id.reset();
    return;
  }
  id = reader.ReadElementContentAsString();
}

}  // namespace ZK
