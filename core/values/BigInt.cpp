/*
 * Wraps an OpenSSL BIGNUM as a value type with arithmetic, text formatting and serialization. The
 * number itself lives in value_, which every method expects to be non-null; saveString is a
 * decimal copy that arithmetic does not touch, so OnBeforeSerialize must run before it is saved.
 * Text enters through IsIntegerText and then Parse, and leaves through ToString, on which hashing,
 * digit counting and both display formats are built. Failed OpenSSL calls surface as
 * std::bad_alloc.
 */
#include "core/values/BigInt.h"

#include <openssl/bn.h>
#include <openssl/crypto.h>

#include <cmath>
#include <new>
#include <stdexcept>

#include "core/log/DevLog.h"
#include "core/save/XmlConvert.h"
#include "core/util/ArgumentException.h"
#include "core/util/Format.h"
#include "core/values/Decimal.h"
#include "core/values/Exponent.h"

namespace ZK {

namespace {

struct CtxFree {
  void operator()(BN_CTX* ctx) const { BN_CTX_free(ctx); }
};

// Scratch space for multiply, divide and power. A BN_CTX must not be used by two threads at once,
// so each thread creates its own on first use and frees it on exit.
BN_CTX* Context() {
  thread_local std::unique_ptr<BN_CTX, CtxFree> ctx(BN_CTX_new());
  if (!ctx) throw std::bad_alloc();
  return ctx.get();
}

void Check(int ok) {
  if (!ok) throw std::bad_alloc();
}

// Guards BN_dec2bn, which stops at the first non-digit and would read "12x" as 12. Empty text and
// a lone sign are rejected too.
bool IsIntegerText(const std::string& text) {
  size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

std::string Grouped(const std::string& decimal) {
  bool negative = !decimal.empty() && decimal[0] == '-';
  std::string digits = negative ? decimal.substr(1) : decimal;
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three: in "12345" that
    // is at index 2, giving "12,345".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

}  // namespace

void BigInt::Free::operator()(bignum_st* bn) const { BN_free(bn); }

BigInt::BigInt() : value_(BN_new()) {
  if (!value_) throw std::bad_alloc();
}

BigInt::BigInt(int v) : BigInt() { SetSigned(v); }
BigInt::BigInt(unsigned v) : BigInt() { SetUnsigned(v); }
BigInt::BigInt(long v) : BigInt() { SetSigned(v); }
BigInt::BigInt(unsigned long v) : BigInt() { SetUnsigned(v); }
BigInt::BigInt(long long v) : BigInt() { SetSigned(v); }
BigInt::BigInt(unsigned long long v) : BigInt() { SetUnsigned(v); }

BigInt::BigInt(const BigInt& other) : saveString(other.saveString), value_(BN_dup(other.value_.get())) {
  if (!value_) throw std::bad_alloc();
}

// Copies rather than steals, so the source keeps a live BIGNUM and stays usable. The copy
// allocates and can throw, which is why this is not noexcept.
BigInt::BigInt(BigInt&& other) : BigInt(static_cast<const BigInt&>(other)) {}

BigInt& BigInt::operator=(const BigInt& other) {
  if (this != &other) {
    Check(BN_copy(value_.get(), other.value_.get()) != nullptr);
    saveString = other.saveString;
  }
  return *this;
}

BigInt& BigInt::operator=(BigInt&& other) noexcept {
  if (this != &other) {
    // Swapping keeps both pointers non-null; the source ends up with this object's former value
    // and text.
    value_.swap(other.value_);
    saveString.swap(other.saveString);
  }
  return *this;
}

BigInt::~BigInt() = default;

void BigInt::SetUnsigned(std::uint64_t v) { Check(BN_set_word(value_.get(), v)); }

void BigInt::SetSigned(std::int64_t v) {
  // Negating in unsigned arithmetic also works for the smallest int64, whose magnitude of 2^63
  // does not fit a signed 64-bit integer.
  std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  SetUnsigned(magnitude);
  BN_set_negative(value_.get(), v < 0 ? 1 : 0);
}

BigInt BigInt::Parse(const std::string& text) {
  if (!IsIntegerText(text)) throw std::invalid_argument("BigInt: not an integer: \"" + text + "\"");
  BigInt result;
  // BN_dec2bn understands a leading minus but not a plus, so the plus is skipped.
  const char* digits = text.c_str() + (text[0] == '+' ? 1 : 0);
  // BN_dec2bn takes a pointer to the pointer, so ownership is released for the call and taken back
  // before the result is checked; a failure then still frees the number.
  BIGNUM* bn = result.value_.release();
  int ok = BN_dec2bn(&bn, digits);
  result.value_.reset(bn);
  Check(ok != 0);
  return result;
}

BigInt& BigInt::operator+=(const BigInt& other) {
  Check(BN_add(value_.get(), value_.get(), other.value_.get()));
  return *this;
}

BigInt& BigInt::operator-=(const BigInt& other) {
  Check(BN_sub(value_.get(), value_.get(), other.value_.get()));
  return *this;
}

BigInt& BigInt::operator*=(const BigInt& other) {
  Check(BN_mul(value_.get(), value_.get(), other.value_.get(), Context()));
  return *this;
}

BigInt& BigInt::operator/=(const BigInt& other) {
  if (other.IsZero()) throw std::domain_error("Attempted to divide by zero.");
  // Only the quotient is requested; the null argument drops the remainder. -7 / 2 gives -3.
  Check(BN_div(value_.get(), nullptr, value_.get(), other.value_.get(), Context()));
  return *this;
}

BigInt& BigInt::Pow(std::int32_t exponent) {
  if (exponent < 0) throw ArgumentOutOfRangeException("exponent", std::to_string(exponent), "Must not be negative");
  BigInt p(exponent);
  Check(BN_exp(value_.get(), value_.get(), p.value_.get(), Context()));
  return *this;
}

int BigInt::Compare(const BigInt& other) const { return BN_cmp(value_.get(), other.value_.get()); }

bool BigInt::IsNegative() const { return BN_is_negative(value_.get()) != 0 && !IsZero(); }
bool BigInt::IsZero() const { return BN_is_zero(value_.get()) != 0; }

std::string BigInt::ToString() const {
  // OpenSSL allocates this buffer, so it must go back through OPENSSL_free.
  char* text = BN_bn2dec(value_.get());
  Check(text != nullptr);
  std::string result(text);
  OPENSSL_free(text);
  return result;
}

std::int32_t BigInt::GetHashCode() const {
  // FNV-1a over the decimal text: equal values hash alike.
  std::uint32_t h = 2166136261u;
  for (char c : ToString()) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return static_cast<std::int32_t>(h - 1584136870u);
}

std::int32_t BigInt::DigitCount() const {
  std::string text = ToString();
  return static_cast<std::int32_t>(text.size() - (IsNegative() ? 1 : 0));
}

std::string BigInt::ToFormattedString() const {
  // Every negative value also takes this path, so large negatives are written out in full without
  // an abbreviation.
  if (*this < BigInt(1000)) return Grouped(ToString());
  BigInt v = *this;
  std::int32_t exponent = 3;
  const BigInt million(1000000);
  const BigInt thousand(1000);
  // Leaves v in 1000..999999, that is, the leading group plus three more digits, while exponent
  // tracks the power of that group. 1234567 becomes 1234 with exponent 6.
  while (v >= million) {
    v /= thousand;
    exponent += 3;
  }
  // Dividing by 10, truncating and dividing by 100 cuts to two decimals without rounding up: 1234
  // gives 123, then 1.23, and 999999 gives 999.99 rather than 1000.00.
  float shortValue = static_cast<float>(std::stoll(v.ToString())) / 10.0f;
  shortValue = std::trunc(shortValue) / 100.0f;
  return Format("{0:F2}", shortValue) + Exponent::GetExponent(exponent).abbr;
}

std::string BigInt::GetSimpleExponent(const std::string& format) const {
  std::string text = ToString();
  bool negative = !text.empty() && text[0] == '-';
  std::string digits = negative ? text.substr(1) : text;
  std::int32_t power = static_cast<std::int32_t>(digits.size()) - 1;
  // d.dddd, the fifth decimal rounding half away from zero.
  std::int64_t head = 0;
  // Takes the five leading digits and pads short numbers with zeros: 42 gives 42000 with power 1,
  // read as 4.2000.
  for (size_t i = 0; i < 5; ++i) head = head * 10 + (i < digits.size() ? digits[i] - '0' : 0);
  if (digits.size() > 5 && digits[5] >= '5') ++head;
  // Rounding can carry into a sixth digit: 999996 gives 99999 + 1 = 100000, which becomes 10000
  // with the power raised from 5 to 6.
  if (head >= 100000) {
    head /= 10;
    ++power;
  }
  return Exponent::To_aa_Notation(Decimal(negative ? -head : head, 4), power, format);
}

void BigInt::WriteXml(Serialization::XmlWriter& writer) const { writer.WriteString(ToString()); }

void BigInt::ReadXml(Serialization::XmlReader& reader) {
  std::string text = reader.ReadElementContentAsString();
  // Checked here so that bad text raises the XML exception instead of the std::invalid_argument
  // that Parse would throw.
  if (!IsIntegerText(text)) throw Serialization::XmlFormatException("BigInt: not an integer: \"" + text + "\"");
  *this = Parse(text);
}

void BigInt::OnBeforeSerialize() { saveString = ToString(); }

void BigInt::OnAfterDeserialize() {
  if (saveString.empty()) {
    *this = BigInt();
    return;
  }
  if (!IsIntegerText(saveString)) {
    DevLog::LogError("BigInt", "BigInt: saveString is not an integer: \"" + saveString + "\"");
    return;
  }
  // The move assignment swaps saveString with the parsed temporary's empty one, so the text is set
  // aside and put back afterwards.
  std::string keep = saveString;
  *this = Parse(saveString);
  saveString = keep;
}

}  // namespace ZK
