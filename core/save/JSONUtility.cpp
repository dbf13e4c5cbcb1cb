#include "core/save/JSONUtility.h"

namespace ZK::Serialization {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

Json JSONUtility::Parse(std::string_view json) {
  try {
    return Json::parse(json.begin(), json.end());
  } catch (const Json::exception& e) {
    throw JsonSerializationException(std::string("invalid JSON: ") + e.what());
  }
}

std::string JSONUtility::Dump(const Json& doc, bool indented) {
  return doc.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

std::string JSONUtility::Prettify(std::string_view json) { return Dump(Parse(json), true); }

Json JSONUtility::FloatValue(double value, bool single) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (!single) return value;
  // The double nearest to the float's shortest text prints as that text.
  return XmlConvert::ToDouble(XmlConvert::FormatSingle(static_cast<float>(value)));
}

const Json* JSONUtility::FindMember(const Json& object, std::string_view name) {
  if (!object.is_object()) return nullptr;
  if (auto it = object.find(std::string(name)); it != object.end()) return &*it;
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (EqualsIgnoreCase(it.key(), name)) return &*it;
  }
  return nullptr;
}

void JSONUtility::Fail(const std::string& path, const std::string& what) {
  throw JsonSerializationException(path.empty() ? what : path + ": " + what);
}

}  // namespace ZK::Serialization
