#include "platform/wayland_frames.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstring>

namespace byteloom {
namespace {

// The few parts of libwayland-client's stable ABI that listing the globals needs.
struct Proxy;
struct Interface;
struct RegistryListener {
  void (*global)(void* data, Proxy* registry, std::uint32_t name, const char* interface,
                 std::uint32_t version);
  void (*globalRemove)(void* data, Proxy* registry, std::uint32_t name);
};
constexpr std::uint32_t kGetRegistryRequest = 1;

struct WaylandClient {
  Proxy* (*connect)(const char*);
  void (*disconnect)(Proxy*);
  int (*roundtrip)(Proxy*);
  Proxy* (*marshalFlags)(Proxy*, std::uint32_t, const Interface*, std::uint32_t, std::uint32_t, ...);
  std::uint32_t (*version)(Proxy*);
  int (*addListener)(Proxy*, void (**)(void), void*);
  void (*destroy)(Proxy*);
  const Interface* registryInterface;
};

template <typename T>
bool Find(void* library, const char* name, T& symbol) {
  symbol = reinterpret_cast<T>(dlsym(library, name));
  return symbol != nullptr;
}

bool Load(WaylandClient& client) {
  void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL);
  if (library == nullptr) return false;
  return Find(library, "wl_display_connect", client.connect) &&
         Find(library, "wl_display_disconnect", client.disconnect) &&
         Find(library, "wl_display_roundtrip", client.roundtrip) &&
         Find(library, "wl_proxy_marshal_flags", client.marshalFlags) &&
         Find(library, "wl_proxy_get_version", client.version) &&
         Find(library, "wl_proxy_add_listener", client.addListener) &&
         Find(library, "wl_proxy_destroy", client.destroy) &&
         Find(library, "wl_registry_interface", client.registryInterface);
}

void NoteGlobal(void* data, Proxy*, std::uint32_t, const char* interface, std::uint32_t) {
  if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) *static_cast<bool*>(data) = true;
}
void IgnoreRemoval(void*, Proxy*, std::uint32_t) {}

}  // namespace

bool CompositorDrawsFrames() {
  WaylandClient client{};
  if (!Load(client)) return false;
  Proxy* display = client.connect(nullptr);
  if (display == nullptr) return false;
  bool drawsFrames = false;
  static const RegistryListener listener{&NoteGlobal, &IgnoreRemoval};
  Proxy* registry = client.marshalFlags(display, kGetRegistryRequest, client.registryInterface,
                                        client.version(display), 0, nullptr);
  if (registry != nullptr) {
    // The listener is a table of functions, as the library expects it.
    client.addListener(registry,
                       reinterpret_cast<void (**)(void)>(const_cast<RegistryListener*>(&listener)),
                       &drawsFrames);
    client.roundtrip(display);
    client.destroy(registry);
  }
  client.disconnect(display);
  return drawsFrames;
}

}  // namespace byteloom
