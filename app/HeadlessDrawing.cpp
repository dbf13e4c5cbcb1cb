/*
 * Turns the null back end's recording off for the object's lifetime and then restores the earlier
 * setting, so nested instances unwind correctly.
 */
#include "app/HeadlessDrawing.h"

#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"

namespace flipride {

HeadlessDrawing::HeadlessDrawing() : wasRecording_(engine::RenderSystem::nullBackend().recording()) {
  engine::RenderSystem::nullBackend().SetRecording(false);
}

HeadlessDrawing::~HeadlessDrawing() { engine::RenderSystem::nullBackend().SetRecording(wasRecording_); }

}  // namespace flipride
