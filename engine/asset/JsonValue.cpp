/*
 * Wraps nlohmann's ordered_json behind an untyped pointer: a JsonValue holds the address of one
 * node inside the tree a JsonDocument owns, and the accessors cast it back to read it. Parse fills
 * the tree, root() hands out the first view, and At, Find and Members lead from there to further
 * views without copying nodes. A successful Parse replaces the whole tree, so views of elements
 * and members taken earlier must not be used after it.
 */
#include "engine/asset/JsonValue.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

const Json& NodeOf(const void* node) { return *static_cast<const Json*>(node); }

// "[json.exception.parse_error.101] parse error at line 2, ..." -> "parse error at line 2, ..."
std::string ParseErrorText(const std::exception& e) {
  std::string what = e.what();
  if (!what.empty() && what.front() == '[') {
    auto close = what.find("] ");
    if (close != std::string::npos) what.erase(0, close + 2);
  }
  return what;
}

}  // namespace

JsonValue::Kind JsonValue::kind() const {
  switch (NodeOf(node_).type()) {
    case Json::value_t::null:
      return Kind::Null;
    case Json::value_t::boolean:
      return Kind::Bool;
    case Json::value_t::number_unsigned:
      return Kind::Unsigned;
    case Json::value_t::number_integer:
      return Kind::Signed;
    case Json::value_t::number_float:
      return Kind::Float;
    case Json::value_t::string:
      return Kind::String;
    case Json::value_t::array:
      return Kind::Array;
    case Json::value_t::object:
      return Kind::Object;
    default:
      return Kind::Other;
  }
}

bool JsonValue::Bool() const { return NodeOf(node_).get<bool>(); }

std::uint64_t JsonValue::Unsigned() const { return NodeOf(node_).get<std::uint64_t>(); }

std::int64_t JsonValue::Signed() const { return NodeOf(node_).get<std::int64_t>(); }

double JsonValue::Double() const { return NodeOf(node_).get<double>(); }

const std::string& JsonValue::String() const { return NodeOf(node_).get_ref<const std::string&>(); }

size_t JsonValue::Size() const { return NodeOf(node_).size(); }

JsonValue JsonValue::At(size_t index) const { return JsonValue(&NodeOf(node_)[index]); }

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
  const Json& node = NodeOf(node_);
  // The library's find() yields end() for a value that is no object, so no kind check is needed
  // here.
  auto it = node.find(key);
  if (it == node.end()) return std::nullopt;
  return JsonValue(&*it);
}

std::vector<JsonMember> JsonValue::Members() const {
  const Json& node = NodeOf(node_);
  std::vector<JsonMember> members;
  // key() of the library's iterators throws for anything but an object, so other values have to
  // leave first.
  if (!node.is_object()) return members;
  members.reserve(node.size());
  for (auto it = node.begin(); it != node.end(); ++it) members.push_back(JsonMember{it.key(), JsonValue(&it.value())});
  return members;
}

std::string JsonValue::Dump() const { return NodeOf(node_).dump(); }

struct JsonDocument::Tree {
  Json root;
};

JsonDocument::JsonDocument() : tree_(std::make_unique<Tree>()) {}
JsonDocument::~JsonDocument() = default;

bool JsonDocument::Parse(std::string_view text, std::string& error) {
  try {
    // Json::parse throws before the assignment happens, which is what keeps the old tree when the
    // text is bad.
    tree_->root = Json::parse(text);
  } catch (const Json::exception& e) {
    error = ParseErrorText(e);
    return false;
  }
  return true;
}

JsonValue JsonDocument::root() const { return JsonValue(&tree_->root); }

}  // namespace engine
