# Shared by ./play and ./check: installs what is missing, and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
    local packages missing=() sudo=()
    mapfile -t packages < <(grep -Ev '^(#|$)' "$root/scripts/packages.txt")

    if ! grep -qs '^VERSION_CODENAME=bookworm$' /etc/os-release; then
        [ -d "$root/build" ] && return
        echo "This is not Debian 12, so nothing is installed. The build needs the equivalents of:"
        printf '  %s\n' "${packages[@]}"
        return
    fi

    for package in "${packages[@]}"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1)" = installed ] ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    ninja -C "$root/build/$preset" "$@"
}
