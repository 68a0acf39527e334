# Sourced by the project's scripts: the Debian packages that each of them needs,
# and the function that installs the missing ones.

PLAY_PACKAGES=(g++ make cmake qt6-base-dev qt6-qpa-plugins fonts-liberation)
TEST_PACKAGES=(libgtest-dev libgmock-dev clang-format clang-tidy python3
               xvfb openbox xdotool wmctrl)
DRAWING_PACKAGES=(python3 librsvg2-bin imagemagick fonts-liberation)

install_missing() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This system has no apt. Make sure that it has its equivalents of: $*"
    return
  fi

  local package missing=()
  for package in "$@"; do
    if [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) != installed* ]]; then
      missing+=("$package")
    fi
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}"
  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}
