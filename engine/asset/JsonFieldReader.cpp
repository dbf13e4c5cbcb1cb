#include "engine/asset/JsonFieldReader.h"

#include <cmath>

#include "engine/asset/TypeRegistry.h"

namespace engine {

JsonReadContext::JsonReadContext(std::string file, const TypeRegistry& registry)
    : file_(std::move(file)), registry_(&registry) {}

void JsonReadContext::Error(std::string_view path, std::string_view message) {
  ++errorCount_;
  if (static_cast<int>(errors_.size()) >= maxErrors) return;
  std::string line = file_;
  line += ": ";
  if (!path.empty()) {
    line += path;
    line += ": ";
  }
  line += message;
  errors_.push_back(std::move(line));
}

bool JsonReadContext::HasValueTypes(std::type_index base) const { return registry_->HasValueTypes(base); }

std::string JsonReadContext::TypeNameOf(std::type_index type) const { return registry_->NameOf(type); }

const ValueTypeInfo* JsonReadContext::FindValueType(std::type_index base, const Json& j, const std::string& path) {
  auto type = j.find("type");
  if (type == j.end()) {
    Error(path, "missing \"type\": which " + TypeNameOf(base) + " is meant");
    return nullptr;
  }
  const std::string typePath = jsonread::Child(path, "type");
  if (!type->is_string()) {
    jsonread::KindError(*this, typePath, "a type name", *type);
    return nullptr;
  }
  const std::string& name = type->get_ref<const std::string&>();
  const ValueTypeInfo* info = registry_->FindValue(base, name);
  if (!info) {
    if (registry_->Knows(name)) {
      Error(typePath, "\"" + name + "\" is not a kind of " + TypeNameOf(base));
    } else {
      Error(typePath, "unknown type \"" + name + "\"");
    }
  }
  return info;
}

void JsonReadContext::ReadValueFields(const ValueTypeInfo& info, void* value, const Json& j, const std::string& path) {
  static constexpr std::string_view kReserved[] = {"type"};
  JsonFieldReader reader(*this, j, path, kReserved);
  info.read(reader, value);
  reader.Finish();
}

Asset* JsonReadContext::ReadInlineAsset(const Json& j, const std::string& path) {
  auto type = j.find("type");
  const std::string typePath = jsonread::Child(path, "type");
  if (!type->is_string()) {
    jsonread::KindError(*this, typePath, "a type name", *type);
    return nullptr;
  }
  const std::string& name = type->get_ref<const std::string&>();
  const ObjectTypeInfo* info = registry_->Find(name);
  if (!info) {
    Error(typePath, "unknown type \"" + name + "\"");
    return nullptr;
  }
  if (info->kind != TypeKind::Asset) {
    Error(typePath, "\"" + name + "\" is not an asset type");
    return nullptr;
  }
  std::unique_ptr<Object> made = info->create();
  std::unique_ptr<Asset> asset(static_cast<Asset*>(made.release()));
  std::string assetName = ownerName + "/" + path;
  auto givenName = j.find("name");
  if (givenName != j.end()) {
    if (givenName->is_string()) {
      assetName = givenName->get<std::string>();
    } else {
      jsonread::KindError(*this, jsonread::Child(path, "name"), "a string", *givenName);
    }
  }
  asset->SetName(assetName);
  asset->typeName_ = info->name;
  asset->sourcePath_ = file_;
  static constexpr std::string_view kReserved[] = {"type", "name"};
  JsonFieldReader reader(*this, j, path, kReserved);
  info->read(reader, *asset);
  reader.Finish();
  Asset* raw = asset.get();
  inlineAssets.push_back(std::move(asset));
  return raw;
}

JsonFieldReader::JsonFieldReader(JsonReadContext& ctx, const Json& object, std::string path,
                                 std::span<const std::string_view> reserved)
    : ctx_(ctx), object_(object), path_(std::move(path)), reserved_(reserved) {}

void JsonFieldReader::Finish() {
  for (auto it = object_.begin(); it != object_.end(); ++it) {
    const std::string& key = it.key();
    bool known = false;
    for (std::string_view r : reserved_) {
      if (r == key) known = true;
    }
    if (known) continue;
    const Visited* field = nullptr;
    for (const Visited& v : visited_) {
      if (v.name == key) {
        field = &v;
        break;
      }
    }
    if (!field) {
      ctx_.Error(jsonread::Child(path_, key), "unknown field");
    } else if (field->noConfig) {
      ctx_.Error(jsonread::Child(path_, key), "run-time state, cannot be configured");
    }
  }
}

namespace jsonread {

std::string_view KindName(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return "a number";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::object:
      return "an object";
    default:
      return "an unexpected value";
  }
}

std::string Child(const std::string& path, std::string_view name) {
  if (path.empty()) return std::string(name);
  std::string out;
  out.reserve(path.size() + 1 + name.size());
  out += path;
  out += '.';
  out += name;
  return out;
}

std::string Index(const std::string& path, size_t index) { return path + "[" + std::to_string(index) + "]"; }

void KindError(JsonReadContext& ctx, const std::string& path, std::string_view expected, const Json& j) {
  std::string message = "expected ";
  message += expected;
  message += ", got ";
  message += KindName(j);
  ctx.Error(path, message);
}

namespace {

bool IntegralDouble(double d) { return std::isfinite(d) && std::floor(d) == d; }

}  // namespace

bool ReadSigned(JsonReadContext& ctx, const Json& j, const std::string& path, std::int64_t min, std::int64_t max,
                std::int64_t& out) {
  auto outOfRange = [&] {
    ctx.Error(path,
              "number " + j.dump() + " is out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")");
    return false;
  };
  if (j.is_number_unsigned()) {
    const std::uint64_t u = j.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(max)) return outOfRange();
    out = static_cast<std::int64_t>(u);
    return true;
  }
  if (j.is_number_integer()) {
    const std::int64_t v = j.get<std::int64_t>();
    if (v < min || v > max) return outOfRange();
    out = v;
    return true;
  }
  if (j.is_number_float()) {
    const double d = j.get<double>();
    if (!IntegralDouble(d)) {
      ctx.Error(path, "expected a whole number, got " + j.dump());
      return false;
    }
    if (d < static_cast<double>(min) || d > static_cast<double>(max)) return outOfRange();
    out = static_cast<std::int64_t>(d);
    return true;
  }
  KindError(ctx, path, "a whole number", j);
  return false;
}

