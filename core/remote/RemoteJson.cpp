/*
 * Reads remote text as JSON in two passes and hashes it for change detection. The first pass only
 * checks nesting and validity, and the document is built in the second once both are in order.
 * ParseRemoteTextObject goes through the same check before it flattens an object into texts.
 */
#include "core/remote/RemoteJson.h"

#include <string>

namespace ZK::RemoteSettings {

namespace {

// Walks the text once without building anything, stopping at the first
// container that opens beyond the depth limit.
class DepthProbe {
 public:
  using Json = Serialization::Json;
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  bool tooDeep = false;
  std::string error;

  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(number_integer_t) { return true; }
  bool number_unsigned(number_unsigned_t) { return true; }
  bool number_float(number_float_t, const string_t&) { return true; }
  bool string(string_t&) { return true; }
  bool binary(binary_t&) { return true; }
  bool start_object(std::size_t) { return Open(); }
  bool key(string_t&) { return true; }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    error = e.what();
    return false;
  }

 private:
  // Returning false makes the parser stop. Siblings do not add up: [[],[]] reaches depth 2,
  // because Close gives each level back.
  bool Open() {
    if (++depth_ > kMaxRemoteJsonDepth) {
      tooDeep = true;
      return false;
    }
    return true;
  }
  bool Close() {
    --depth_;
    return true;
  }
  int depth_ = 0;
};

}  // namespace

Serialization::Json ParseRemoteJson(std::string_view text) {
  DepthProbe probe;
  const bool ok = Serialization::Json::sax_parse(text.begin(), text.end(), &probe);
  // Checked before ok, since a depth stop also makes the parse return false but leaves error
  // empty.
  if (probe.tooDeep) {
    throw Serialization::JsonSerializationException("the JSON text nests deeper than " +
                                                    std::to_string(kMaxRemoteJsonDepth) + " levels");
  }
  if (!ok) throw Serialization::JsonSerializationException("invalid JSON: " + probe.error);
  return Serialization::JSONUtility::Parse(text);
}

// 32-bit FNV-1a over the bytes, which relies on unsigned multiplication wrapping around. Empty
// text gives the start value, -2128831035 once signed.
std::int32_t HashRemoteText(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  return static_cast<std::int32_t>(hash);
}

// The object {"a":"x","b":5,"c":[1]} gives the texts x, 5 and [1]: strings lose their quotes,
// other values keep their JSON form.
std::map<std::string, std::string> ParseRemoteTextObject(std::string_view text) {
  const Serialization::Json doc = ParseRemoteJson(text);
  if (!doc.is_object()) throw Serialization::JsonSerializationException("expected an object of keys");
  std::map<std::string, std::string> config;
  for (const auto& [key, value] : doc.items())
    config[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return config;
}

}  // namespace ZK::RemoteSettings
