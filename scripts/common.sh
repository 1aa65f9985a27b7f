# Shared by scripts/run and scripts/test: the Debian packages Tabulon needs, installed only
# when missing, and the CMake configure-and-build step.

# What building needs: xcb for the hints that keep screens out of the task list.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev pkgconf libxcb1-dev)
# What the application needs at run time beside its libraries: fontconfig and the faces its
# screens use.
RUNTIME_PACKAGES=(fontconfig fonts-liberation2 fonts-urw-base35 fonts-dancingscript
                  fonts-leckerli-one fonts-adf-accanthis)
# What the tests and benchmarks need besides, and the checks of what is installed: the
# validators of the desktop entry and the AppStream entry, dpkg-shlibdeps for the package, the
# PDF tools that read printed pages back (text and rendering), and xcb's DAMAGE and XTEST, with
# which the screen-reader benchmark sends keys and sees the window drawn.
TEST_PACKAGES=(libbenchmark-dev clang-format clang-tidy desktop-file-utils appstream dpkg-dev poppler-utils
               libxcb-damage0-dev libxcb-xtest0-dev)
# What the desktop tier needs (tests/desktop, tests/desktop_monkey): the real application on its
# own X server under a window manager (openbox; and KWin, mutter and xfwm4, whose focus and
# stacking the focus walks compare and the desktop monkey goes through in turn, xfwm4 with a
# D-Bus session bus of its own for its settings), driven with real X input (xdotool, XTEST), its
# windows read with xprop and wmctrl and its controls through the accessibility bus
# (tools/xmonkey/, run with Debian's own python3); and in Wayland sessions (weston, and mutter
# and sway headless, each with XWayland; xhost, with which sway's XWayland admits the test's
# user when sway runs as another, as root it must; and Qt's Wayland platform that such desktops
# have); and the Orca screen reader, run headless in the screen-reader walks, whose debug log
# records what it says).
DESKTOP_TEST_PACKAGES=(xvfb openbox kwin-x11 mutter xfwm4 xdotool x11-utils wmctrl dbus-daemon at-spi2-core
                       python3-pyatspi python3-xlib weston sway x11-xserver-utils xwayland qt6-wayland orca)
# What the sanitizer build needs: clang, its runtimes (AddressSanitizer, UndefinedBehavior-
# Sanitizer, libFuzzer) and llvm-symbolizer for readable reports.
SANITIZE_PACKAGES=(clang libclang-rt-dev llvm)

# Installs the given packages that are not installed yet.
ensure_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "These Debian packages are missing: ${missing[*]}" >&2
      echo "Install them as root (apt-get install ${missing[*]}), or run this script as root." >&2
      exit 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_and_build DIR BUILD_TYPE [CMAKE ARGS...]
configure_and_build() {
  local dir=$1 type=$2
  shift 2
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}

# clang-tidy over the sources of src/ as DIR's compile_commands.json builds them, with the checks
# of .clang-tidy, every finding an error; the generated sources (moc, resources) are left out.
run_clang_tidy() {
  local dir=$1
  run-clang-tidy -quiet -p "$dir" -j "$(nproc)" "^$PWD/src/" >"$dir/clang-tidy.log" 2>&1 || {
    grep -E "(warning|error):" "$dir/clang-tidy.log" | sort -u >&2
    echo "clang-tidy found the above (all of it in $dir/clang-tidy.log)." >&2
    return 1
  }
}

# The sanitizer build in build-sanitize/: clang with AddressSanitizer and UndefinedBehavior-
# Sanitizer, the libFuzzer targets and the monkey's test. Warnings are the Release build's
# business (g++ with -Werror). build_sanitized [TARGETS...] builds only the targets given.
build_sanitized() {
  ensure_packages "${SANITIZE_PACKAGES[@]}"
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTABULON_SANITIZE=ON -DTABULON_FUZZ=ON -DTABULON_BENCHMARKS=OFF -DBUILD_TESTING=ON >/dev/null
  if [ $# -gt 0 ]; then
    cmake --build build-sanitize -j "$(nproc)" --target "$@"
  else
    cmake --build build-sanitize -j "$(nproc)"
  fi
}

# How the sanitizers report: stop at the first error, no leak report (Qt keeps caches until
# exit).
export_sanitizer_options() {
  export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=0
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
}
