tools=$(dirname "${BASH_SOURCE[0]}")/../../tools

# A Debian machine that lacks MISSING..., with package tools that only note how they were called.
fake_debian() {
    mkdir -p fake
    cp "$tools/install-packages.sh" "$tools/packages.txt" .
    cat >fake/dpkg-query <<END
#!/bin/bash
for missing in $*; do [[ \${*: -1} == "\$missing" ]] && exit 1; done
echo -n "installed "
END
    printf '#!/bin/bash\necho "$(id -u) apt-get $*" >>%q\n' "$PWD/calls" >fake/apt-get
    printf '#!/bin/bash\necho "$(id -u) sudo" >>%q\n"$@"\n' "$PWD/calls" >fake/sudo
    chmod 755 fake/* . && touch calls && chmod 666 calls
}

# install_as USER [PATH]: what the installer says, run as that user, with the fake tools before the path.
install_as() {
    local path=$PWD/fake:${2:-$PATH}
    if [[ $1 == $(id -un) ]]; then PATH=$path ./install-packages.sh; return; fi
    setpriv --reuid="$(id -u "$1")" --regid="$(id -g "$1")" --clear-groups env PATH="$path" ./install-packages.sh
}

test_OnlyWhatIsMissingIsInstalledAndSudoOnlyServesOthersThanRoot() {
    fake_debian
    [[ -z $(install_as "$(id -un)") && ! -s calls ]] || fail "it installed with nothing missing"

    fake_debian sox xdotool
    local users=("$(id -un)")
    ((EUID != 0)) || ! setpriv --reuid=nobody --clear-groups true 2>/dev/null || users+=(nobody)
    for user in "${users[@]}"; do
        local uid sudo= said
        uid=$(id -u "$user")
        ((uid == 0)) || sudo=" with sudo"
        said=$(install_as "$user")
        [[ $said == "Installing missing packages$sudo: sox xdotool" ]] || fail "as $user it said: $said"
        local expected=("$uid apt-get update --quiet" "$uid apt-get install --quiet --yes --no-install-recommends sox xdotool")
        ((uid == 0)) || expected=("$uid sudo" "${expected[0]}" "$uid sudo" "${expected[1]}")
        [[ $(<calls) == "$(printf '%s\n' "${expected[@]}")" ]] || fail "as $user it ran: $(<calls)"
        : >calls
    done
}

test_WithoutSudoOthersThanRootAreToldToInstallAsRoot() {
    ((EUID != 0)) || setpriv --reuid=nobody --clear-groups true 2>/dev/null || return 0
    fake_debian sox
    rm fake/sudo
    mkdir bare
    for tool in bash dirname grep env; do ln -s "$(command -v "$tool")" bare/; done
    local user=$(id -un) said
    ((EUID != 0)) || user=nobody
    said=$(install_as "$user" "$PWD/bare" 2>&1) && fail "it went on without sudo: $said"
    [[ $said == *"missing: sox. Install them as root"* && ! -s calls ]] || fail "it said: $said, and ran: $(<calls)"
}
