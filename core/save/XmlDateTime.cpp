#include "core/save/XmlDateTime.h"

#include <cstdio>

#include "core/save/XmlConvert.h"

namespace ZK::Serialization {

std::string XmlText<DateTime>::ToText(const DateTime& value) {
  char buf[48];
  std::snprintf(buf, sizeof(buf), "%04d-%02d-%02dT%02d:%02d:%02d", value.Year(), value.Month(), value.Day(),
                value.Hour(), value.Minute(), value.Second());
  std::string text = buf;
  std::int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
  if (fraction != 0) {
    int digits = 7;
    while (fraction % 10 == 0) {
      fraction /= 10;
      --digits;
    }
    std::snprintf(buf, sizeof(buf), ".%0*lld", digits, static_cast<long long>(fraction));
    text += buf;
  }
  switch (value.Kind()) {
    case DateTimeKind::Utc:
      text += 'Z';
      break;
    case DateTimeKind::Local: {
      const std::int64_t offset = DateTime::LocalUtcOffset(value.ToUniversalTime()).Ticks();
      const std::int64_t minutes = (offset < 0 ? -offset : offset) / TimeSpan::TicksPerMinute;
      std::snprintf(buf, sizeof(buf), "%c%02lld:%02lld", offset < 0 ? '-' : '+', static_cast<long long>(minutes / 60),
                    static_cast<long long>(minutes % 60));
      text += buf;
      break;
    }
    case DateTimeKind::Unspecified:
      break;
  }
  return text;
}

DateTime XmlText<DateTime>::FromText(std::string_view text) {
  const std::string_view s = XmlConvert::Trim(text);
  DateTime value;
  // The XML form always starts with the full date.
  const bool dateFirst = s.size() >= 10 && s[4] == '-' && s[7] == '-';
  if (!dateFirst || !DateTime::TryParse(s, value)) {
    throw XmlFormatException("'" + std::string(text) + "' is not a valid dateTime");
  }
  return value;
}

}  // namespace ZK::Serialization
