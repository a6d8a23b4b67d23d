// Every Windows handle has exactly one owner: a UniqueHandle, move-only, that releases it
// once. One template makes every handle type; a type is only its traits (the raw type, the
// value that means "none" and the call that releases it). Releasing never disturbs the
// system's last error, so a failure can be read after the handles of its scope are gone.
#pragma once

#include <windows.h>

#include <utility>

namespace qw {

template <typename Traits>
class UniqueHandle {
 public:
  using Type = typename Traits::Type;

  UniqueHandle() = default;
  explicit UniqueHandle(Type handle) : handle_(handle) {}
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  ~UniqueHandle() { reset(); }

  Type get() const { return handle_; }
  explicit operator bool() const { return handle_ != Traits::none(); }

  // Gives the handle up without releasing it.
  Type release() { return std::exchange(handle_, Traits::none()); }

  // Releases the handle held, if any, and takes the new one.
  void reset(Type handle = Traits::none()) {
    const Type old = std::exchange(handle_, handle);
    if (old == Traits::none()) return;
    const DWORD error = GetLastError();
    Traits::close(old);
    SetLastError(error);
  }

 private:
  Type handle_ = Traits::none();
};

namespace handle_traits {

// Files, whose "none" is INVALID_HANDLE_VALUE rather than 0.
struct File {
  using Type = HANDLE;
  static Type none() { return INVALID_HANDLE_VALUE; }
  static void close(Type h) { CloseHandle(h); }
};

// Processes, threads, events and the other kernel objects that are 0 when absent.
struct Kernel {
  using Type = HANDLE;
  static Type none() { return nullptr; }
  static void close(Type h) { CloseHandle(h); }
};

template <typename T>
struct Gdi {
  using Type = T;
  static Type none() { return nullptr; }
  static void close(Type h) { DeleteObject(h); }
};

// Icons and cursors that were created or loaded as copies; shared ones from LoadIconA and
// LoadCursorA are never destroyed and are held as plain handles.
struct Icon {
  using Type = HICON;
  static Type none() { return nullptr; }
  static void close(Type h) { DestroyIcon(h); }
};

struct Menu {
  using Type = HMENU;
  static Type none() { return nullptr; }
  static void close(Type h) { DestroyMenu(h); }
};

struct Accelerators {
  using Type = HACCEL;
  static Type none() { return nullptr; }
  static void close(Type h) { DestroyAcceleratorTable(h); }
};

struct Window {
  using Type = HWND;
  static Type none() { return nullptr; }
  static void close(Type h) { DestroyWindow(h); }
};

struct GlobalMemory {
  using Type = HGLOBAL;
  static Type none() { return nullptr; }
  static void close(Type h) { GlobalFree(h); }
};

struct LocalMemory {
  using Type = HLOCAL;
  static Type none() { return nullptr; }
  static void close(Type h) { LocalFree(h); }
};

struct Find {
  using Type = HANDLE;
  static Type none() { return INVALID_HANDLE_VALUE; }
  static void close(Type h) { FindClose(h); }
};

// Registry keys; the program that uses them links advapi32.
struct RegistryKey {
  using Type = HKEY;
  static Type none() { return nullptr; }
  static void close(Type h) { RegCloseKey(h); }
};

struct Hook {
  using Type = HHOOK;
  static Type none() { return nullptr; }
  static void close(Type h) { UnhookWindowsHookEx(h); }
};

struct GlobalAtom {
  using Type = ATOM;
  static Type none() { return 0; }
  static void close(Type h) { GlobalDeleteAtom(h); }
};

}  // namespace handle_traits

using FileHandle = UniqueHandle<handle_traits::File>;
using KernelHandle = UniqueHandle<handle_traits::Kernel>;
using FontHandle = UniqueHandle<handle_traits::Gdi<HFONT>>;
using PenHandle = UniqueHandle<handle_traits::Gdi<HPEN>>;
using BrushHandle = UniqueHandle<handle_traits::Gdi<HBRUSH>>;
using BitmapHandle = UniqueHandle<handle_traits::Gdi<HBITMAP>>;
using RegionHandle = UniqueHandle<handle_traits::Gdi<HRGN>>;
using GdiObjectHandle = UniqueHandle<handle_traits::Gdi<HGDIOBJ>>;
using IconHandle = UniqueHandle<handle_traits::Icon>;
using MenuHandle = UniqueHandle<handle_traits::Menu>;
using AcceleratorHandle = UniqueHandle<handle_traits::Accelerators>;
using HookHandle = UniqueHandle<handle_traits::Hook>;
using WindowHandle = UniqueHandle<handle_traits::Window>;
using GlobalMemoryHandle = UniqueHandle<handle_traits::GlobalMemory>;
using LocalMemoryHandle = UniqueHandle<handle_traits::LocalMemory>;
using FindHandle = UniqueHandle<handle_traits::Find>;
using RegistryKeyHandle = UniqueHandle<handle_traits::RegistryKey>;
using GlobalAtomHandle = UniqueHandle<handle_traits::GlobalAtom>;

}  // namespace qw
