# Shared by run.sh and test.sh: install what is missing, then configure and build.
set -euo pipefail

PACKAGES=(cmake ninja-build g++ ccache pkg-config qt6-base-dev libgl-dev libsqlite3-dev zlib1g-dev
  libjpeg62-turbo-dev libgtest-dev libgmock-dev libbenchmark-dev poppler-utils
  fonts-liberation2 fonts-dejavu-core # the forms' faces (Arial, Times New Roman, Courier New) and the windows'
  fonts-noto-cjk fonts-symbola # glyphs for Chinese, Japanese, Korean, symbols and emoji the faces above lack
  # one small face per script flyers write (Thai, Devanagari, Bengali, Tamil, Gujarati, Gurmukhi,
  # Sinhala, Khmer, Lao, Myanmar, Ethiopic; DejaVu has Georgian and Armenian): not fonts-noto-core,
  # whose 2,380 faces every program start would read
  fonts-tlwg-loma-ttf fonts-lohit-deva fonts-lohit-beng-bengali fonts-lohit-taml fonts-lohit-gujr
  fonts-lohit-guru fonts-lklug-sinhala fonts-khmeros fonts-lao fonts-sil-padauk fonts-sil-abyssinica
  xdg-utils # xdg-open hands the RTF documents and created PDFs to the desktop's programs
  xvfb openbox xdotool x11-utils imagemagick # window tests under a real X server and window manager
  metacity icewm xfwm4 dbus-daemon # the other window managers the window tests run under (xfwm4 needs a session bus)
  fluxbox kwin-x11 # managers that read a fixed size and an owner rather than the Motif hints
  kwin-style-breeze # kwin's own title bars (without it kwin frames windows with none)
  weston xwayland # a Wayland desktop with its panel, its X programs through XWayland
  qt6-wayland # where a desktop offers Wayland alone, the programs run as its own clients
  libxcb1-dev # the window layer tells X window managers what a title bar offers
  libcups2-dev # platform/ sends print jobs and reads their state through the print system's library
  cups cups-client cups-bsd cups-filters printer-driver-cups-pdf) # print tests start their own scheduler

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

build() {
  local dir=${BUILD_DIR:-build}
  # Paths relative to the checkout, so that every clone on this machine shares the compiler cache.
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  cmake --build "$dir" -j "$(nproc)"
}
