# What ./play and ./check share. Source it with $root set to the project's folder.

die() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

missing_packages() {
    local package
    for package in $(sed 's/#.*//' "$root/scripts/packages.txt"); do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            echo "$package"
    done
}

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is no Debian system: install the equivalents of scripts/packages.txt yourself." >&2
        return
    fi

    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || die "sudo is missing. As root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    # One unreachable source must not stop us; the installation itself says whether enough was reached.
    "${as_root[@]}" apt-get update -qq >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 || die "the packages could not be installed"
}

# A compiler can take a gigabyte, so small machines run fewer of them than they have cores.
build_jobs() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((cores < gigabytes ? cores : gigabytes))}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    ninja -C "$root/build/$preset" -j "$(build_jobs)" "$@"
}
