/*
 * Turns parsed JSON values into engine fields and gathers what goes wrong as lines of text. A
 * JsonFieldReader is handed to a type's field walk; for a declared field it looks up the JSON
 * member and calls a Read overload, which may recurse with a longer path, and Finish then reports
 * the keys that no field claimed. The shared JsonReadContext carries the errors, the number rules
 * in force, the inline assets and the references still waiting for a target. Scalar readers leave
 * the destination unchanged on a bad value and reading goes on, so one pass can report several
 * mistakes and the caller has to look at failed() afterwards.
 */
#include "engine/asset/JsonFieldReader.h"

#include <cmath>

#include "engine/asset/TypeRegistry.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Only the registry's address is kept, so the registry must outlive the context. The file name
// becomes the prefix of error lines and the source path of inline assets.
JsonReadContext::JsonReadContext(std::string file, const TypeRegistry& registry)
    : file_(std::move(file)), registry_(&registry) {}

// An empty path, as for a problem with the top-level value, drops the middle part and gives "file:
// message".
void JsonReadContext::Error(std::string_view path, std::string_view message) {
  // Counted before the cap is tested, so failed() and errorCount() stay right when texts are
  // dropped: with maxErrors at 50, 53 errors give 50 lines and a count of 53.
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

// Saves the outer rules for the destructor to restore, so scopes must end in the reverse order of
// their creation, as locals do. Flags add up: a NonNegative field holding an AllowNonFinite one
// checks the inner numbers against both.
JsonReadContext::NumberRulesScope::NumberRulesScope(JsonReadContext& ctx, FieldFlags fieldFlags)
    : ctx_(ctx), outer_(ctx.numberRules_) {
  // Only flags that concern numbers pass down to nested values. Required and NoConfig apply to the
  // one field that declares them.
  constexpr FieldFlags kRules = FieldFlags::Positive | FieldFlags::NonNegative | FieldFlags::AllowNonFinite;
  FieldFlags rules = outer_ | (fieldFlags & kRules);
  // The inner field's bound, when it declares one, replaces the outer one.
  const FieldFlags bound = UpperBoundOf(fieldFlags) ? fieldFlags : outer_;
  // The old bound bits are cleared before the chosen ones go in; OR-ing two bounds together would
  // mix their bits into a different bound.
  rules = static_cast<FieldFlags>(static_cast<std::uint32_t>(rules) & ~static_cast<std::uint32_t>(FieldFlags::UpperBound));
  ctx.numberRules_ = rules | (bound & FieldFlags::UpperBound);
}

bool JsonReadContext::HasValueTypes(std::type_index base) const { return registry_->HasValueTypes(base); }

std::string JsonReadContext::TypeNameOf(std::type_index type) const { return registry_->NameOf(type); }

// Returns null only after recording an error, so callers need not report again. The lookup is
// limited to types registered under base, which is why a name can be known to the registry and
// still fail here.
const ValueTypeInfo* JsonReadContext::FindValueType(std::type_index base, JsonValue j, const std::string& path) {
  std::optional<JsonValue> type = j.Find("type");
  if (!type) {
    Error(path, "missing \"type\": which " + TypeNameOf(base) + " is meant");
    return nullptr;
  }
  const std::string typePath = jsonread::Child(path, "type");
  if (!type->IsString()) {
    jsonread::KindError(*this, typePath, "a type name", *type);
    return nullptr;
  }
  const std::string& name = type->String();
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

// Fills an object that already exists; value must really be of the type info describes, because
// the pointer is untyped. "type" is reserved since FindValueType has consumed it and Finish would
// otherwise call it an unknown field.
void JsonReadContext::ReadValueFields(const ValueTypeInfo& info, void* value, JsonValue j, const std::string& path) {
  static constexpr std::string_view kReserved[] = {"type"};
  JsonFieldReader reader(*this, j, path, kReserved);
  info.read(reader, value);
  reader.Finish();
}

// Requires that j has a "type" key, which is dereferenced unchecked; ReadRefTo tests for it first.
// The context owns the new asset, and the returned pointer is for linking only. Null means an
// error was recorded.
Asset* JsonReadContext::ReadInlineAsset(JsonValue j, const std::string& path) {
  const JsonValue type = *j.Find("type");
  const std::string typePath = jsonread::Child(path, "type");
  if (!type.IsString()) {
    jsonread::KindError(*this, typePath, "a type name", type);
    return nullptr;
  }
  const std::string& name = type.String();
  const ObjectTypeInfo* info = registry_->Find(name);
  if (!info) {
    Error(typePath, "unknown type \"" + name + "\"");
    return nullptr;
  }
  // Must come before the cast below: static_cast does no check of its own, so an object of another
  // kind would be treated as an Asset.
  if (info->kind != TypeKind::Asset) {
    Error(typePath, "\"" + name + "\" is not an asset type");
    return nullptr;
  }
  std::unique_ptr<Object> made = info->create();
  std::unique_ptr<Asset> asset(static_cast<Asset*>(made.release()));
  // The default name is built from the owner and the field path: owner "Enemy" and path
  // "weapon.icon" give "Enemy/weapon.icon". A "name" of the wrong kind is an error, but reading
  // goes on with this default so that field errors show up too.
  std::string assetName = ownerName + "/" + path;
  if (std::optional<JsonValue> givenName = j.Find("name")) {
    if (givenName->IsString()) {
      assetName = givenName->String();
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
  // Stored after its fields are read, so assets nested inside this one come earlier in the list.
  // The raw pointer stays valid when the vector grows, because only the unique_ptr moves.
  inlineAssets.push_back(std::move(asset));
  return raw;
}

// A count of zero or less adds nothing to the line.
std::string FirstErrorLine(std::string_view first, int others) {
  std::string line(first);
  if (others > 0) line += " (and " + std::to_string(others) + " more errors)";
  return line;
}

// reserved is a view, so the array behind it must outlive the reader; the callers here pass static
// arrays.
JsonFieldReader::JsonFieldReader(JsonReadContext& ctx, JsonValue object, std::string path,
                                 std::span<const std::string_view> reserved)
    : ctx_(ctx), object_(object), path_(std::move(path)), reserved_(reserved) {}

// Depends on visited_, which the field walk fills even for fields absent from the JSON. Called
// before the walk, it would report each key that is not reserved as unknown.
void JsonFieldReader::Finish() {
  for (const JsonMember& member : object_.Members()) {
    const std::string_view key = member.key;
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

// The names carry their article so that they fit after "got". The three number kinds share one
// name, since how a number is stored means nothing to the person editing the file.
std::string_view KindName(JsonValue j) {
  switch (j.kind()) {
    case JsonValue::Kind::Null:
      return "null";
    case JsonValue::Kind::Bool:
      return "a boolean";
    case JsonValue::Kind::Unsigned:
    case JsonValue::Kind::Signed:
    case JsonValue::Kind::Float:
      return "a number";
    case JsonValue::Kind::String:
      return "a string";
    case JsonValue::Kind::Array:
      return "an array";
    case JsonValue::Kind::Object:
      return "an object";
    default:
      return "an unexpected value";
  }
}

// Child("weapon", "speed") gives "weapon.speed"; with an empty path the result is just "speed",
// without a leading dot.
std::string Child(const std::string& path, std::string_view name) {
  if (path.empty()) return std::string(name);
  std::string out;
  out.reserve(path.size() + 1 + name.size());
  out += path;
  out += '.';
  out += name;
  return out;
}

// Index("points", 2) gives "points[2]", counted from zero as in the JSON array.
std::string Index(const std::string& path, size_t index) { return path + "[" + std::to_string(index) + "]"; }

void KindError(JsonReadContext& ctx, const std::string& path, std::string_view expected, JsonValue j) {
  std::string message = "expected ";
  message += expected;
  message += ", got ";
  message += KindName(j);
  ctx.Error(path, message);
}

namespace {

// 3.0 passes and 3.5 does not. The finite test is needed because infinity equals its own floor.
bool IntegralDouble(double d) { return std::isfinite(d) && std::floor(d) == d; }

// The number as written, for messages; one too large for a double has no
// digits left to show.
std::string NumberText(JsonValue j) {
  if (j.kind() == JsonValue::Kind::Float && !std::isfinite(j.Double())) return "too large for a double";
  return j.Dump();
}

// A number, or one of the texts that name the values JSON has no number for.
bool ReadAnyDouble(JsonReadContext& ctx, JsonValue j, const std::string& path, double& out);

}  // namespace

// Writes out only on success. A whole number may arrive in any of three kinds, depending on how it
// was parsed, so 3.0 is accepted as 3.
bool ReadSigned(JsonReadContext& ctx, JsonValue j, const std::string& path, std::int64_t min, std::int64_t max,
                std::int64_t& out) {
  auto outOfRange = [&] {
    ctx.Error(path, "number " + NumberText(j) + " is out of range (" + std::to_string(min) + " to " +
                        std::to_string(max) + ")");
    return false;
  };
  switch (j.kind()) {
    case JsonValue::Kind::Unsigned: {
      const std::uint64_t u = j.Unsigned();
      // Compared only with max, which must not be negative; the lower limit needs no test because
      // ReadInteger passes a min of zero or below. For an 8-bit field, 200 arrives here and fails
      // against 127.
      if (u > static_cast<std::uint64_t>(max)) return outOfRange();
      out = static_cast<std::int64_t>(u);
      return true;
    }
    case JsonValue::Kind::Signed: {
      const std::int64_t v = j.Signed();
      if (v < min || v > max) return outOfRange();
      out = v;
      return true;
    }
    case JsonValue::Kind::Float: {
      const double d = j.Double();
      // Tested before the whole-number check, which infinity would also fail, so that the message
      // speaks of the range and not of a fraction.
      if (!std::isfinite(d)) return outOfRange();
      if (!IntegralDouble(d)) {
        ctx.Error(path, "expected a whole number, got " + j.Dump());
        return false;
      }
      if (d < static_cast<double>(min) || d > static_cast<double>(max)) return outOfRange();
      out = static_cast<std::int64_t>(d);
      return true;
    }
    default:
      KindError(ctx, path, "a whole number", j);
      return false;
  }
}

// The counterpart of ReadSigned with a fixed lower limit of 0; out is likewise written only on
// success.
bool ReadUnsigned(JsonReadContext& ctx, JsonValue j, const std::string& path, std::uint64_t max, std::uint64_t& out) {
  auto outOfRange = [&] {
    ctx.Error(path, "number " + NumberText(j) + " is out of range (0 to " + std::to_string(max) + ")");
    return false;
  };
  switch (j.kind()) {
    case JsonValue::Kind::Unsigned: {
      const std::uint64_t u = j.Unsigned();
      if (u > max) return outOfRange();
      out = u;
      return true;
    }
    case JsonValue::Kind::Signed:  // negative
      return outOfRange();
    case JsonValue::Kind::Float: {
      const double d = j.Double();
      if (!std::isfinite(d)) return outOfRange();
      if (!IntegralDouble(d)) {
        ctx.Error(path, "expected a whole number, got " + j.Dump());
        return false;
      }
      // A Float of -0.0 is not below 0.0, so it passes and becomes 0.
      if (d < 0.0 || d > static_cast<double>(max)) return outOfRange();
      out = static_cast<std::uint64_t>(d);
      return true;
    }
    default:
      KindError(ctx, path, "a whole number", j);
      return false;
  }
}

namespace {

// Does no range or finiteness check; ReadDouble applies the finite rule. The three texts must
// match exactly, case included, and other text is reported as a string where a number was
// expected.
bool ReadAnyDouble(JsonReadContext& ctx, JsonValue j, const std::string& path, double& out) {
  if (j.IsNumber()) {
    out = j.Double();
    return true;
  }
  if (j.IsString()) {
    const std::string& text = j.String();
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

}  // namespace

// Takes the rules from the context, so it has to run while the field's NumberRulesScope is alive.
// It stops at the first broken rule, giving one error per value.
bool CheckFieldRange(JsonReadContext& ctx, const std::string& path, double value) {
  const FieldFlags rules = ctx.numberRules();
  // Written as !(value > 0.0) and not value <= 0.0 so that NaN fails: comparisons with NaN are
  // false. The two checks below follow the same pattern, so a NonNegative field that allows
  // non-finite values takes Infinity but refuses NaN.
  if (HasFlag(rules, FieldFlags::Positive) && !(value > 0.0)) {
    ctx.Error(path, "must be above 0");
    return false;
  }
  if (HasFlag(rules, FieldFlags::NonNegative) && !(value >= 0.0)) {
    ctx.Error(path, "must be at least 0");
    return false;
  }
  if (const std::optional<double> bound = UpperBoundOf(rules); bound && !(value <= *bound)) {
    ctx.Error(path, "must be at most " + std::to_string(static_cast<std::int64_t>(*bound)));
    return false;
  }
  return true;
}

// Applies only the finiteness rule. Sign and bound are left to the caller, since the value may
// still be narrowed before it is stored.
bool ReadDouble(JsonReadContext& ctx, JsonValue j, const std::string& path, double& out) {
  double d = 0.0;
  if (!ReadAnyDouble(ctx, j, path, d)) return false;
  if (!std::isfinite(d) && !HasFlag(ctx.numberRules(), FieldFlags::AllowNonFinite)) {
    ctx.Error(path, "must be a finite number");
    return false;
  }
  out = d;
  return true;
}

// The caller takes ownership of the untyped pointer; ReadOwned wraps it at once. The header only
// forward-declares ValueTypeInfo, so its templates create objects through this function.
void* CreateValue(const ValueTypeInfo& info) { return info.create(); }

namespace {

// Walks the declared fields, taking one array element each.
class PositionalReader {
 public:
  // Keeps a reference to path, so the string must live as long as the reader.
  PositionalReader(JsonReadContext& ctx, JsonValue array, const std::string& path)
      : ctx_(ctx), array_(array), path_(path) {}
  // Goes by position alone and ignores the field name, so reordering a type's declared fields
  // changes what its array form means.
  template <class T>
  void operator()(std::string_view, T& value, FieldFlags flags = FieldFlags::None) {
    if (index_ < array_.Size()) {
      JsonReadContext::NumberRulesScope rules(ctx_, flags);
      Read(ctx_, array_.At(index_), value, Index(path_, index_));
    }
    // Advances even when the array has run out, so after the walk count() is the number of
    // declared fields and not of values read.
    ++index_;
  }
  size_t count() const { return index_; }

 private:
  JsonReadContext& ctx_;
  JsonValue array_;
  const std::string& path_;
  size_t index_ = 0;
};

// Reads the array form of a math type, which needs at least `min` values.
template <class T>
void ReadPositional(JsonReadContext& ctx, JsonValue j, T& value, const std::string& path, size_t min) {
  // The walk comes before the length check because only the walk reveals how many fields there
  // are. A wrong length is therefore reported after the elements that fit were already stored.
  // With min 3 and four fields, two elements are both read, then "expected 3 to 4 numbers, got 2"
  // is recorded.
  PositionalReader reader(ctx, j, path);
  VisitFields(value, reader);
  if (j.Size() < min || j.Size() > reader.count()) {
    ctx.Error(path, "expected " + std::to_string(min) + " to " + std::to_string(reader.count()) + " numbers, got " +
                        std::to_string(j.Size()));
  }
}

// A value that is neither array nor object also goes to ReadStruct, which reports that an object
// was expected.
template <class T>
void ReadStructOrArray(JsonReadContext& ctx, JsonValue j, T& value, const std::string& path, size_t min) {
  if (j.IsArray()) {
    ReadPositional(ctx, j, value, path, min);
  } else {
    ReadStruct(ctx, j, value, path);
  }
}

template <class T>
void ReadFloating(JsonReadContext& ctx, JsonValue j, T& value, const std::string& path) {
  double d = 0.0;
  if (!ReadDouble(ctx, j, path, d)) return;
  if constexpr (std::is_same_v<T, float>) {
    // Must precede the cast, as converting a double beyond the float range is undefined. 1e39 is
    // refused, the float limit being about 3.4e38, while an Infinity that ReadDouble let through
    // skips the test and is stored as infinity.
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
      ctx.Error(path, "number " + j.Dump() + " is out of range for a float");
      return;
    }
  }
  // Checked as stored: a tiny positive number may become 0 as a float.
  const T stored = static_cast<T>(d);
  // With Positive set, 1e-50 becomes 0 as a float and is refused, although the number in the file
  // is above 0.
  if (CheckFieldRange(ctx, path, static_cast<double>(stored))) value = stored;
}

// Text is parsed as a Color and then converted to T, so Color and Color32 accept the same
// notation. In array form the fourth element may be left out, and that field keeps the value it
// had.
template <class T>
void ReadColor(JsonReadContext& ctx, JsonValue j, T& value, const std::string& path) {
  if (j.IsString()) {
    Color c;
    if (Color::TryParseHtmlString(j.String(), c)) {
      value = T(c);
    } else {
      ctx.Error(path, "\"" + j.String() + "\" is not a colour (#RRGGBB or #RRGGBBAA)");
    }
  } else {
    ReadStructOrArray(ctx, j, value, path, 3);
  }
}

}  // namespace

// Strict: 0, 1 and the text "true" are errors.
void Read(JsonReadContext& ctx, JsonValue j, bool& value, const std::string& path) {
  if (j.IsBool()) {
    value = j.Bool();
  } else {
    KindError(ctx, path, "true or false", j);
  }
}

void Read(JsonReadContext& ctx, JsonValue j, float& value, const std::string& path) {
  ReadFloating(ctx, j, value, path);
}

void Read(JsonReadContext& ctx, JsonValue j, double& value, const std::string& path) {
  ReadFloating(ctx, j, value, path);
}

void Read(JsonReadContext& ctx, JsonValue j, std::string& value, const std::string& path) {
  if (j.IsString()) {
    value = j.String();
  } else if (j.IsNull()) {
    value.clear();
  } else {
    KindError(ctx, path, "a string", j);
  }
}

void Read(JsonReadContext& ctx, JsonValue j, Vector2& value, const std::string& path) {
  ReadStructOrArray(ctx, j, value, path, 2);
}

void Read(JsonReadContext& ctx, JsonValue j, Vector2Int& value, const std::string& path) {
  ReadStructOrArray(ctx, j, value, path, 2);
}

// Two elements are enough: [1, 2] sets the first two fields and leaves the third as it was.
void Read(JsonReadContext& ctx, JsonValue j, Vector3& value, const std::string& path) {
  ReadStructOrArray(ctx, j, value, path, 2);
}

void Read(JsonReadContext& ctx, JsonValue j, Rect& value, const std::string& path) {
  ReadStructOrArray(ctx, j, value, path, 4);
}

// Time and value are enough; the tangents keep their current values when left out.
void Read(JsonReadContext& ctx, JsonValue j, Keyframe& value, const std::string& path) {
  ReadStructOrArray(ctx, j, value, path, 2);
}

void Read(JsonReadContext& ctx, JsonValue j, Color& value, const std::string& path) { ReadColor(ctx, j, value, path); }

void Read(JsonReadContext& ctx, JsonValue j, Color32& value, const std::string& path) {
  ReadColor(ctx, j, value, path);
}

void Read(JsonReadContext& ctx, JsonValue j, Quaternion& value, const std::string& path) {
  // A z angle in degrees, or {"z": .., "w": ..}.
  if (j.IsNumber()) {
    double degrees = 0.0;
    // The angle does not pass through CheckFieldRange, so sign rules and bounds on the field do
    // not limit it; -90 is fine even under NonNegative.
    if (ReadDouble(ctx, j, path, degrees)) value = Quaternion::EulerZ(static_cast<float>(degrees));
  } else {
    ReadStruct(ctx, j, value, path);
  }
}

void Read(JsonReadContext& ctx, JsonValue j, AnimationCurve& value, const std::string& path) {
  // Either {"keys": [...]} or the key list itself.
  if (j.IsArray()) {
    // The list is read under the curve's own path, so a bad key shows as "curve[0]" and not
    // "curve.keys[0]".
    Read(ctx, j, value.keys, path);
  } else {
    ReadStruct(ctx, j, value, path);
  }
}

void Read(JsonReadContext& ctx, JsonValue j, Gradient& value, const std::string& path) {
  ReadStruct(ctx, j, value, path);
}

// Names found are OR-ed into bits, so the caller must start it at 0. After a failure bits may hold
// the names matched so far, and ReadEnum then discards it.
bool ReadEnumNames(JsonReadContext& ctx, JsonValue j, const std::string& path, std::string_view typeName, bool isFlags,
                   EnumNameFinder find, std::uint64_t& bits) {
  auto lookup = [&](std::string_view name) {
    if (find(name, bits)) return true;
    ctx.Error(path, "unknown " + std::string(typeName) + " value \"" + std::string(name) + "\"");
    return false;
  };
  if (j.IsString()) {
    const std::string& text = j.String();
    if (!isFlags) return lookup(text);
    // "A | B" names a bit set.
    size_t start = 0;
    // For "A | B" the first bar is at 2, giving "A " trimmed to "A"; start becomes 3 and the rest,
    // " B", is trimmed to "B". After a trailing bar start equals the size, the part is empty and
    // is skipped. Only spaces are trimmed, not tabs.
    while (start <= text.size()) {
      size_t bar = text.find('|', start);
      std::string_view part(text.data() + start, (bar == std::string::npos ? text.size() : bar) - start);
      while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
      while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
      if (!part.empty() && !lookup(part)) return false;
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    return true;
  }
  // Elements are looked up whole, so "A | B" inside an array is not split. An array for an enum
  // that is no bit set falls through to the error below.
  if (j.IsArray() && isFlags) {
    for (size_t i = 0; i < j.Size(); ++i) {
      const JsonValue name = j.At(i);
      if (!name.IsString()) {
        KindError(ctx, Index(path, i), "a name", name);
        return false;
      }
      if (!lookup(name.String())) return false;
    }
    return true;
  }
  KindError(ctx, path, "a name or a number", j);
  return false;
}

// ReadRef has already cleared the reference, so null needs no work here, and paths that record an
// error leave it null.
void ReadRefTo(JsonReadContext& ctx, JsonValue j, const RefTarget& target, const std::string& path) {
  if (j.IsNull()) return;
  if (j.IsString()) {
    // A name: an asset, or a prefab asset for scene object types.
    ctx.refs.push_back(PendingRef{PendingRef::Kind::Asset, j.String(), path, target.ref, target.assign, target.type});
    return;
  }
  if (j.IsObject()) {
    // "ref" is looked for before "type", so an object with both is treated as a reference and
    // refused for having more than one key.
    if (std::optional<JsonValue> local = j.Find("ref")) {
      if (!target.sceneType) {
        ctx.Error(path, "an asset is referenced by its name, not by {\"ref\": ...}");
      } else if (!ctx.allowLocalRefs) {
        ctx.Error(path, "{\"ref\": ...} references are only possible inside scene files and prefabs");
      } else if (!local->IsString() || j.Size() != 1) {
        ctx.Error(path, "a reference is written {\"ref\": \"id\"}");
      } else {
        ctx.refs.push_back(
            PendingRef{PendingRef::Kind::Local, local->String(), path, target.ref, target.assign, target.type});
      }
      return;
    }
    if (j.Contains("type")) {
      if (!target.assetType) {
        ctx.Error(path, "only assets can be written inline");
        return;
      }
      Asset* inlineAsset = ctx.ReadInlineAsset(j, path);
      // assign returns false when the asset's type does not fit the Ref. The asset then stays in
      // ctx.inlineAssets, unlinked, with the error recorded.
      if (inlineAsset && !target.assign(target.ref, inlineAsset)) {
        ctx.Error(Child(path, "type"),
                  "a " + ctx.TypeNameOf(typeid(*inlineAsset)) + " is not a " + ctx.TypeNameOf(target.type));
      }
      return;
    }
  }
  // Numbers, booleans, arrays and objects with neither key end up here.
  KindError(ctx, path, target.sceneType ? "a name, null or {\"ref\": \"id\"}" : "an asset name or null", j);
}

OwnedForm ReadOwnedForm(JsonReadContext& ctx, JsonValue j, const std::string& path, std::type_index base) {
  if (j.IsNull()) return OwnedForm{OwnedForm::Kind::Null};
  if (!j.IsObject()) {
    KindError(ctx, path, "an object or null", j);
    return OwnedForm{OwnedForm::Kind::Invalid};
  }
  // A base with registered types needs "type" even if the key is absent: FindValueType then
  // reports it as missing, where the plain form would guess the pointer's own type. A "type" key
  // on a base without registered types is looked up as well, not ignored.
  if (j.Contains("type") || ctx.HasValueTypes(base)) {
    const ValueTypeInfo* info = ctx.FindValueType(base, j, path);
    return OwnedForm{info ? OwnedForm::Kind::Registered : OwnedForm::Kind::Invalid, info};
  }
  return OwnedForm{OwnedForm::Kind::Plain};
}

}  // namespace jsonread
}  // namespace engine
