#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The JSON documents of asset and scene files, seen through a narrow
// interface so that the parser stays inside JsonValue.cpp: the field reader
// templates, which every type registration instantiates, never see it.

namespace engine {

struct JsonMember;

// A read-only view of one value of a JsonDocument; cheap to copy, valid while
// the document lives.
class JsonValue {
 public:
  // Numbers are kept as they were written: non-negative whole numbers as
  // Unsigned, negative ones as Signed, the rest as Float.
  enum class Kind { Null, Bool, Unsigned, Signed, Float, String, Array, Object, Other };

  Kind kind() const;
  bool IsNull() const { return kind() == Kind::Null; }
  bool IsBool() const { return kind() == Kind::Bool; }
  bool IsNumber() const {
    const Kind k = kind();
    return k == Kind::Unsigned || k == Kind::Signed || k == Kind::Float;
  }
  bool IsString() const { return kind() == Kind::String; }
  bool IsArray() const { return kind() == Kind::Array; }
  bool IsObject() const { return kind() == Kind::Object; }

  // Each only for a value of its kind; Double() for any number.
  bool Bool() const;
  std::uint64_t Unsigned() const;
  std::int64_t Signed() const;
  double Double() const;
  const std::string& String() const;

  // Elements of an array or members of an object; 1 for other values but null.
  size_t Size() const;
  // An element of an array, index below Size().
  JsonValue At(size_t index) const;
  // A member of an object; empty when absent or when this is no object.
  std::optional<JsonValue> Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key).has_value(); }

  // The members of an object in file order; empty for other values.
  std::vector<JsonMember> Members() const;

  // The value written back as compact JSON text, for messages.
  std::string Dump() const;

 private:
  friend class JsonDocument;
  explicit JsonValue(const void* node) : node_(node) {}

  const void* node_;
};

struct JsonMember {
  std::string_view key;
  JsonValue value;
};

// A parsed JSON text. Key order is kept so that messages follow the file.
class JsonDocument {
 public:
  JsonDocument();
  ~JsonDocument();
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;

  // Replaces the document by `text`; false, keeping the document as it was,
  // when the text is not JSON, with the parser's message ("parse error at
  // line 2, column 1: ...") in `error`.
  bool Parse(std::string_view text, std::string& error);
  // Null before a successful Parse.
  JsonValue root() const;

 private:
  struct Tree;
  std::unique_ptr<Tree> tree_;
};

}  // namespace engine
