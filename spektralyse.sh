#!/usr/bin/env bash
# Sets up a Debian machine for SPEKTRALYSE (installs only what is missing),
# builds it and then starts the program, serves the browser's page or runs
# every test.
#   ./spektralyse.sh start   build and start the program
#   ./spektralyse.sh web     build the browser's site and serve it on 127.0.0.1
#   ./spektralyse.sh test    build and run all tests and benchmarks
set -euo pipefail

mode=${1:-}
case "$mode" in
  start | web | test) ;;
  *) echo "Aufruf: $0 start|web|test" >&2; exit 2 ;;
esac

# The test command names its stages, each with the seconds since its start.
started=$(date +%s)
section() {
  [ "$mode" != test ] || echo "== $(($(date +%s) - started)) s: $*"
}
cd "$(dirname "$0")"

# The browser's build: emscripten, whose optimizer runs on node, and
# Debian's own Python for the catalogue's table and the page's server (the
# test command adds the same and the browser to test the page in).
if [ "$mode" = web ]; then
  packages=(cmake ninja-build emscripten node-acorn nodejs python3 libtomlplusplus-dev)
else
  packages=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev libtomlplusplus-dev fonts-liberation
    libgtest-dev libbenchmark-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev python3)
fi
if [ "$mode" = test ]; then
  packages+=(xvfb xauth locales clang libclang-rt-14-dev desktop-file-utils appstream dpkg-dev file
    lintian man-db shared-mime-info libxml2-utils g++-aarch64-linux-gnu qemu-user python3-numpy xdotool
    emscripten node-acorn nodejs chromium chromium-driver python3-selenium)
fi

section "Pakete"
missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installiere fehlende Pakete: ${missing[*]}"
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

if [ "$mode" = test ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  # The number tests also run under a German locale, whose decimal mark is the comma.
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

jobs=$(nproc 2>/dev/null || echo 2)
# New build trees are Ninja's; one made before keeps its generator.
export CMAKE_GENERATOR=Ninja

# The browser's site into build-web/site. Debian's node does not look in
# /usr/share/nodejs, where node-acorn puts the parser emscripten's
# optimizer needs.
build_site() {
  export NODE_PATH=/usr/share/nodejs
  emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DPython3_EXECUTABLE=/usr/bin/python3
  cmake --build build-web -j "$jobs"
}
if [ "$mode" = web ]; then
  build_site
  port=${SPEKTRALYSE_WEB_PORT:-8800}
  echo "SPEKTRALYSE im Browser: http://127.0.0.1:$port/ (beenden mit Strg+C)"
  exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
fi
site=()
if [ "$mode" = test ]; then
  section "Die Seite für den Browser (build-web)"
  build_site
  site=(-DSPEKTRALYSE_WEB_SITE="$PWD/build-web/site")
fi

section "Das Programm und alle Tests (build)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "${site[@]}"
cmake --build build -j "$jobs"

if [ "$mode" = start ]; then
  exec build/app/spektralyse
fi

export QT_QPA_PLATFORM=offscreen
# The tests read the German texts: the programs they start speak German
# whatever the desktop's language or a choice remembered from the menu (tests
# of the language choice set their own).
export LANGUAGE=de XDG_CONFIG_HOME="$PWD/build/test-config"
ctest --test-dir build --output-on-failure -j "$jobs"
# The figures of the random session of user actions.
grep -a '^session:' build/Testing/Temporary/LastTest.log || true

# One clang tree for the sanitizers and the fuzzers: the libraries below the
# views and the files, with their tests and the window's random session,
# built with AddressSanitizer and UndefinedBehaviorSanitizer (assertions
# on) and the fuzzers' coverage; any finding fails the run. Leaks are
# reported too, but for the few of third-party libraries listed in the
# suppressions.
section "Sanitizer und Fuzzer (build-check)"
CXX=clang++ cmake -S . -B build-check -DSPEKTRALYSE_SANITIZE=ON -DSPEKTRALYSE_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only"
cmake --build build-check -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$PWD/tests/sanitizers/lsan.supp":print_suppressions=0 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-check --output-on-failure -j "$jobs"

# Bounded fuzz runs (libFuzzer) of the entry conversions and of opening a
# file, side by side for about a minute, from the kept seeds and regression
# inputs; their own corpora stay in the build tree.
# A fixed seed and number of runs (about a minute each) make a run's
# verdict the same on every machine: what one run passes, every run passes.
# SPEKTRALYSE_FUZZ_SEED=N explores elsewhere.
fuzz() {  # fuzz TARGET SEEDS RUNS: runs in the background, its log beside it
  rm -rf "build-check/corpus-$1" && mkdir -p "build-check/corpus-$1"
  "build-check/tests/fuzz/$1" -seed="${SPEKTRALYSE_FUZZ_SEED:-1}" -runs="$3" -print_final_stats=1 \
    "build-check/corpus-$1" "$2" >"build-check/$1.log" 2>&1 &
}
fuzzed() {  # fuzzed TARGET PID: its figures, or the failing input's report
  if ! wait "$2"; then
    tail -30 "build-check/$1.log"
    echo "Fuzzing $1 found a failing input (see above)." >&2
    exit 1
  fi
  echo "$1:"
  grep -E '^Done|^stat::(number_of_executed_units|new_units_added)' "build-check/$1.log"
}
fuzz entry_conversion_fuzz tests/fuzz/seeds 600000
entry_fuzz=$!
fuzz exercise_file_fuzz tests/fuzz/file_seeds 200000
file_fuzz=$!
fuzzed entry_conversion_fuzz "$entry_fuzz"
fuzzed exercise_file_fuzz "$file_fuzz"

# The signal core's tests and the workshop's numerics once more on arm64
# under qemu-user, where long double is binary128 instead of x87's 80-bit type.
section "Numerik auf arm64 (build-arm64)"
tests/cross/run-signal-tests-arm64.sh "$jobs"

section "Benchmarks (build/bench)"
for benchmark in $(find build/bench -maxdepth 1 -type f -executable -name 'bench_*' | sort); do
  "$benchmark" --benchmark_min_time=0.2 --benchmark_color=false
done

# The page in headless Chromium against the desktop's renderer, at the
# sizes of phones, laptops and projectors, then its figures against the
# targets.
section "Die Seite in Chromium (tests/web)"
# axe-core, the accessibility check run in the page, as the lock file pins it.
/usr/bin/python3 tests/web/fetch_locked_packages.py tests/web
/usr/bin/python3 tests/web/page_test.py "$PWD/build-web/site" build/app/spektralyse-render \
  build/artifacts
/usr/bin/python3 tests/web/layout_test.py "$PWD/build-web/site" build/artifacts
/usr/bin/python3 tests/web/page_bench.py "$PWD/build-web/site" build/app/spektralyse-render
section "Fertig"
