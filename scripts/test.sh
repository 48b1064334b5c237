#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the plain build,
# the AddressSanitizer + UndefinedBehaviorSanitizer build, the checks on a
# real X server, the Debian package; and, on a Debian 12 machine, the plain
# build, its tests and the package once more in a Debian 13 root
# (test-other-release.sh), beside the rest.
# test.sh --other-release: the other release's part on a Debian 13 machine
# too (a Debian 12 root).
# test.sh --this-release-only: without the other release's part.
# test.sh --plain-only: the plain build, its tests and the package alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source scripts/lib/debian_release.sh
plain_only=false other_release_too=$other_release_by_default
case ${1:-} in
  --plain-only) plain_only=true other_release_too=false ;;
  --other-release) other_release_too=true ;;
  --this-release-only) other_release_too=false ;;
  "") ;;
  *)
    echo "usage: test.sh [--other-release | --this-release-only | --plain-only]" >&2
    exit 2
    ;;
esac
if $other_release_too && [[ $(id -u) -ne 0 ]]; then
  echo "test.sh: the Debian $other_codename root needs root; run as root, or with --this-release-only" >&2
  exit 2
fi
# The other release's root is made, and its tests run, beside all the rest
# and from the start, while this machine's packages are still being
# installed: debootstrap and apt mostly wait on the mirror.
source scripts/lib/processes.sh
beside_logs=$(mktemp -d)
# The parts started beside the others, in the order they started, and the
# titles of those whose output is not shown yet.
beside_parts=()
declare -A beside_titles=()
# The runtime folder that this run made, if it made one.
made_runtime_dir=""
# end_run: however the run ends, the parts started beside the others that are
# not finished yet either failed, and their output is shown, or are stopped;
# then the folders the run made go.
end_run() {
  local status=$? name pid
  set +e
  for name in "${beside_parts[@]}"; do
    [[ -v beside_titles[$name] ]] || continue
    pid=${!name}
    # Its own process still, so the number cannot have changed hands.
    if is_our_child "$pid" && is_running "$pid"; then
      echo "== ${beside_titles[$name]}: stopped unfinished, as the run ends"
      continue
    fi
    wait "$pid" && continue
    echo "== ${beside_titles[$name]} (failed)"
    cat "$beside_logs/$name.log"
  done
  stop_groups "${started_groups[@]}"
  rm -rf "$beside_logs" ${made_runtime_dir:+"$made_runtime_dir"}
  exit "$status"
}
trap end_run EXIT
# beside NAME TITLE COMMAND...: starts COMMAND in a session of its own, its
# process id in the variable NAME, its output kept for TITLE. Debian's kernel
# schedules each session as one group (sched_autogroup): the parts share the
# cores evenly, however many processes each runs, and a niceness would only
# order the processes within a part.
beside() {
  beside_parts+=("$1")
  beside_titles[$1]=$2
  start_group "$1" "${@:3}" >"$beside_logs/$1.log" 2>&1
}
# finish_beside NAME: waits for NAME and shows its output; fails the run when it failed.
finish_beside() {
  local -n pid=$1
  local status=0
  wait "$pid" || status=$?
  echo "== ${beside_titles[$1]}"
  cat "$beside_logs/$1.log"
  unset "beside_titles[$1]"
  return "$status"
}
other_release=""
if $other_release_too; then
  bash scripts/install-deps.sh release-root
  beside other_release "the other Debian release" bash scripts/test-other-release.sh
fi
if $plain_only; then
  bash scripts/install-deps.sh plain-test
else
  bash scripts/install-deps.sh test
fi
run_started=$SECONDS
# took PART: says how long the run has taken up to the end of PART.
took() { echo "== $1 done at $((SECONDS - run_started)) s"; }

# GUI tests run on Qt's offscreen platform, wherever a display is or is not.
export QT_QPA_PLATFORM=offscreen
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
  made_runtime_dir=$(mktemp -d)
  export XDG_RUNTIME_DIR=$made_runtime_dir
