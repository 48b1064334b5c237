# shellcheck shell=bash
# A root of another Debian release, used as a chroot: made with debootstrap
# from the Debian mirror this machine's apt already uses (Debian's own
# packages, nothing else downloaded), with /proc, /sys and /dev bound in and a
# /run of its own, and removed again. The packages downloaded for it are kept
# for the next root in release_package_cache, outside the root, where apt
# inside the root finds them too. Needs root.

release_package_cache=/var/cache/byteloom/release-root-packages

# release_mirror: the address of the Debian mirror apt uses for this release.
release_mirror() {
  # shellcheck source=SCRIPTDIR/debian_release.sh
  source "$(dirname "${BASH_SOURCE[0]}")/debian_release.sh"
  # shellcheck disable=SC2016 # apt's own placeholders
  apt-get indextargets --format '$(REPO_URI) $(RELEASE)' |
    awk -v release="$debian_codename" '$2 == release { print $1; exit }'
}

# quiet_unless_failed COMMAND...: runs COMMAND; its output is shown only if it fails.
quiet_unless_failed() {
  local log status=0
  log=$(mktemp)
  "$@" >"$log" 2>&1 || status=$?
  ((status == 0)) || cat "$log" >&2
  rm -f "$log"
  return "$status"
}

# release_root_make CODENAME DIR: a minimal root of release CODENAME in DIR,
# its special file systems mounted.
release_root_make() {
  local mirror
  mirror=$(release_mirror)
  if [[ -z $mirror ]]; then
    echo "release_root.sh: apt names no Debian mirror for this release" >&2
    return 1
  fi
  mkdir -p "$release_package_cache/$1/partial" "$2"
  # The root lives in memory: it is thrown away after the tests, so nothing
  # that dpkg unpacks or the build writes needs to reach the disk. It holds
  # about 3 GB at its fullest.
  mount -t tmpfs -o size=12G,mode=0755 byteloom-root "$2"
  quiet_unless_failed debootstrap --variant=minbase --cache-dir="$release_package_cache/$1" \
    "$1" "$2" "$mirror" || return 1
  # The root is thrown away after the tests: dpkg's syncing of every file it
  # unpacks would be time spent for nothing.
  echo force-unsafe-io >"$2/etc/dpkg/dpkg.cfg.d/byteloom-unsafe-io"
  # Nor does it need man's index, which man-db would rebuild after the install.
  echo "man-db man-db/auto-update boolean false" | chroot "$2" debconf-set-selections
  mount -t proc proc "$2/proc"
  mount --rbind /sys "$2/sys"
  mount --make-rslave "$2/sys"
  mount --rbind /dev "$2/dev"
  mount --make-rslave "$2/dev"
  mount -t tmpfs tmpfs "$2/run"
  mount --bind "$release_package_cache/$1" "$2/var/cache/apt/archives"
}

# release_root_run [--no-network] DIR COMMAND...: COMMAND inside the root, as
# root, in a clean environment with a UTF-8 locale, as a user's session has;
# with --no-network in a network of its own (nothing but an idle loopback),
# where its X servers and the D-Bus sockets in the abstract namespace stay
# apart from this machine's.
release_root_run() {
  local isolated=()
  if [[ $1 == --no-network ]]; then
    isolated=(unshare --net)
    shift
  fi
  local dir=$1
  shift
  "${isolated[@]}" chroot "$dir" env -i \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    TERM="${TERM:-dumb}" "$@"
}

# release_root_remove DIR: unmounts what release_root_make mounted, then
# removes the root; nothing outside it is touched, even should an unmount fail.
release_root_remove() {
  local dir=$1 mounted
  [[ -d $dir ]] || return 0
  for mounted in var/cache/apt/archives run dev sys proc; do
    mountpoint -q "$dir/$mounted" && umount -R "$dir/$mounted"
  done
  if findmnt -rn -o TARGET | grep -q "^$dir/"; then
    echo "release_root.sh: $dir still has mounts; left in place" >&2
    return 1
  fi
  mountpoint -q "$dir" && umount "$dir"
  rm -rf --one-file-system "$dir"
}

# release_root_package DIR: builds the Debian packages in the root at DIR,
# from the project's files in DIR/root/byteloom, where only build-essential
# and what debian/control's Build-Depends names are installed besides the
# minimal root, so that a Build-Depends left out fails the build. The
# packages land in /root/byteloom/build-package.
release_root_package() {
  local dir=$1
  quiet_unless_failed release_root_run "$dir" env DEBIAN_FRONTEND=noninteractive \
    apt-get build-dep -y --no-install-recommends /root/byteloom || return 1
  release_root_run --no-network "$dir" \
    bash -c 'cd /root/byteloom && bash scripts/package.sh build-package >/dev/null'
}
