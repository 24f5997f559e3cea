# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages the game needs, and a way to install the missing ones.
# Sourced by scripts/play and scripts/test.

BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev libedit-dev libmspack-dev fonts-liberation fp-utils
    qt6-translations-l10n gettext)
TEST_PACKAGES=(googletest libgtest-dev libgmock-dev libbenchmark-dev libx11-dev xvfb xauth
    desktop-file-utils appstream dpkg-dev file clang-format-14 clang-tidy-14 dbus-daemon at-spi2-core
    python3-pyatspi clang libclang-rt-14-dev llvm locales git debhelper lintian autopkgtest)

# Installs those of the given packages that are not installed yet; only this step runs as root,
# through sudo when the caller is not root.
install_missing_packages()
{
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing: ${missing[*]}. Install them as root, or install sudo." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