fi
# Leaks inside the system's font and GL libraries are not ours to fix.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The window and desktop tests spend most of their time waiting on timers and
# the X server. The next steps' work uses that idle time beside them: the
# sanitizer build compiles beside the plain tests; the fuzzers run, and the
# Debian package is built, checked, installed and tried, beside the sanitizer
# tests (they run the build's programs, never the installed one); the other
# Debian release's part runs beside it all. Their output follows once the
# tests are done.

# Line tables are debug information enough for the tests' stack traces, and
# compile in a fifth less time than full debug information; the sanitizer
# build is optimised less as well, which halves its compile time.
# The plain build takes Debian's hardening flags, as the Debian package's
# build does, so that these tests pass the program as the package has it.
echo "== plain build"
source scripts/lib/debian_flags.sh
# The plain part alone leaves the benchmarks out: they are not tests, and
# their library is not among its packages.
plain_build_options=()
$plain_only && plain_build_options=(-DBYTELOOM_BENCHMARKS=OFF)
bash scripts/build.sh build-test -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  "${debian_cmake_flags[@]}" "${plain_build_options[@]}"
took "plain build"

# run_tests BUILD [CTEST OPTION...]: its tests, two places a core: the desktop
# tests mostly wait, and ctest is handed two desktops for them
# (tests/ctest_resources.json).
run_tests() {
  ctest --test-dir "$1" --output-on-failure -j "$(($(nproc) * 2))" \
    --resource-spec-file "$root/tests/ctest_resources.json" "${@:2}"
}

# package_checks [twice]: builds the Debian source and binary packages with
# dpkg-buildpackage and checks them: as an upload, the .deb alone and with
# faults put in, and installed, with the package's autopkgtest. With "twice",
# a second build from elsewhere must give the same bytes. Packages built
# already (test-other-release.sh builds them where only the Build-Depends
# are installed) are named by BYTELOOM_BUILT_PACKAGES, their .changes.
package_checks() {
  local changes deb dsc
  changes=${BYTELOOM_BUILT_PACKAGES:-$(bash scripts/package.sh build-package)}
  deb=$(dirname "$changes")/$(sed -n 's/^ [0-9a-f]\{64\} [0-9]* \(byteloom_.*\.deb\)$/\1/p' "$changes")
  dsc=$(dirname "$changes")/$(sed -n 's/^ [0-9a-f]\{64\} [0-9]* \(byteloom_.*\.dsc\)$/\1/p' "$changes")
  bash tests/package/check_source_package.sh "$changes"
  if [[ ${1:-} == twice ]]; then
    bash tests/package/reproducible_package_test.sh "$changes"
  fi
  bash tests/package/broken_package_test.sh "$deb"
  bash tests/package/installed_package_test.sh "$deb" "$dsc"
}

if $plain_only; then
  echo "== plain tests"
  run_tests build-test
  took "plain tests"
  package_checks
  took "Debian package"
  exit 0
fi

beside sanitizer_build "sanitizer build" bash scripts/build.sh build-asan -DBYTELOOM_SANITIZE=ON \
  -DBYTELOOM_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
echo "== plain tests (the sanitizer build compiles beside them)"
run_tests build-test
took "plain tests"
finish_beside sanitizer_build

beside fuzzing "fuzzing" bash scripts/fuzz.sh build-fuzz
export -f package_checks
beside packing "Debian package" bash -ec 'package_checks twice'
echo "== sanitizer tests (the fuzzers run, and the Debian package is built, checked, installed and tried beside them)"
# The tests of what the toolkit and the desktop make of the window run in the
# plain builds only (tests/desktop/CMakeLists.txt says why).
run_tests build-asan -LE '^toolkit-side$'
took "sanitizer tests"
finish_beside fuzzing
finish_beside packing
took "Debian package"
if [[ -n $other_release ]]; then
  finish_beside other_release
  took "the other Debian release"
fi
