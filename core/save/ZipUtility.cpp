#include "core/save/ZipUtility.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "core/save/ByteEncoding.h"
#include "core/save/SaveErrors.h"
#include "core/util/ArgumentException.h"

namespace ZK::SaveSystem {

namespace {

// Smallest member: 10 header bytes, an empty deflate block and the 8-byte
// trailer.
constexpr std::size_t kMinMemberSize = 10 + 2 + 8;
constexpr std::size_t kMaxDeflateRatio = 1032;

std::uint32_t ReadLE32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

void PutLE32(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 24));
}

struct DeflateStream {
  z_stream z{};
  DeflateStream() {
    // zlib's own gzip writer marks level 9 in the header; the member is
    // framed by hand around raw deflate instead.
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
      throw std::runtime_error("deflate could not be initialised");
    }
  }
  ~DeflateStream() { deflateEnd(&z); }
};

struct InflateStream {
  z_stream z{};
  InflateStream() {
    if (inflateInit2(&z, MAX_WBITS + 16) != Z_OK) throw std::runtime_error("inflate could not be initialised");
  }
  ~InflateStream() { inflateEnd(&z); }
};

}  // namespace

std::int32_t ZipUtility::LocalTimeStamp(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  const std::int64_t seconds = static_cast<std::int64_t>(now) + local.tm_gmtoff;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(seconds));
}

Bytes ZipUtility::GzipMember(const std::uint8_t* content, std::size_t size, std::time_t now, int bufferSize) {
  if (bufferSize <= 0) throw ArgumentException("The buffer size must be positive.", "bufferSize");
  const std::string comment = ByteEncoding::MD5asBase64(content, size);

  Bytes out;
  out.reserve(64 + size / 2);
  const std::uint8_t head[4] = {0x1F, 0x8B, 0x08, 0x10};
  out.insert(out.end(), head, head + 4);
  PutLE32(out, static_cast<std::uint32_t>(LocalTimeStamp(now)));
  out.push_back(0x00);
  out.push_back(0xFF);
  out.insert(out.end(), comment.begin(), comment.end());
  out.push_back(0x00);

  DeflateStream deflater;
  z_stream& z = deflater.z;
  // Sized from the last member's ratio rather than deflate's bound (which
  // is larger than the input): the buffer is zero-filled and every page of
  // it touched, and a store compresses to well under half. It grows below
  // when a member needs more.
  static thread_local double lastRatio = 0.5;
  const std::size_t headerSize = out.size();
  const std::size_t bound = deflateBound(&z, static_cast<uLong>(size)) + 16;
  out.resize(headerSize + std::min(bound, static_cast<std::size_t>(static_cast<double>(size) * lastRatio * 1.125) + 256));
  z.next_out = out.data() + headerSize;
  z.avail_out = static_cast<uInt>(out.size() - headerSize);

  std::size_t offset = 0;
  int rc = Z_OK;
  do {
    const std::size_t chunk = std::min<std::size_t>(static_cast<std::size_t>(bufferSize), size - offset);
    z.next_in = const_cast<Bytef*>(content + offset);
    z.avail_in = static_cast<uInt>(chunk);
    offset += chunk;
    const int flush = offset == size ? Z_FINISH : Z_NO_FLUSH;
    do {
      if (z.avail_out == 0) {
        const std::size_t used = out.size();
        out.resize(used * 2);
        z.next_out = out.data() + used;
        z.avail_out = static_cast<uInt>(out.size() - used);
      }
      rc = deflate(&z, flush);
      if (rc == Z_STREAM_ERROR) throw std::runtime_error("deflate failed");
    } while (z.avail_in > 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
  } while (offset < size);
  out.resize(static_cast<std::size_t>(z.next_out - out.data()));
  if (size > 0) lastRatio = std::min(1.0, static_cast<double>(out.size() - headerSize) / static_cast<double>(size));

  PutLE32(out, static_cast<std::uint32_t>(crc32_z(0L, content, size)));
  PutLE32(out, static_cast<std::uint32_t>(size));
  return out;
}

void ZipUtility::ZipStream(Bytes& stream, int bufferSize) {
  Bytes member = GzipMember(stream.data(), stream.size(), std::time(nullptr), bufferSize);
  stream.swap(member);
}

void ZipUtility::UnzipStream(Bytes& output, const Bytes& input) {
  if (input.size() > kMaxEncodedSaveSize) throw CorruptDataException("gzip input exceeds the size limit");
  InflateStream inflater;
  z_stream& z = inflater.z;
  z.next_in = const_cast<Bytef*>(input.data());
  z.avail_in = static_cast<uInt>(input.size());

  // The trailer's length sizes the output in one go; it is only a hint (a
  // hostile one is bounded by deflate's best ratio and the limit).
  const std::size_t start = output.size();
  std::size_t capacity = 64 * 1024;
  if (input.size() >= kMinMemberSize) {
    const std::size_t stated = ReadLE32(input.data() + input.size() - 4);
    const std::size_t most = std::min(input.size() * kMaxDeflateRatio, kMaxDecodedSaveSize + 1);
    capacity = std::clamp<std::size_t>(stated, 256, most);
  }
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    const std::size_t used = output.size();
    if (used - start > kMaxDecodedSaveSize) throw CorruptDataException("gzip content exceeds the size limit");
    const std::size_t room = std::min(capacity, kMaxDecodedSaveSize + 1 - (used - start));
    output.resize(used + room);
    z.next_out = output.data() + used;
    z.avail_out = static_cast<uInt>(room);
    // Finishing in one call spares zlib its sliding-window copy.
    rc = inflate(&z, Z_FINISH);
    output.resize(used + (room - z.avail_out));
    if (rc == Z_STREAM_END) break;
    // Room left over means the input ran out.
    if (rc == Z_BUF_ERROR && (z.avail_in == 0 || z.avail_out > 0)) {
      throw CorruptDataException("gzip data is truncated");
    }
    if (rc != Z_OK && rc != Z_BUF_ERROR) {
      throw CorruptDataException(std::string("gzip data is corrupt: ") + (z.msg ? z.msg : "inflate error"));
    }
    capacity *= 2;
  }
  const std::size_t produced = output.size() - start;
  if (produced > kMaxDecodedSaveSize) throw CorruptDataException("gzip content exceeds the size limit");
}

void ZipUtility::UnzipBytes(Bytes& output, const Bytes& bytes) { UnzipStream(output, bytes); }

void ZipUtility::HandleCompression(bool compress, Bytes& stream) {
  if (compress) ZipStream(stream, DefaultBufferSize);
}

void ZipUtility::HandleDecompression(bool compressed, const Bytes& bytes, Bytes& output) {
  if (compressed) {
    UnzipStream(output, bytes);
  } else {
    output.insert(output.end(), bytes.begin(), bytes.end());
  }
}

}  // namespace ZK::SaveSystem
