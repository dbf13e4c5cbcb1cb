#pragma once

#include <array>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "core/save/AESEncryption.h"
#include "core/save/ByteEncoding.h"
#include "core/save/Bytes.h"
#include "core/save/SaveLayers.h"
#include "core/save/SerializationLog.h"
#include "core/save/XmlUtility.h"
#include "core/save/ZipUtility.h"
#include "engine/prefs/DurableFile.h"

namespace ZK::Serialization {

// Values as bytes and Base64 text through the save layers: XML (with the
// byte-order mark), then gzip and AES when asked. Writing failures are logged
// and give empty output; reading failures are not logged and give the default
// (the caller may ask which layer failed and say so itself).
class SerializationUtility {
 public:
  static constexpr const char* LOG_CATEGORY = "Serialization";
  using Cipher = SaveSystem::AesCipher;

  // ---- writing ----

  template <class T>
  static void SerializeIntoMem(const T& obj, Bytes& output, bool compress, const Cipher* encryption) {
    try {
      const std::string xml = XmlUtility::ObjectToXml(obj, false, true);
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(xml.data());
      Bytes stream = compress ? SaveSystem::ZipUtility::GzipMember(bytes, xml.size(), std::time(nullptr))
                              : Bytes(bytes, bytes + xml.size());
      SaveSystem::AESEncryption::EncryptStream(stream, encryption);
      if (output.empty()) {
        output.swap(stream);
      } else {
        output.insert(output.end(), stream.begin(), stream.end());
      }
    } catch (const std::exception& e) {
      SerializationLog::Error(LOG_CATEGORY, std::string("Error on Serialization: ") + e.what());
      SerializationLog::Exception(LOG_CATEGORY, e);
    }
  }

  template <class T>
  static Bytes SerializeToByteArray(const T& obj, bool compress, const Cipher* encryption) {
    Bytes bytes;
    SerializeIntoMem(obj, bytes, compress, encryption);
    return bytes;
  }

  // Empty text when the value could not be written.
  template <class T>
  static std::string SerializeToBase64(const T& obj, bool compress, const Cipher* encryption) {
    return ToStringBase64(SerializeToByteArray(obj, compress, encryption));
  }

  // The bytes unencoded into the file at path, replacing it whole or not at
  // all; file errors throw.
  template <class T>
  static void SerializeToFile(const T& obj, const std::string& path, bool compress, const Cipher* encryption) {
    const Bytes bytes = SerializeToByteArray(obj, compress, encryption);
    std::string error;
    if (!engine::DurableFile::Replace(path, std::string(bytes.begin(), bytes.end()), error))
      throw std::runtime_error(error);
  }

  // ---- reading ----

  // True with the value when every layer decodes and an element of T is
  // found; false (value untouched) otherwise, with the failing layer in
  // error when it is given.
  template <class T>
  static bool TryDeserializeFromByteArray(const Bytes& bytes, T& value, bool compressed, const Cipher* encryption,
                                          SaveSystem::SaveReadError* error = nullptr) {
    auto xml = SaveSystem::SaveLayers::Unwrap(Bytes(bytes), compressed, encryption, error);
    return xml && TryDeserializeXmlLayer(std::move(*xml), value, error);
  }

  template <class T>
  static bool TryDeserializeFromBase64(std::string_view text, T& value, bool compressed, const Cipher* encryption,
                                       SaveSystem::SaveReadError* error = nullptr) {
    auto xml = SaveSystem::SaveLayers::Unwrap(text, compressed, encryption, error);
    return xml && TryDeserializeXmlLayer(std::move(*xml), value, error);
  }

  template <class T>
  static T DeserializeFromBase64(std::string_view text, T defaultValue, bool compressed, const Cipher* encryption) {
    T value{};
    if (TryDeserializeFromBase64(text, value, compressed, encryption)) return value;
    return defaultValue;
  }

  template <class T>
  static T DeserializeFromByteArray(const Bytes& bytes, T defaultValue, bool compressed, const Cipher* encryption) {
    T value{};
    if (TryDeserializeFromByteArray(bytes, value, compressed, encryption)) return value;
    return defaultValue;
  }

  // File errors throw; a file that does not decode gives T's default.
  template <class T>
  static T DeserializeFromFile(const std::string& path, bool compressed, const Cipher* encryption) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open file " + path);
    const Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) throw std::runtime_error("cannot read file " + path);
    return DeserializeFromByteArray<T>(bytes, T{}, compressed, encryption);
  }

  // ---- bytes ----

  static std::string ToStringBase64(const Bytes& bytes) { return SaveSystem::ByteEncoding::ToBase64(bytes); }
  // Throws CorruptDataException for a text that is not Base64.
  static Bytes FromStringBase64(std::string_view text) { return SaveSystem::ByteEncoding::FromBase64(text); }
  static std::array<std::uint8_t, 16> GetMD5(const Bytes& bytes) {
    return SaveSystem::ByteEncoding::MD5(bytes.data(), bytes.size());
  }
  static std::string GetMD5asBase64(const Bytes& bytes) {
    return SaveSystem::ByteEncoding::MD5asBase64(bytes.data(), bytes.size());
  }

  // Hooks for a developer build's message box; nothing here.
  static void ShowMessage(std::string_view) {}
  static void ShowMessageMD5(std::string_view) {}

 private:
  // The innermost layer. Its failure texts are fixed: a reader's own message
  // may quote the saved values.
  template <class T>
  static bool TryDeserializeXmlLayer(Bytes xml, T& value, SaveSystem::SaveReadError* error) {
    using SaveSystem::SaveLayer;
    using SaveSystem::SaveLayers;
    try {
      if (XmlUtility::DeserializeXML(std::move(xml), value)) return true;
    } catch (const std::exception&) {
      return SaveLayers::Fail(error, SaveLayer::XML, "the text is not well-formed XML or does not read as the save");
    }
    return SaveLayers::Fail(error, SaveLayer::XML, "no element of the expected kind");
  }
};

// An independent copy of a saved value, made by writing it and reading it
// back; absent stays absent. A value that does not survive the trip throws.
class SerializationExtensions {
 public:
  template <class T>
  static T DeepCopy(const T& obj) {
    if constexpr (IsOptionalRef<T>::value) {
      if (!obj) return T{};
    }
    const std::string xml = XmlUtility::ObjectToString(obj, false);
    T copy{};
    if (!XmlUtility::StringToObject(xml, copy)) throw XmlSerializationException("the value cannot be copied");
    return copy;
  }
};

}  // namespace ZK::Serialization
