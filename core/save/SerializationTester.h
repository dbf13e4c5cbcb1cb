#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "core/save/JSONUtility.h"
#include "core/save/SerializationLog.h"
#include "core/save/XmlUtility.h"

namespace ZK::Serialization {

// Test tooling: writes a value as XML and as JSON, reads both back and
// reports whether the two results agree.
template <class T>
class SerializationTester {
 public:
  static constexpr const char* LOG_VALIDATION = "Validation";

  std::optional<T> input;
  std::optional<T> outputXml;
  std::optional<T> outputJson;
  std::string xml;
  std::string json;

  // True ("Success") when both read-backs give the same compact XML.
  bool Validate(const T& value) {
    input = value;
    outputXml.reset();
    outputJson.reset();
    xml.clear();
    json.clear();
    Step([&] {
      xml = XmlUtility::ObjectToString(value, true);
      T back{};
      if (XmlUtility::StringToObject(xml, back)) outputXml = std::move(back);
    });
    Step([&] {
      json = JSONUtility::ToJson(value, true);
      outputJson = JSONUtility::FromJSON<T>(json);
    });
    const bool same = outputXml && outputJson && Equals(*outputXml, *outputJson);
    SerializationLog::Info(LOG_VALIDATION, same ? "Success" : "Failed");
    return same;
  }

  // Ordinal comparison of the compact XML texts.
  static bool Equals(const T& a, const T& b) {
    return XmlUtility::ObjectToString(a, false) == XmlUtility::ObjectToString(b, false);
  }

 private:
  static void Step(const std::function<void()>& step) {
    try {
      step();
    } catch (const std::exception& e) {
      SerializationLog::Exception(LOG_VALIDATION, e);
    }
  }
};

}  // namespace ZK::Serialization
