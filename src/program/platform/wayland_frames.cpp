#include "platform/wayland_frames.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

namespace byteloom {
namespace {

// TOOLKIT-MIMIC(measured on libwayland-client 1.21, with Qt 6.4): a library's ABI declared by hand.
// The few parts of libwayland-client's stable ABI that listing the globals
// needs. Declared here, not taken from its headers and linked, so that the
// program starts on X11 without loading the library (or needing it to build).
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

struct CloseLibrary {
  void operator()(void* library) const { dlclose(library); }
};
using Library = std::unique_ptr<void, CloseLibrary>;

// The library, open while `client` is used; none if it lacks a symbol.
Library Load(WaylandClient& client) {
  Library library(dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL));
  if (library == nullptr) return nullptr;
  const bool found =
      Find(library.get(), "wl_display_connect", client.connect) &&
      Find(library.get(), "wl_display_disconnect", client.disconnect) &&
      Find(library.get(), "wl_display_roundtrip", client.roundtrip) &&
      Find(library.get(), "wl_proxy_marshal_flags", client.marshalFlags) &&
      Find(library.get(), "wl_proxy_get_version", client.version) &&
      Find(library.get(), "wl_proxy_add_listener", client.addListener) &&
      Find(library.get(), "wl_proxy_destroy", client.destroy) &&
      Find(library.get(), "wl_registry_interface", client.registryInterface);
  return found ? std::move(library) : nullptr;
}

void NoteGlobal(void* data, Proxy*, std::uint32_t, const char* interface, std::uint32_t) {
  if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) *static_cast<bool*>(data) = true;
}
void IgnoreRemoval(void*, Proxy*, std::uint32_t) {}

}  // namespace

bool CompositorDrawsFrames() {
  WaylandClient client{};
  const Library library = Load(client);
  if (library == nullptr) return false;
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
