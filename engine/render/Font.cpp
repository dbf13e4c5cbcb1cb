#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

namespace {

struct FontState {
  std::string path = Font::kDefaultPath;
  std::map<int, TTF_Font*> faces;
  bool initialised = false;
  bool failed = false;  // this path could not be opened (already reported)
};

FontState& S() {
  static FontState s;
  return s;
}

void CloseFaces(FontState& s) {
  for (auto& [size, face] : s.faces) {
    if (face) TTF_CloseFont(face);
  }
  s.faces.clear();
}

}  // namespace

void Font::SetPath(std::string path) {
  FontState& s = S();
  CloseFaces(s);
  s.path = std::move(path);
  s.failed = false;
}

const std::string& Font::path() { return S().path; }

TTF_Font* Font::Face(int pixelSize) {
  FontState& s = S();
  if (s.failed) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 512);
  auto it = s.faces.find(pixelSize);
  if (it != s.faces.end()) return it->second;
  if (!s.initialised) {
    if (TTF_Init() != 0) {
      s.failed = true;
      Debug::LogError(std::string("Font: the TrueType library did not start (") + TTF_GetError() +
                      "); texts are not drawn");
      return nullptr;
    }
    s.initialised = true;
  }
  TTF_Font* face = TTF_OpenFont(s.path.c_str(), pixelSize);
  if (!face) {
    s.failed = true;
    Debug::LogError("Font: cannot open " + s.path + " (" + TTF_GetError() + "); texts are not drawn");
    return nullptr;
  }
  s.faces[pixelSize] = face;
  return face;
}

bool Font::available() { return Face(16) != nullptr; }

bool Font::Measure(std::string_view text, int pixelSize, float& width, float& height) {
  width = height = 0.0f;
  TTF_Font* face = Face(pixelSize);
  if (!face) return false;
  int lines = 0;
  int widest = 0;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    const std::string line(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    int w = 0, h = 0;
    if (!line.empty() && TTF_SizeUTF8(face, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
    ++lines;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  width = static_cast<float>(widest);
  height = static_cast<float>(TTF_FontHeight(face) + (lines - 1) * TTF_FontLineSkip(face));
  return true;
}

int Font::LineSkip(int pixelSize) {
  TTF_Font* face = Face(pixelSize);
  return face ? TTF_FontLineSkip(face) : 0;
}

void Font::Shutdown() {
  FontState& s = S();
  CloseFaces(s);
  if (s.initialised) {
    TTF_Quit();
    s.initialised = false;
  }
}

}  // namespace engine
