#include "engine/render/Font.h"

#include <string>

namespace engine {

namespace {

struct FontState {
  std::string path = Font::kDefaultPath;
  std::shared_ptr<FontBackend> backend;
};

FontState& S() {
  static FontState s;
  return s;
}

}  // namespace

void Font::SetBackend(std::shared_ptr<FontBackend> backend) { S().backend = std::move(backend); }

void Font::SetPath(std::string path) {
  FontState& s = S();
  if (s.backend) s.backend->Close();
  s.path = std::move(path);
}

const std::string& Font::path() { return S().path; }

bool Font::available() {
  FontBackend* b = S().backend.get();
  return b && b->available();
}

bool Font::Measure(std::string_view text, int pixelSize, float& width, float& height) {
  width = height = 0.0f;
  FontBackend* b = S().backend.get();
  return b && b->Measure(text, pixelSize, width, height);
}

int Font::LineSkip(int pixelSize) {
  FontBackend* b = S().backend.get();
  return b ? b->LineSkip(pixelSize) : 0;
}

}  // namespace engine
