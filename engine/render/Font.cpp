/*
 * Keeps one font path and one optional back end for the whole program and forwards measuring to
 * that back end. Without one, the queries answer false or zero.
 */
#include "engine/render/Font.h"

#include <string>

namespace engine {

namespace {

struct FontState {
  std::string path = Font::kDefaultPath;
  std::shared_ptr<FontBackend> backend;
};

// Created on first use, so it is ready even for calls made while other statics are being set up.
FontState& S() {
  static FontState s;
  return s;
}

}  // namespace

void Font::SetBackend(std::shared_ptr<FontBackend> backend) { S().backend = std::move(backend); }

void Font::SetPath(std::string path) {
  FontState& s = S();
  // Faces opened from the old path are closed before the path changes.
  if (s.backend) s.backend->Close();
  s.path = std::move(path);
}

const std::string& Font::path() { return S().path; }

bool Font::available() {
  FontBackend* b = S().backend.get();
  return b && b->available();
}

std::string Font::StylePath(FontStyle style) {
  static constexpr const char* kSuffix[] = {"", "-Bold", "-Oblique", "-BoldOblique"};
  const std::string& regular = S().path;
  if (style == FontStyle::Normal) return regular;
  const size_t dot = regular.rfind('.');
  const size_t slash = regular.rfind('/');
  // A dot counts only after the last slash, so a folder such as "fonts.d/" isn't cut.
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string stem = hasExtension ? regular.substr(0, dot) : regular;
  const std::string extension = hasExtension ? regular.substr(dot) : "";
  // The mask keeps the index within the four suffixes.
  return stem + kSuffix[static_cast<int>(style) & 3] + extension;
}

bool Font::Measure(std::string_view text, int pixelSize, float& width, float& height, FontStyle style) {
  width = height = 0.0f;
  FontBackend* b = S().backend.get();
  if (!b) return false;
  return style == FontStyle::Normal ? b->Measure(text, pixelSize, width, height)
                                    : b->MeasureStyled(text, pixelSize, style, width, height);
}

int Font::LineSkip(int pixelSize) {
  FontBackend* b = S().backend.get();
  return b ? b->LineSkip(pixelSize) : 0;
}

}  // namespace engine