bool ReadUnsigned(JsonReadContext& ctx, const Json& j, const std::string& path, std::uint64_t max, std::uint64_t& out) {
  auto outOfRange = [&] {
    ctx.Error(path, "number " + j.dump() + " is out of range (0 to " + std::to_string(max) + ")");
    return false;
  };
  if (j.is_number_unsigned()) {
    const std::uint64_t u = j.get<std::uint64_t>();
    if (u > max) return outOfRange();
    out = u;
    return true;
  }
  if (j.is_number_integer()) return outOfRange();  // negative
  if (j.is_number_float()) {
    const double d = j.get<double>();
    if (!IntegralDouble(d)) {
      ctx.Error(path, "expected a whole number, got " + j.dump());
      return false;
    }
    if (d < 0.0 || d > static_cast<double>(max)) return outOfRange();
    out = static_cast<std::uint64_t>(d);
    return true;
  }
  KindError(ctx, path, "a whole number", j);
  return false;
}

bool ReadDouble(JsonReadContext& ctx, const Json& j, const std::string& path, double& out) {
  if (j.is_number()) {
    out = j.get<double>();
    return true;
  }
  if (j.is_string()) {
    const std::string& text = j.get_ref<const std::string&>();
    if (text == "Infinity") {
      out = std::numeric_limits<double>::infinity();
      return true;
    }
    if (text == "-Infinity") {
      out = -std::numeric_limits<double>::infinity();
      return true;
    }
    if (text == "NaN") {
      out = std::numeric_limits<double>::quiet_NaN();
      return true;
    }
  }
  KindError(ctx, path, "a number", j);
  return false;
}

void* CreateValue(const ValueTypeInfo& info) { return info.create(); }

}  // namespace jsonread
}  // namespace engine
