# Installs the Debian packages the build, the tests and the program need, where missing, as root
# or through sudo, with apt-get update first; sourced by the other scripts. A wanted package
# (the formatter) comes along where the package lists offer it. Missing alone, it is installed
# only by root and under CI; where the lists do not offer it, root fetches them afresh only if
# there are none, CI always. A wanted package left out is named in one line.

varnel_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # DejaVu beside Liberation: with Liberation alone, a bare Debian 13 gives Liberation Mono for
  # sans-serif, and the window comes out in a monospace face with its labels cut.
  fonts-liberation fonts-dejavu-core
  # The window tests check that the window's texts fit under desktop interface fonts too:
  # Cantarell is GNOME's, Inter is what GNOME's newer interface font is made from.
  fonts-cantarell fonts-inter
  xvfb xauth
  poppler-utils
)

# The formatter the test script checks the code with, by its versioned name: the same version
# on every Debian release that has it, since each version lays some code out its own way.
varnel_formatter=clang-format-19

varnel_installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

# Whether the package lists as they stand offer the package.
varnel_offered() {
  local candidate
  candidate=$(apt-cache policy "$1" 2>/dev/null | awk '/Candidate:/ {print $2}')
  [ -n "$candidate" ] && [ "$candidate" != "(none)" ]
}

# Whether apt holds any package lists: a root that never fetched them, or an image that cleaned
# them, has none, and then no package looks offered. apt-get indextargets names the Packages
# lists that are on disk, wherever apt keeps them and however it compresses them. apt-cache
# policy on a package that surely exists would not tell: without lists it still gives each
# installed package a candidate, from dpkg's status.
varnel_have_lists() {
  # shellcheck disable=SC2016 # $(FILENAME) is apt's field, not the shell's
  [ -n "$(apt-get indextargets --format '$(FILENAME)' 'Created-By: Packages' 2>/dev/null)" ]
}

# varnel_install_deps [WANTED...]: installs every package above that is missing, and each
# WANTED package that is missing where the Debian release offers it; a WANTED package that it
# leaves out it names in one line, and returns 0 for the caller to go on without it.
varnel_install_deps() {
  local missing=() wanted=() p
  for p in "${varnel_packages[@]}"; do
    varnel_installed "$p" || missing+=("$p")
  done
  for p in "$@"; do
    varnel_installed "$p" || wanted+=("$p")
  done
  if [ ${#missing[@]} -eq 0 ]; then
    [ ${#wanted[@]} -eq 0 ] && return 0
    # Only wanted ones are missing. A user other than root is not taken through sudo for them,
    # which might ask for a password with no one to answer, except under CI, which must not go
    # without them.
    if [ "${CI:-}" != true ] && [ "$(id -u)" -ne 0 ]; then
      echo "Not installed: ${wanted[*]}; sudo apt-get install ${wanted[*]} installs it" \
        "where the release offers it (this script runs sudo only for what the build needs)"
      return 0
    fi
    # Lists that do not offer them are fetched afresh only when there are none, or under CI: a
    # release without them is not asked again on every run.
    local offered=()
    for p in "${wanted[@]}"; do
      varnel_offered "$p" && offered+=("$p")
    done
    if [ ${#offered[@]} -eq 0 ] && [ "${CI:-}" != true ] && varnel_have_lists; then
      echo "Not installed: ${wanted[*]}; the package lists here do not offer it"
      return 0
    fi
  fi
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      if [ ${#missing[@]} -eq 0 ]; then
        echo "Not installed: ${wanted[*]}; installing it needs root or sudo, which is not installed"
        return 0
      fi
      echo "varnel is missing Debian packages: ${missing[*]};" \
        "$0 installs them when run as root, or through sudo, which is not installed" >&2
      return 1
    fi
    sudo="sudo"
  fi
  $sudo apt-get update -q
  local install=("${missing[@]}") left=()
  for p in "${wanted[@]}"; do
    if varnel_offered "$p"; then
      install+=("$p")
    else
      left+=("$p")
    fi
  done
  if [ ${#left[@]} -gt 0 ]; then
    echo "Not installed: ${left[*]}; this Debian release does not offer it"
  fi
  if [ ${#install[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${install[*]}"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${install[@]}"
}

# Qt wants a private runtime directory; a root shell often has none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="/tmp/runtime-$(id -u)"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi
