# shellcheck shell=bash disable=SC2034 # the variables are read by the sourcing script
# The Debian releases Byteloom is built and tested on, and all that differs
# between them, in one place. Sourcing sets, for the running machine:
#   debian_release     12 or 13
#   debian_codename    bookworm or trixie
#   package_revision   what the package's version carries after the project's
#                      version: ~deb12u1 or ~deb13u1, so that each release's
#                      package is told apart and a newer release's sorts higher
#   other_codename     the other release, which the test command also checks
#                      in a root of its own
#   other_release_by_default
#                      whether it does so unasked: on Debian 12, for the
#                      current stable release; on Debian 13 only when asked
# Fails on a release that is neither.

# debian_release_of ROOT: the Debian release number of the system at ROOT.
debian_release_of() {
  local version_id
  # shellcheck source=/dev/null
  version_id=$(. "$1/etc/os-release" && echo "${VERSION_ID:-}")
  echo "$version_id"
}

debian_release=$(debian_release_of /)
case $debian_release in
  12) debian_codename=bookworm other_codename=trixie other_release_by_default=true ;;
  13) debian_codename=trixie other_codename=bookworm other_release_by_default=false ;;
  *)
    echo "debian_release.sh: Debian 12 or 13 is needed, this is '$debian_release'" >&2
    return 1
    ;;
esac
package_revision="~deb${debian_release}u1"
