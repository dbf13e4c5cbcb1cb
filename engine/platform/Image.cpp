/*
 * Stores pixels as RGBA bytes with row 0 at the bottom, converts them to and from float colours,
 * and encodes them as PNG with zlib. WritePng builds the whole file in memory and opens the target
 * only after compression has succeeded, so an earlier failure leaves an existing file untouched.
 */
#include "engine/platform/Image.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace engine {

namespace {

// Clamps before scaling so the cast cannot wrap, then rounds to nearest: 0.5 gives 127.5 and is
// stored as 128.
std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Length, type, data and the CRC over type and data.
void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  // An index rather than a pointer, since the inserts may reallocate the buffer. The CRC starts
  // here and so leaves out the length field.
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
  PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

// The buffer is sized from the clamped members, which are declared, and therefore initialised,
// before it.
Image::Image(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      rgba_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

Color Image::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0.0f, 0.0f, 0.0f, 0.0f};
  // Four bytes a pixel, row by row: in a picture 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 =
  // 92.
  const std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(color.r);
  p[1] = ToByte(color.g);
  p[2] = ToByte(color.b);
  p[3] = ToByte(color.a);
}

bool Image::WritePng(const std::string& path, std::string* error) const {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (empty()) return fail("the image is empty");
  // Each row: filter type 0, then the pixels; PNG rows run top to bottom.
  const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
  std::vector<std::uint8_t> raw;
  // One extra byte a row for the filter type: a 2 x 2 picture takes (8 + 1) * 2 = 18 bytes.
  raw.reserve((rowBytes + 1) * height_);
  // The last stored row is the top of the picture, so counting down yields the order PNG needs.
  for (int y = height_ - 1; y >= 0; --y) {
    raw.push_back(0);
    const auto* row = &rgba_[static_cast<std::size_t>(y) * rowBytes];
    raw.insert(raw.end(), row, row + rowBytes);
  }
  // Passed in as the worst-case capacity; compress2 overwrites it with the real size, to which the
  // buffer is then cut.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
    return fail("the pixels could not be compressed");
  packed.resize(packedSize);

  std::vector<std::uint8_t> header;
  PutBigEndian(header, static_cast<std::uint32_t>(width_));
  PutBigEndian(header, static_cast<std::uint32_t>(height_));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, no filter choice, no interlace
  std::vector<std::uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  PutChunk(file, "IHDR", header);
  PutChunk(file, "IDAT", packed);
  PutChunk(file, "IEND", {});

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  out.flush();
  // Stream errors stick, so this one test covers a failed open, write or flush. The flush has to
  // come first, or an error in buffered data would go unseen.
  if (!out) return fail("cannot write " + path);
  return true;
}

}  // namespace engine
