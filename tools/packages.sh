# Debian packages the build, the tests and the program need. Sourced by ./run
# and ./test; installs only what is missing (apt-get as root, sudo otherwise).

LORIS_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libgl-dev
  qt6-svg-dev # the scalable icon of the desktop entry
  libqt6gui6 # its JPEG plugin (libqjpeg.so) writes the page pictures
  libsqlite3-dev
  nlohmann-json3-dev # reads the report documents two projects are compared by
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-translations-l10n fonts-liberation xvfb xauth
  pxlib-dev
  poppler-utils clang-format
  openssl # makes the certificate of the HTTPS server in the help download tests
  fp-utils libchm-dev # the help file: its compiler and the reader of the help window
  locales # ru_RU.UTF-8, so the tests also run under a locale with a decimal comma
  # The installed program and its Debian package: building it (dpkg-shlibdeps,
  # file), and the checks of the desktop entry, the metainfo, the file types
  # and the package.
  dpkg-dev file desktop-file-utils appstream shared-mime-info lintian man-db
)

loris_install_packages() {
  local missing=()
  local pkg
  for pkg in "${LORIS_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "Packages missing and neither root nor sudo available: ${missing[*]}" >&2
      return 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq "${missing[@]}" </dev/null
}

# The number texts must not depend on the C library's locale: a test sets a
# locale with a decimal comma, which a fresh machine does not have until it is
# generated.
loris_ensure_comma_locale() {
  if locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
    return 0
  fi
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || { echo "ru_RU.UTF-8 missing and neither root nor sudo available" >&2; return 0; }
    sudo=(sudo)
  fi
  echo "Generating the ru_RU.UTF-8 locale"
  "${sudo[@]}" localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
}

loris_configure_and_build() {
  local build_dir=$1
  shift
  local generator=()
  [ -f "$build_dir/CMakeCache.txt" ] || generator=(-G Ninja)
  cmake -S . -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release "$@"
  cmake --build "$build_dir"
}
