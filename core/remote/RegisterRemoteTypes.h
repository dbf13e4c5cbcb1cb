#pragma once

namespace engine {
class TypeRegistry;
}

namespace ZK {

// The asset types of the remote-settings core that files may name.
void RegisterRemoteTypes(engine::TypeRegistry& types);

}  // namespace ZK
