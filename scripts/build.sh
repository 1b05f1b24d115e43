# Sourced by the other scripts: installs missing packages and keeps a build folder up to date.
# Standard output stays untouched, since it may belong to a tool.

root=$(CDPATH="" cd -- "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf 'vell: %s\n' "$*" >&2; }

is_installed() {
  command -v "$1" >/dev/null ||
    [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

# require PACKAGE...: installs the Debian packages that are missing, or names them and fails.
require() {
  local package missing=() as_root=()
  for package in "$@"; do
    is_installed "$package" || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  ((EUID == 0)) || as_root=(sudo --non-interactive)
  if ! "${as_root[@]}" apt-get --version &>/dev/null; then
    say "please install these Debian packages: ${missing[*]}"
    return 1
  fi
  say "installing ${missing[*]}"
  local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get --quiet --yes)
  { "${apt[@]}" update && "${apt[@]}" install --no-install-recommends "${missing[@]}"; } </dev/null >&2
}

# clear_if_moved FOLDER: empties a build folder that was made for another place, as CMake would
# refuse it. The lock stays, since others may be waiting on it.
clear_if_moved() {
  local cache=$1/CMakeCache.txt
  [[ -f $cache ]] || return 0
  [[ $(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache") -ef $root &&
    $(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache") -ef $1 ]] ||
    find "$1/" -mindepth 1 ! -name lock -delete
}

# build NAME TARGET [CMAKE_OPTION...]: builds TARGET in build/NAME, silently unless that fails.
# The lock lets both ends of a pipeline ask for a build at once.
build() {
  local folder=$root/build/$1 target=$2
  shift 2
  mkdir -p "$folder" || return
  (
    flock 9 && require g++ cmake make && clear_if_moved "$folder" || exit
    if ! {
      cmake -S "$root" -B "$folder" "$@" &&
        cmake --build "$folder" --target "$target" --parallel "$(nproc)"
    } </dev/null &>"$folder/log"; then
      say "the build failed:"$'\n'"$(<"$folder/log")"
      exit 1
    fi
  ) 9>"$folder/lock"
}
