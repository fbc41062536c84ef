# Shared by ./play, ./test and .ci/run, which source it from the project's root.

play_packages=(g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev libpng-dev libsdl2-mixer-dev libgles-dev
    libegl-mesa0 libgl1-mesa-dri libpango1.0-dev librsvg2-dev libpugixml-dev nlohmann-json3-dev
    fonts-comfortaa fonts-dejavu-core fonts-wqy-microhei)
test_packages=(libgtest-dev libgmock-dev default-jdk-headless xvfb xauth xdotool python3 sox libsox-fmt-mp3
    desktop-file-utils openbox x11-utils)

# install_packages PACKAGE...: installs those that are missing.
install_packages() {
    local installed missing=() package as_root=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure FOLDER NAME=VALUE...: runs CMake, unless the folder is set up that way already.
configure() {
    local folder=$1 option ready=true
    shift
    [[ -f $folder/build.ninja ]] || ready=false
    for option in "$@"; do
        grep -qsx "${option%=*}:BOOL=${option#*=}" "$folder/CMakeCache.txt" || ready=false
    done
    $ready || cmake -S . -B "$folder" -G Ninja "${@/#/-D}"
}
