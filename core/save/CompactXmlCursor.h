#pragma once

#include <cstring>
#include <string>
#include <string_view>

namespace ZK::Serialization {

// Walks XML in exactly the compact form that XmlWriter writes, without
// building a document: markup is matched literally and text is read up to
// the next tag. Whatever a full parser could read differently (white space
// in tags, attributes, comments, CDATA, carriage returns, NUL, references
// other than the predefined entities and plain character references) makes
// the cursor fail, so that its caller can hand the text to the document
// reader instead.
class CompactXmlCursor {
 public:
  // A leading UTF-8 byte-order mark is passed over.
  explicit CompactXmlCursor(std::string_view xml);

  // Moves past markup when the text continues with it.
  bool Consume(std::string_view markup) {
    if (static_cast<std::size_t>(end_ - pos_) < markup.size() || std::memcmp(pos_, markup.data(), markup.size()) != 0) {
      return false;
    }
    pos_ += markup.size();
    return true;
  }
  // The same for a literal, compared inline.
  template <std::size_t N>
  bool Consume(const char (&markup)[N]) {
    return Consume(std::string_view(markup, N - 1));
  }
  // Character data up to the next '<', references resolved, into out
  // (replacing its content). False for data the cursor does not take.
  bool ReadText(std::string& out);
  bool AtEnd() const { return pos_ == end_; }

 private:
  // Appends the character of the reference at p; nullptr when the
  // reference is not one the cursor takes.
  static const char* ReadReference(const char* p, const char* end, std::string& out);

  const char* pos_;
  const char* end_;
};

}  // namespace ZK::Serialization
