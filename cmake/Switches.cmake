# Every build switch of the project lives here.
option(SCOPESHOT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(SCOPESHOT_BUILD_BENCH "Build the benchmarks under bench/" ON)
option(SCOPESHOT_FUZZ "Also build the libFuzzer targets under tests/fuzz (clang; with SCOPESHOT_SANITIZE)" OFF)

set(SCOPESHOT_WARNINGS -Wall -Wextra)

if(SCOPESHOT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(SCOPESHOT_FUZZ)
  # Coverage feedback for the fuzzer from every library; only the fuzz targets link libFuzzer itself. Clang 14 cannot
  # emit the function-type check of UBSan together with coverage in coroutines, so that one check is left out here.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

# Headless runs repeat byte for byte: no fused multiply-add contraction that could differ between targets.
add_compile_options(-ffp-contract=off)
