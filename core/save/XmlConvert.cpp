#include "core/save/XmlConvert.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace ZK::Serialization {

namespace {

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Shortest round-trip digits in the general form: plain notation
// unless the decimal exponent reaches the type's precision or falls below -4.
template <class F>
std::string FormatShortest(F value, int precision, bool xmlSpecials) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) {
    if (xmlSpecials) return value < 0 ? "-INF" : "INF";
    return value < 0 ? "-Infinity" : "Infinity";
  }
  if (value == 0) return std::signbit(value) ? "-0" : "0";

  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::scientific);
  std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
  const bool negative = sci.front() == '-';
  if (negative) sci.remove_prefix(1);
  const auto e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e)) {
    if (c != '.') digits.push_back(c);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  int exponent = 0;
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);

  const int count = static_cast<int>(digits.size());
  const int maxDigits = count > precision ? count : precision;
  int scale = exponent + 1;
  std::string out = negative ? "-" : "";
  if (scale > maxDigits || scale < -3) {
    out += digits[0];
    if (count > 1) {
      out += '.';
      out.append(digits, 1, std::string::npos);
    }
    const int exp = scale - 1;
    out += exp < 0 ? "E-" : "E+";
    const std::string expText = std::to_string(exp < 0 ? -exp : exp);
    if (expText.size() < 2) out += '0';
    out += expText;
    return out;
  }
  if (scale > 0) {
    if (count <= scale) {
      out += digits;
      out.append(static_cast<std::size_t>(scale - count), '0');
    } else {
      out.append(digits, 0, static_cast<std::size_t>(scale));
      out += '.';
      out.append(digits, static_cast<std::size_t>(scale), std::string::npos);
    }
  } else {
    out += "0.";
    out.append(static_cast<std::size_t>(-scale), '0');
    out += digits;
  }
  return out;
}

// Sign, digits, optional fraction and exponent; nothing else.
bool IsDecimalNumber(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t mantissaDigits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++mantissaDigits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == s.size();
}

template <class F>
bool ParseFloating(std::string_view text, F& value, bool xmlSpecials) {
  std::string_view s = XmlConvert::Trim(text);
  if (xmlSpecials) {
    if (s == "INF") return value = std::numeric_limits<F>::infinity(), true;
    if (s == "-INF") return value = -std::numeric_limits<F>::infinity(), true;
  } else {
    if (s == "Infinity") return value = std::numeric_limits<F>::infinity(), true;
    if (s == "-Infinity") return value = -std::numeric_limits<F>::infinity(), true;
  }
  if (s == "NaN") return value = std::numeric_limits<F>::quiet_NaN(), true;
  if (!IsDecimalNumber(s)) return false;
  const bool negative = s.front() == '-';
  if (s.front() == '+' || s.front() == '-') s.remove_prefix(1);
  F parsed{};
  const auto res = std::from_chars(s.data(), s.data() + s.size(), parsed, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    // Too large reads as infinity, too small as zero.
    double probe = 0;
    const auto wide = std::from_chars(s.data(), s.data() + s.size(), probe, std::chars_format::general);
    const bool huge = wide.ec == std::errc::result_out_of_range
                          ? s.find_first_of("eE") != std::string_view::npos && s[s.find_first_of("eE") + 1] != '-'
                          : std::fabs(probe) > 1;
    parsed = huge ? std::numeric_limits<F>::infinity() : F(0);
  } else if (res.ec != std::errc() || res.ptr != s.data() + s.size()) {
    return false;
  }
  value = negative ? -parsed : parsed;
  return true;
}

bool ParseSigned(std::string_view text, std::int64_t& value, std::int64_t min, std::int64_t max) {
  std::string_view s = XmlConvert::Trim(text);
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) return false;
  }
  if (s.empty()) return false;
  std::int64_t v = 0;
  const auto res = std::from_chars(s.data(), s.data() + s.size(), v, 10);
  if (res.ec != std::errc() || res.ptr != s.data() + s.size() || v < min || v > max) return false;
  value = v;
  return true;
}

}  // namespace

std::string_view XmlConvert::Trim(std::string_view text) {
  while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsXmlSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string XmlConvert::FormatSingle(float value, bool xmlSpecials) { return FormatShortest(value, 7, xmlSpecials); }

std::string XmlConvert::FormatDouble(double value, bool xmlSpecials) { return FormatShortest(value, 15, xmlSpecials); }

bool XmlConvert::ToBoolean(std::string_view text) {
  const std::string_view s = Trim(text);
  if (s == "true" || s == "1") return true;
  if (s == "false" || s == "0") return false;
  throw XmlFormatException("'" + std::string(text) + "' is not a valid boolean");
}

std::int64_t XmlConvert::ToInt64(std::string_view text, std::int64_t min, std::int64_t max) {
  std::int64_t v = 0;
  if (!ParseSigned(text, v, min, max)) throw XmlFormatException("'" + std::string(text) + "' is not a valid integer");
  return v;
}

std::uint64_t XmlConvert::ToUInt64(std::string_view text, std::uint64_t max) {
  std::string_view s = Trim(text);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  std::uint64_t v = 0;
  const auto res = std::from_chars(s.data(), s.data() + s.size(), v, 10);
  if (s.empty() || res.ec != std::errc() || res.ptr != s.data() + s.size() || v > max) {
    throw XmlFormatException("'" + std::string(text) + "' is not a valid unsigned integer");
  }
  return v;
}

float XmlConvert::ToSingle(std::string_view text) {
  float v = 0;
  if (!ParseFloating(text, v, true)) throw XmlFormatException("'" + std::string(text) + "' is not a valid float");
  return v;
}

double XmlConvert::ToDouble(std::string_view text) {
  double v = 0;
  if (!ParseFloating(text, v, true)) throw XmlFormatException("'" + std::string(text) + "' is not a valid double");
  return v;
}

bool XmlConvert::TryParseInt32(std::string_view text, std::int32_t& value) {
  std::int64_t v = 0;
  if (!ParseSigned(text, v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())) {
    return false;
  }
  value = static_cast<std::int32_t>(v);
  return true;
}

bool XmlConvert::TryParseInt64(std::string_view text, std::int64_t& value) {
  return ParseSigned(text, value, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
}

bool XmlConvert::TryParseSingle(std::string_view text, float& value) { return ParseFloating(text, value, false); }

}  // namespace ZK::Serialization
