#pragma once

namespace engine {
class GameObject;
class Material;
class UIWorldArt;
}  // namespace engine

namespace flipride {

// Shows `original` (a vehicle, a trail, an effect template) in `art`: an
// inactive copy, which no world camera draws and no behaviour of it runs,
// owned by the art; every renderer takes `color` when one is given (a colour
// card's material), and the meshes it loads by address are loaded, the art
// drawn again as each one arrives. Returns the copy.
engine::GameObject* ShowInWorldArt(engine::UIWorldArt& art, const engine::GameObject& original,
                                   engine::Material* color = nullptr);

}  // namespace flipride
