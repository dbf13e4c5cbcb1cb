/*
 * Holds the parts of the JSON conversion that don't depend on a template type: parsing and
 * printing, member lookup, and the checked readers for text, numbers, dates and ids. A document
 * from Parse is walked by the Read templates, which call these readers with the path of the
 * current value so that Fail can name it. Integers written in floating-point notation go through
 * WholeFloat and then back through the same range checks as plain ones. No state is kept between
 * calls.
 */
#include "core/save/JSONUtility.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace ZK::Serialization {

namespace {

constexpr const char* kOutOfRange = "the number is out of range";

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts are needed because std::tolower is undefined for negative values, which a plain
    // char can hold.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

Json JSONUtility::Parse(std::string_view json) {
  try {
    return Json::parse(json.begin(), json.end());
  } catch (const Json::exception& e) {
    throw JsonSerializationException(std::string("invalid JSON: ") + e.what());
  }
}

std::string JSONUtility::Dump(const Json& doc, bool indented) {
  // An indent of -1 prints on one line. The replace handler puts U+FFFD in place of invalid UTF-8,
  // where the default would throw.
  return doc.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

std::string JSONUtility::Prettify(std::string_view json) { return Dump(Parse(json), true); }

// JSON has no number for NaN or the infinities, so they become strings. For a float, 0.1f widened
// directly would print as 0.10000000149011612; going through its short text gives 0.1.
Json JSONUtility::FloatValue(double value, bool single) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (!single) return value;
  // The double nearest to the float's shortest text prints as that text.
  return XmlConvert::ToDouble(XmlConvert::FormatSingle(static_cast<float>(value)));
}

// An exact match wins wherever it stands; otherwise the first match in any case is taken. For
// "id", {"ID":1,"id":2} gives 2 and {"ID":1,"Id":2} gives 1. The pointer refers into object and
// must not outlive it.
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

void JSONUtility::WriteId(Json& out, const UniqueID& value, const Settings& settings) {
  out = Json::object();
  if (value.id) {
    out["id"] = *value.id;
  } else if (!settings.omitNulls) {
    out["id"] = nullptr;
  }
}

// Numbers and booleans are accepted as their JSON text, so 12 reads as "12" and true as "true".
void JSONUtility::ReadString(const Json& in, std::string& value, const std::string& path) {
  if (in.is_null()) {
    value.clear();
  } else if (in.is_string()) {
    value = in.get<std::string>();
  } else if (in.is_primitive()) {
    value = in.dump();
  } else {
    Fail(path, "expected a string");
  }
}

bool JSONUtility::ReadBool(const Json& in, const std::string& path) {
  if (!in.is_boolean()) Fail(path, "expected true or false");
  return in.get<bool>();
}

double JSONUtility::ReadDouble(const Json& in, const std::string& path) {
  if (in.is_number()) return in.get<double>();
  if (!in.is_string()) Fail(path, "expected a number");
  // FloatValue writes infinities in these JSON forms, not in the XML ones.
  const std::string& text = in.get_ref<const std::string&>();
  if (text == "Infinity") return std::numeric_limits<double>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
  return XmlConvert::ToDouble(text);
}

float JSONUtility::ReadSingle(const Json& in, const std::string& path) {
  const double value = ReadDouble(in, path);
  if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) Fail(path, kOutOfRange);
  return static_cast<float>(value);
}

Json JSONUtility::WholeFloat(const Json& in, const std::string& path) {
  constexpr double kTwoPow63 = 9223372036854775808.0;
  const double value = in.get<double>();
  if (std::floor(value) != value) Fail(path, "expected an integer");
  // The upper bound is 2^64 and is exclusive, because the largest uint64_t has no exact double.
  // Non-negative values become unsigned, the form ReadUnsigned requires: 5.0 gives unsigned 5 and
  // -3.0 gives signed -3. NaN has already failed the floor test, and infinities fall through to
  // the range error.
  if (value >= 0 && value < 2 * kTwoPow63) return Json(static_cast<std::uint64_t>(value));
  if (value < 0 && value >= -kTwoPow63) return Json(static_cast<std::int64_t>(value));
  Fail(path, kOutOfRange);
}

std::int64_t JSONUtility::ReadSigned(const Json& in, std::int64_t min, std::int64_t max, const std::string& path) {
  if (in.is_number_float()) return ReadSigned(WholeFloat(in, path), min, max, path);
  if (!in.is_number_integer()) Fail(path, "expected an integer");
  // Compared as unsigned before the signed read below, where 18446744073709551615 would turn into
  // -1 and could pass. The cast needs max to be non-negative.
  if (in.is_number_unsigned() && in.get<std::uint64_t>() > static_cast<std::uint64_t>(max)) Fail(path, kOutOfRange);
  const std::int64_t n = in.get<std::int64_t>();
  if (n < min || n > max) Fail(path, kOutOfRange);
  return n;
}

std::uint64_t JSONUtility::ReadUnsigned(const Json& in, std::uint64_t max, const std::string& path) {
  if (in.is_number_float()) return ReadUnsigned(WholeFloat(in, path), max, path);
  if (!in.is_number_integer()) Fail(path, "expected an integer");
  // The parser stores non-negative integers as unsigned, so in parsed text an integer of the other
  // kind is negative.
  if (!in.is_number_unsigned()) Fail(path, kOutOfRange);
  const std::uint64_t n = in.get<std::uint64_t>();
  if (n > max) Fail(path, kOutOfRange);
  return n;
}

DateTime JSONUtility::ReadDateTime(const Json& in, const std::string& path) {
  if (!in.is_string()) Fail(path, "expected a date-time text");
  return XmlText<DateTime>::FromText(in.get_ref<const std::string&>());
}

void JSONUtility::ReadId(const Json& in, UniqueID& value, const std::string& path) {
  if (!in.is_object()) Fail(path, "expected an object");
  const Json* id = FindMember(in, "id");
  if (!id || id->is_null()) {
    value.id.reset();
    return;
  }
  // Read into a local first, so a failure leaves the previous id in place.
  std::string text;
  Read(*id, text, path + ".id");
  value.id = std::move(text);
}

}  // namespace ZK::Serialization
